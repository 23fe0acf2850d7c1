// STUB: replaced by the unit's real window.
#pragma once

#include "forms/shell.h"

class TFormYourError : public look::FixedDialog
{
public:
    TFormYourError();

};

extern TFormYourError *FormYourError;

namespace YourError {
extern bool CenteredOnce;
void Initialize();
}
