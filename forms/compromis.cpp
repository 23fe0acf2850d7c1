/*
 * Shows a heading and a play-again question with a Yes and a No button. The constructor builds the
 * controls at fixed positions and connects each button to its handler. Yes accepts the dialog,
 * while No goes through EndWithNo; FormShow puts the focus back on Yes.
 */
#include "forms/compromis.h"

#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"

// Null at start; the constructor does not set it, so whoever creates the dialog must assign it.
TFormCompromis *FormCompromis = nullptr;

TFormCompromis::TFormCompromis()
    : TOutcomeDialog("FormCompromis", Texts::Compromis::Caption(), QSize(196, 101), look::Centre::FirstShow)
{
    using namespace look;
    LabelCompromis1 = MakeLabel(this, "LabelCompromis1", QRect(66, 12, 59, 20),
                                Texts::Compromis::Caption(), Sans(16, true), Black, AutoSize);
    LabelCompromis2 = MakeLabel(this, "LabelCompromis2", QRect(20, 40, 155, 13),
                                Texts::Outcome::PlayAgain(), Sans(11, true), Black,
                                AutoSize);
    BitBtnCompromisYes = MakeButton(this, "BitBtnCompromisYes", QRect(20, 66, 75, 25),
                                    Texts::Outcome::Yes(), Sans(11, true), Navy, Glyph::Tick);
    // Same row and size as Yes, 7 pixels to its right: 20 + 75 + 7 = 102.
    BitBtnCompromisNo = MakeButton(this, "BitBtnCompromisNo", QRect(102, 66, 75, 25),
                                   Texts::Outcome::No(), Sans(11, true), Maroon, Glyph::Cross);
    setTabOrder(BitBtnCompromisYes, BitBtnCompromisNo);

    connect(BitBtnCompromisYes, &QPushButton::clicked, this, &TFormCompromis::BitBtnCompromisYesClick);
    connect(BitBtnCompromisNo, &QPushButton::clicked, this, &TFormCompromis::BitBtnCompromisNoClick);
}

// Every show opens with the focus on Yes, whichever button had it last.
void TFormCompromis::FormShow() { BitBtnCompromisYes->setFocus(); }

void TFormCompromis::BitBtnCompromisYesClick() { accept(); }

void TFormCompromis::BitBtnCompromisNoClick() { EndWithNo(); }
