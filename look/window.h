// A window's fixed frame and its place on the screen.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class QShowEvent;

namespace look {

// Fixed single border, system menu, minimise and close boxes, no maximise
// box; the client area fixed at `client`; the window font ("MS Sans Serif"
// 11 px).  `dialog` selects dialog flags.  The program's icon comes from
// the application, which start-up gives it before any window is built.
void SetupWindow(QWidget *window, const char *name, const QString &caption, QSize client, bool dialog,
                 bool stayOnTop = false);

// Where a window of outer size `outer` goes on a screen of size `screen`:
// each half truncated toward zero before subtracting; not clamped.
QPoint CentredPosition(QSize outer, QSize screen);

// The placement rule, run from a window's show event.  With a flag it is
// the first-show variant (centres once, then the window keeps its place);
// with nullptr it centres at every show.
void CentreOnFirstShow(QWidget *window, bool *centredOnce);

// What a window that centres itself at its first show only remembers of
// that show: the fixed windows and the fixed dialogs.
class CentredOnce
{
public:
    virtual ~CentredOnce() = default;

    // The next show centres the window again, as its first did.
    void forgetFirstShow() { m_centredOnce = false; }

protected:
    bool m_centredOnce = false;
};

// A window that is not a dialog (the panel, the rules, the example): fixed
// frame and size as SetupWindow makes them, centred at its first show only,
// after which it keeps wherever it was moved to.
class FixedWindow : public QWidget, public CentredOnce
{
public:
    FixedWindow(const char *name, const QString &caption, QSize client, bool stayOnTop = false);

    // Hides as look::HideAfterFrame says.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
};

// Makes `owner` the parent window (transient parent) of `window` each time
// `window` is shown while `owner` is on screen: the window system then knows
// that the window belongs to the owner, keeps it above the owner and may
// centre it there.  Only the window-system window gets the parent; the
// widget stays a top-level widget without a parent, so its flags,
// placement, modality and lifetime stay as they are.
void BelongTo(QWidget *window, QWidget *owner);

// Every window's next show comes as its first: the windows and dialogs
// that centre themselves only when first shown will do so again.  For tests
// that place windows afresh.
void ForgetFirstShows();

} // namespace look
