// STUB: replaced by the unit's real window.
#pragma once

#include <QWidget>

class TFormPanel : public QWidget
{
public:
    TFormPanel();
};

extern TFormPanel *FormPanel;

namespace Panel {
extern bool CenteredOnce;
void Initialize();
void ResetPanel();
extern QString PanelTarget;
}
