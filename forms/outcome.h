// The dialogs that end a game or report contradictory answers and ask
// whether to play on: Yes plays on, No ends the program.
#pragma once

#include "look/dialog.h"

namespace Main {
// The ending of every No button of the outcome dialogs: the dialog's modal
// showing ends with the result OK, as Yes ends it, and the main window is
// closed, which ends the program once the event under way is done.
void EndWithNo(QDialog *dialog);
} // namespace Main

// Shown modally (exec); the close box counts as Yes.
class TOutcomeDialog : public look::FixedDialog
{
public:
    using look::FixedDialog::FixedDialog;

protected:
    // What every No button does.
    void EndWithNo() { Main::EndWithNo(this); }
};
