// STUB: replaced by the unit's real window.
#pragma once

#include "forms/shell.h"

class TFormAbout : public look::FixedDialog
{
public:
    TFormAbout();

};

extern TFormAbout *FormAbout;

namespace About {
extern bool CenteredOnce;
void Initialize();
}
