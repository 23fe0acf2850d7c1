// The dialog shown when the Brain has won; it reveals the Brain's number and
// asks whether to play again.
#pragma once

#include "forms/outcome.h"

class QLabel;
class QPushButton;

class TFormOver : public TOutcomeDialog
{
public:
    TFormOver();

    QLabel *LabelOver1 = nullptr;
    QLabel *LabelNumberL = nullptr;
    QLabel *LabelNumber = nullptr;   // the Brain's number, set before every show
    QLabel *LabelOver2 = nullptr;
    QPushButton *BitBtnOverYes = nullptr;
    QPushButton *BitBtnOverNo = nullptr;

    void BitBtnOverYesClick();
    void BitBtnOverNoClick();

protected:
    void FormShow() override;
};

extern TFormOver *FormOver;
