/*
 * Builds the fixed-size dialog that offers another game after a win and turns its two buttons into
 * an answer. The constructor makes and connects the controls once, and each fresh show only moves
 * the focus back to Yes. Yes accepts the dialog, while No leaves through the base class's
 * EndWithNo().
 */
#include "forms/win.h"

#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"

TFormWin *FormWin = nullptr;

TFormWin::TFormWin()
    : TOutcomeDialog("FormWin", Texts::Win::Caption(), QSize(195, 103), look::Centre::FirstShow)
{
    using namespace look;
    LabelWin1 = MakeLabel(this, "LabelWin1", QRect(40, 10, 118, 20), Texts::Win::Won(),
                          Sans(16, true), Blue, AutoSize);
    LabelWin2 = MakeLabel(this, "LabelWin2", QRect(18, 40, 155, 13),
                          Texts::Outcome::PlayAgain(), Sans(11, true), Black, AutoSize);
    BitBtnWinYes = MakeButton(this, "BitBtnWinYes", QRect(18, 66, 75, 25), Texts::Outcome::Yes(),
                              Sans(11, true), Navy, Glyph::Tick);
    BitBtnWinNo = MakeButton(this, "BitBtnWinNo", QRect(102, 66, 75, 25), Texts::Outcome::No(),
                             Sans(11, true), Maroon, Glyph::Cross);
    // Neither button is an auto-default one, so Enter acts on whichever of them has the focus.
    setTabOrder(BitBtnWinYes, BitBtnWinNo);

    connect(BitBtnWinYes, &QPushButton::clicked, this, &TFormWin::BitBtnWinYesClick);
    connect(BitBtnWinNo, &QPushButton::clicked, this, &TFormWin::BitBtnWinNoClick);
}

// Every show opens with the focus on Yes, whichever button had it last.
void TFormWin::FormShow() { BitBtnWinYes->setFocus(); }

void TFormWin::BitBtnWinYesClick() { accept(); }

void TFormWin::BitBtnWinNoClick() { EndWithNo(); }
