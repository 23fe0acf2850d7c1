// STUB: replaced by the unit's real window.
#pragma once

#include "forms/shell.h"

class TFormYourNumber : public look::FixedDialog
{
public:
    TFormYourNumber();
    QLabel *LabelYourNumber = nullptr;
};

extern TFormYourNumber *FormYourNumber;

namespace YourNumber {
extern bool CenteredOnce;
void Initialize();
}
