// The dialog shown when the player has won; it asks whether to play again.
#pragma once

#include "forms/outcome.h"

class QLabel;
class QPushButton;

class TFormWin : public TOutcomeDialog
{
public:
    TFormWin();

    QLabel *LabelWin1 = nullptr;
    QLabel *LabelWin2 = nullptr;
    QPushButton *BitBtnWinYes = nullptr;
    QPushButton *BitBtnWinNo = nullptr;

    void BitBtnWinYesClick();
    void BitBtnWinNoClick();

protected:
    void FormShow() override;
};

extern TFormWin *FormWin;
