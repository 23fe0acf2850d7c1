// STUB: replaced by the unit's real window.
#include "forms/over.h"

TFormOver *FormOver = nullptr;

namespace Over {
bool CenteredOnce = false;
void Initialize() { CenteredOnce = false; }
}

TFormOver::TFormOver()
    : look::FixedDialog("FormOver", QString(), QSize(200, 100), &Over::CenteredOnce)
{
    LabelNumber = new QLabel(this);
}
