// A window's fixed frame and its place on the screen.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace look {

// Fixed single border, system menu, minimise and close boxes, no maximise
// box; the client area fixed at `client`; the window font ("MS Sans Serif"
// 11 px).  `dialog` selects dialog flags.  The program's icon comes from
// the application, which start-up gives it before any window is built.
void SetupWindow(QWidget *window, const char *name, const QString &caption, QSize client,
                 bool dialog, bool stayOnTop = false);

// Where a window of outer size `outer` goes on a screen of size `screen`:
// each half truncated toward zero before subtracting; not clamped.
QPoint CenteredPosition(QSize outer, QSize screen);

// The placement rule, run from a window's show event.  With a flag it is
// the first-show variant (centres once, then the window keeps its place);
// with nullptr it centres at every show.
void CenterOnFirstShow(QWidget *window, bool *centeredOnce);

} // namespace look
