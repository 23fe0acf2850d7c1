// STUB: replaced by the unit's real window.
#include "forms/welcome.h"

#include <QLineEdit>

TFormWelcome *FormWelcome = nullptr;

TFormWelcome::TFormWelcome()
    : look::FixedDialog("FormWelcome", QString(), QSize(231, 105), nullptr)
{
    EditWelcome = new QLineEdit(this);
}

void SetPlayerName(const QString &) {}
