// STUB: replaced by the unit's real window.
#include "forms/example.h"

#include "forms/shell.h"

TFormExample *FormExample = nullptr;

namespace Example {
bool CenteredOnce = false;
void Initialize() { CenteredOnce = false; }
}

TFormExample::TFormExample()
{
    look::SetupWindow(this, "FormExample", QString(), QSize(341, 318), false);
}
