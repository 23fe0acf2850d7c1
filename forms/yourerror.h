// The dialog shown when the player's answers contradict each other; it asks
// whether to play again.
#pragma once

#include "look/dialog.h"

class QLabel;
class QPushButton;

class TFormYourError : public look::FixedDialog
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

namespace YourError {
extern bool CenteredOnce;   // centred at the first show only
void Initialize();
}
