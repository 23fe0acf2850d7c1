/*
 * Builds the dialog for contradictory answers, with a heading, two lines of text and a Yes and a
 * No button. The controls are made and connected once in the constructor, so later shows reuse
 * them and only reset the focus. Yes accepts the dialog and No ends it through EndWithNo().
 */
#include "forms/yourerror.h"

#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"

TFormYourError *FormYourError = nullptr;

TFormYourError::TFormYourError()
    : TOutcomeDialog("FormYourError", Texts::YourError::Caption(), QSize(215, 118), look::Centre::FirstShow)
{
    using namespace look;
    // The heading uses the same text as the title bar, so a changed caption must suit both places.
    LabelYourError1 = MakeLabel(this, "LabelYourError1", QRect(18, 10, 180, 20),
                                Texts::YourError::Caption(), Sans(16, true), Black, AutoSize);
    LabelYourError2 = MakeLabel(this, "LabelYourError2", QRect(32, 36, 151, 13),
                                Texts::YourError::CheckAnswers(), Sans(11, true), Black,
                                AutoSize);
    LabelYourError3 = MakeLabel(this, "LabelYourError3", QRect(32, 56, 155, 13),
                                Texts::Outcome::PlayAgain(), Sans(11, true), Black,
                                AutoSize);
    BitBtnYourErrorYes = MakeButton(this, "BitBtnYourErrorYes", QRect(28, 82, 77, 25),
                                    Texts::Outcome::Yes(), Sans(11, true), Navy, Glyph::Tick);
    // No has a text of its own here, while Yes uses the shared outcome text. Yes ends at x = 28 +
    // 77 = 105, which leaves 9 pixels before this button.
    BitBtnYourErrorNo = MakeButton(this, "BitBtnYourErrorNo", QRect(114, 82, 75, 25),
                                   Texts::YourError::No(), Sans(11, true), Maroon, Glyph::Cross);
    setTabOrder(BitBtnYourErrorYes, BitBtnYourErrorNo);

    connect(BitBtnYourErrorYes, &QPushButton::clicked, this, &TFormYourError::BitBtnYourErrorYesClick);
    connect(BitBtnYourErrorNo, &QPushButton::clicked, this, &TFormYourError::BitBtnYourErrorNoClick);
}

// Every show opens with the focus on Yes, whichever button had it last.
void TFormYourError::FormShow() { BitBtnYourErrorYes->setFocus(); }

void TFormYourError::BitBtnYourErrorYesClick() { accept(); }

void TFormYourError::BitBtnYourErrorNoClick() { EndWithNo(); }
