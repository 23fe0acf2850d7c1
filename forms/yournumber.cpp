/*
 * Builds the dialog that shows the found number above three lines about the last step, with OK as
 * its single button. The constructor makes the controls once; the number's label is public, so its
 * text can be replaced between shows. OK accepts the dialog.
 */
#include "forms/yournumber.h"

#include "forms/announce.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"

TFormYourNumber *FormYourNumber = nullptr;

TFormYourNumber::TFormYourNumber()
    : look::FixedDialog("FormYourNumber", Texts::YourNumber::Caption(), QSize(216, 132),
                        look::Centre::FirstShow)
{
    using namespace look;
    LabelYourNumber0 = MakeLabel(this, "LabelYourNumber0", QRect(32, 10, 122, 20),
                                 Texts::YourNumber::YourNumber(), Sans(16, true), Black, AutoSize);
    // Fit() runs here for these four digits only; setText() alone does not resize the label, so a
    // number of another width needs Fit() again. The designed boxes overlap, since the heading's
    // reaches x = 32 + 122 = 154 and this one starts at 148, so both labels stay transparent.
    LabelYourNumber = MakeLabel(this, "LabelYourNumber", QRect(148, 10, 41, 20),
                                QStringLiteral("1234"), Sans(16, true), Blue, AutoSize);
    Announce::Tell(LabelYourNumber, Announce::Shows::FoundNumber);
    LabelOneStep1 = MakeLabel(this, "LabelOneStep1", QRect(18, 36, 182, 13),
                              Texts::YourNumber::OneStep1(), Sans(11, true), Black,
                              AutoSize);
    LabelOneStep2 = MakeLabel(this, "LabelOneStep2", QRect(20, 54, 177, 13),
                              Texts::YourNumber::OneStep2(), Sans(11, true), Black,
                              AutoSize);
    LabelOneStep3 = MakeLabel(this, "LabelOneStep3", QRect(36, 70, 148, 13),
                              Texts::YourNumber::OneStep3(), Sans(11, true), Black,
                              AutoSize);
    BitBtnYourNumberOK = MakeButton(this, "BitBtnYourNumberOK", QRect(64, 96, 91, 25),
                                    Texts::YourNumber::Ok(), Sans(11, true), Navy, Glyph::Tick);

    connect(BitBtnYourNumberOK, &QPushButton::clicked, this,
            &TFormYourNumber::BitBtnYourNumberOKClick);
}

// Every show opens with the focus on OK, so Enter or Space confirm at once.
void TFormYourNumber::FormShow() { BitBtnYourNumberOK->setFocus(); }

void TFormYourNumber::BitBtnYourNumberOKClick() { accept(); }
