// STUB: replaced by the unit's real window.
#pragma once

#include "forms/shell.h"

class TFormWin : public look::FixedDialog
{
public:
    TFormWin();

};

extern TFormWin *FormWin;

namespace Win {
extern bool CenteredOnce;
void Initialize();
}
