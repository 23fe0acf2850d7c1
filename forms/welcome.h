// The welcome dialog, shown once at start-up, that asks the player's name
// and hands it to the match, which the board draws.
#pragma once

#include "look/dialog.h"
#include "match/match.h"

class QEvent;
class QLineEdit;
class QPushButton;

class TFormWelcome : public look::FixedDialog
{
public:
    explicit TFormWelcome(match::Match &match);

    void EditWelcomeKeyPress(QChar key);
    void BitBtnWelcomeOKClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls; tests and tools find them by their object names.
    QLineEdit *EditWelcome = nullptr;
    QPushButton *BitBtnWelcomeOK = nullptr;

    match::Match &m_match;
};
