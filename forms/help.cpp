// STUB: replaced by the unit's real window.
#include "forms/help.h"

#include "forms/shell.h"

TFormHelp *FormHelp = nullptr;

namespace Help {
bool CenteredOnce = false;
void Initialize() { CenteredOnce = false; }
}

TFormHelp::TFormHelp()
{
    look::SetupWindow(this, "FormHelp", QString(), QSize(566, 384), false);
}
