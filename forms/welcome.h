// STUB: replaced by the unit's real window.
#pragma once

#include "forms/shell.h"

class QLineEdit;

class TFormWelcome : public look::FixedDialog
{
public:
    TFormWelcome();
    QLineEdit *EditWelcome = nullptr;
};

extern TFormWelcome *FormWelcome;

// Copies the name, unchanged, into the main window's LabelHuman.
void SetPlayerName(const QString &name);
