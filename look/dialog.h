// The modal dialogs of fixed size that the program's dialogs are made of.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include "look/window.h"

class QKeyEvent;
class QShowEvent;

namespace look {

// When a dialog centres itself: at its first show only, after which it
// keeps wherever it was moved to, or at every show.
enum class Centre { FirstShow, EveryShow };

// A modal dialog of fixed size that centres itself when shown (as `centre`
// says), then runs its FormShow, and ignores the Escape key; the close box
// still ends it.  A dialog that Escape closes says so in the key router of
// its button.
class FixedDialog : public QDialog, public CentredOnce
{
public:
    FixedDialog(const char *name, const QString &caption, QSize client, Centre centre);

    // Hides as look::HideAfterFrame says.
    void setVisible(bool visible) override;

    // Closes the dialog and hands the keyboard straight to the window that
    // takes over (look/handover.h), where the dialog had it.
    void done(int result) override;

protected:
    // What a dialog does each time it opens, after it has been placed.
    virtual void FormShow() {}
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const bool m_everyShow;
    bool m_passesOnLateKeys = false;
};

} // namespace look
