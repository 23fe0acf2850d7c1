// STUB: replaced by the unit's real window.
#include "forms/panel.h"

#include "forms/shell.h"

TFormPanel *FormPanel = nullptr;

namespace Panel {
bool CenteredOnce = false;
void Initialize() { CenteredOnce = false; }
void ResetPanel() {}
QString PanelTarget;
}

TFormPanel::TFormPanel()
{
    look::SetupWindow(this, "FormPanel", QString(), QSize(299, 134), false);
}
