// STUB: replaced by the unit's real window.
#include "forms/yournumber.h"

TFormYourNumber *FormYourNumber = nullptr;

namespace YourNumber {
bool CenteredOnce = false;
void Initialize() { CenteredOnce = false; }
}

TFormYourNumber::TFormYourNumber()
    : look::FixedDialog("FormYourNumber", QString(), QSize(200, 100), &YourNumber::CenteredOnce)
{
    LabelYourNumber = new QLabel(this);
}
