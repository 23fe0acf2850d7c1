// STUB: replaced by the unit's real window.
#include "forms/compromis.h"

TFormCompromis *FormCompromis = nullptr;

namespace Compromis {
bool CenteredOnce = false;
void Initialize() { CenteredOnce = false; }
}

TFormCompromis::TFormCompromis()
    : look::FixedDialog("FormCompromis", QString(), QSize(200, 100), &Compromis::CenteredOnce)
{
}
