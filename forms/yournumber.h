// The dialog that tells the player the Brain has found their number and
// that one last move remains.
#pragma once

#include "look/dialog.h"

class QLabel;
class QPushButton;

class TFormYourNumber : public look::FixedDialog
{
public:
    TFormYourNumber();

    QLabel *LabelYourNumber0 = nullptr;
    QLabel *LabelYourNumber = nullptr;   // the number found, set before every show
    QLabel *LabelOneStep1 = nullptr;
    QLabel *LabelOneStep2 = nullptr;
    QLabel *LabelOneStep3 = nullptr;
    QPushButton *BitBtnYourNumberOK = nullptr;

    void BitBtnYourNumberOKClick();

protected:
    void FormShow() override;
};

extern TFormYourNumber *FormYourNumber;
