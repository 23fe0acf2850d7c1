// The welcome dialog, shown once at start-up, that asks the player's name
// and carries it onto the board.
#pragma once

#include "look/dialog.h"

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormWelcome : public look::FixedDialog
{
public:
    TFormWelcome();

    QLabel *LabelWellcome = nullptr;
    QLineEdit *EditWelcome = nullptr;
    QPushButton *BitBtnWelcomeOK = nullptr;

    void EditWelcomeKeyPress(QChar key);
    void BitBtnWelcomeOKClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TFormWelcome *FormWelcome;

// Copies the name, unchanged, into the main window's LabelHuman.
void SetPlayerName(const QString &name);
