// STUB: replaced by the unit's real window.
#include "forms/yourerror.h"

TFormYourError *FormYourError = nullptr;

namespace YourError {
bool CenteredOnce = false;
void Initialize() { CenteredOnce = false; }
}

TFormYourError::TFormYourError()
    : look::FixedDialog("FormYourError", QString(), QSize(200, 100), &YourError::CenteredOnce)
{
}
