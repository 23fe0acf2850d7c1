// STUB: replaced by the unit's real window.
#include "forms/win.h"

TFormWin *FormWin = nullptr;

namespace Win {
bool CenteredOnce = false;
void Initialize() { CenteredOnce = false; }
}

TFormWin::TFormWin()
    : look::FixedDialog("FormWin", QString(), QSize(200, 100), &Win::CenteredOnce)
{
}
