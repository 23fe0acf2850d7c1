// STUB: replaced by the unit's real window.
#pragma once

#include "forms/shell.h"

class TFormOver : public look::FixedDialog
{
public:
    TFormOver();
    QLabel *LabelNumber = nullptr;
};

extern TFormOver *FormOver;

namespace Over {
extern bool CenteredOnce;
void Initialize();
}
