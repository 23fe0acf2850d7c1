#include "forms/example.h"

#include <QPushButton>

#include <span>

#include "forms/tables.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/table.h"
#include "look/window.h"

// Guesses with their answers on the left, what each answer means on the
// right, in the window's own text colour.  The boxes of the single-guess
// rows are as wide as the two-guess ones, so that a whole "1234 - 4б.0к."
// fits one line in this face; the two-guess boxes are narrow enough to put
// each guess on its own line.
std::span<const look::Control> Tables::Example()
{
    using namespace look;
    constexpr Face face{11};
    static const Control controls[] = {
        {"Bevel1", {12, 10, 317, 259}, Kind::Bevel},
        {"Label1", {22, 18, 175, 13}, Kind::Label, face, {}, WordWrap},
        {"Label2", {22, 42, 193, 26}, Kind::Label, face, {}, WordWrap},
        {"Label3", {22, 78, 66, 26}, Kind::Label, face, {}, WordWrap},
        {"Label4", {96, 77, 92, 26}, Kind::Label, face, {}, WordWrap},
        {"Label5", {22, 116, 66, 13}, Kind::Label, face, {}, WordWrap},
        {"Label6", {96, 116, 163, 13}, Kind::Label, face, {}, WordWrap},
        {"Label7", {22, 142, 66, 26}, Kind::Label, face, {}, WordWrap},
        {"Label8", {96, 142, 215, 39}, Kind::Label, face, {}, WordWrap},
        {"Label9", {22, 194, 66, 13}, Kind::Label, face, {}, WordWrap},
        {"Label10", {96, 194, 195, 26}, Kind::Label, face, {}, WordWrap},
        {"Label11", {22, 230, 66, 13}, Kind::Label, face, {}, WordWrap},
        {"Label12", {96, 230, 199, 26}, Kind::Label, face, {}, WordWrap},
        // The window's only focusable control: Enter and Space close the
        // window.
        {"BitBtnExample", {132, 282, 75, 23}, Kind::Button, {11, true}, Navy, Fixed, {}, Glyph::Tick},
    };
    return controls;
}

TFormExample::TFormExample() : look::FixedWindow("FormExample", Texts::Of("FormExample", "Caption"), QSize(341, 318))
{
    move(245, 111);
    look::Build(this, "FormExample", Tables::Example(), Texts::Of);
    auto *ok = look::Find<QPushButton>(this, "BitBtnExample");
    connect(ok, &QPushButton::clicked, this, &TFormExample::BitBtnExampleClick);
    ok->setFocus();
}

void TFormExample::BitBtnExampleClick()
{
    close();
}
