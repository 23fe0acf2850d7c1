// The dialog shown when a game ends in a draw; it asks whether to play again.
#pragma once

#include "forms/outcome.h"

class QLabel;
class QPushButton;

class TFormCompromis : public TOutcomeDialog
{
public:
    TFormCompromis();

    QLabel *LabelCompromis1 = nullptr;
    QLabel *LabelCompromis2 = nullptr;
    QPushButton *BitBtnCompromisYes = nullptr;
    QPushButton *BitBtnCompromisNo = nullptr;

    void BitBtnCompromisYesClick();
    void BitBtnCompromisNoClick();

protected:
    void FormShow() override;
};

extern TFormCompromis *FormCompromis;
