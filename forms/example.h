// STUB: replaced by the unit's real window.
#pragma once

#include <QWidget>

class TFormExample : public QWidget
{
public:
    TFormExample();
};

extern TFormExample *FormExample;

namespace Example {
extern bool CenteredOnce;
void Initialize();
}
