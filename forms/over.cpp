/*
 * Builds the dialog's labels and two buttons once, at fixed positions, and wires each button to
 * its handler. Each fresh show then only resets the focus, and an answer leaves through accept()
 * for Yes or EndWithNo() for No.
 */
#include "forms/over.h"

#include "forms/announce.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"

// Stays null until assigned from outside; the constructor does not set it.
TFormOver *FormOver = nullptr;

TFormOver::TFormOver()
    : TOutcomeDialog("FormOver", Texts::Over::Caption(), QSize(196, 124), look::Centre::FirstShow)
{
    using namespace look;
    // The dialog is the parent of every control, so Qt deletes them with it.
    LabelOver1 = MakeLabel(this, "LabelOver1", QRect(40, 16, 119, 20), Texts::Over::Lost(),
                           Sans(16, true), Black, AutoSize);
    LabelNumberL = MakeLabel(this, "LabelNumberL", QRect(28, 40, 100, 16),
                             Texts::Over::BrainNumber(), Sans(13, true),
                             palette().color(QPalette::WindowText), AutoSize);
    // MakeLabel fits the label to this text once; setText() alone does not resize it later, so a
    // text of another width needs look::Fit().
    LabelNumber = MakeLabel(this, "LabelNumber", QRect(128, 38, 41, 20), QStringLiteral("1234"),
                            Sans(16, true), Blue, AutoSize);
    Announce::Tell(LabelNumber, Announce::Shows::BrainNumber);
    LabelOver2 = MakeLabel(this, "LabelOver2", QRect(22, 64, 155, 13),
                           Texts::Outcome::PlayAgain(), Sans(11, true), Black, AutoSize);
    // MakeButton turns autoDefault off and filters Enter, so Enter presses whichever button has
    // the focus.
    BitBtnOverYes = MakeButton(this, "BitBtnOverYes", QRect(20, 86, 75, 25), Texts::Outcome::Yes(),
                               Sans(11, true), Navy, Glyph::Tick);
    BitBtnOverNo = MakeButton(this, "BitBtnOverNo", QRect(104, 86, 75, 25), Texts::Outcome::No(),
                              Sans(11, true), Maroon, Glyph::Cross);
    setTabOrder(BitBtnOverYes, BitBtnOverNo);

    connect(BitBtnOverYes, &QPushButton::clicked, this, &TFormOver::BitBtnOverYesClick);
    connect(BitBtnOverNo, &QPushButton::clicked, this, &TFormOver::BitBtnOverNoClick);
}

// Every show opens with the focus on Yes, whichever button had it last.
void TFormOver::FormShow() { BitBtnOverYes->setFocus(); }

void TFormOver::BitBtnOverYesClick() { accept(); }

void TFormOver::BitBtnOverNoClick() { EndWithNo(); }
