// The dialog shown when the player's answers contradict each other; it asks
// whether to play again.
#pragma once

#include "forms/outcome.h"

class QLabel;
class QPushButton;

class TFormYourError : public TOutcomeDialog
{
public:
    TFormYourError();

    QLabel *LabelYourError1 = nullptr;
    QLabel *LabelYourError2 = nullptr;
    QLabel *LabelYourError3 = nullptr;
    QPushButton *BitBtnYourErrorYes = nullptr;
    QPushButton *BitBtnYourErrorNo = nullptr;

    void BitBtnYourErrorYesClick();
    void BitBtnYourErrorNoClick();

protected:
    void FormShow() override;
};

extern TFormYourError *FormYourError;
