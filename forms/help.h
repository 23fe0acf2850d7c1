// STUB: replaced by the unit's real window.
#pragma once

#include <QWidget>

class TFormHelp : public QWidget
{
public:
    TFormHelp();
};

extern TFormHelp *FormHelp;

namespace Help {
extern bool CenteredOnce;
void Initialize();
}
