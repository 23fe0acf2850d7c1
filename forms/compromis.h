// STUB: replaced by the unit's real window.
#pragma once

#include "forms/shell.h"

class TFormCompromis : public look::FixedDialog
{
public:
    TFormCompromis();

};

extern TFormCompromis *FormCompromis;

namespace Compromis {
extern bool CenteredOnce;
void Initialize();
}
