#include "forms/example.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"
#include "look/window.h"

TFormExample::TFormExample() : look::FixedWindow("FormExample", Texts::Example::Caption(), QSize(341, 318))
{
    move(245, 111);

    look::MakeBevel(this, "Bevel1", QRect(12, 10, 317, 259), look::Bevel::Frame);

    struct Row {
        const char *name;
        QRect geometry;
        QString text;
    };
    // Guesses with their answers on the left, what each answer means on the
    // right.  The boxes of the single-guess rows are as wide as the two-guess
    // ones, so that a whole "1234 - 4б.0к." fits one line in this face;
    // the two-guess boxes are narrow enough to put each guess on its own line.
    const Row rows[] = {
        {"Label1", {22, 18, 175, 13}, Texts::Example::Label1()},
        {"Label2", {22, 42, 193, 26},
         Texts::Example::Label2()},
        {"Label3", {22, 78, 66, 26}, Texts::Example::Label3()},
        {"Label4", {96, 77, 92, 26}, Texts::Example::Label4()},
        {"Label5", {22, 116, 66, 13}, Texts::Example::Label5()},
        {"Label6", {96, 116, 163, 13}, Texts::Example::Label6()},
        {"Label7", {22, 142, 66, 26}, Texts::Example::Label7()},
        {"Label8", {96, 142, 215, 39},
         Texts::Example::Label8()},
        {"Label9", {22, 194, 66, 13}, Texts::Example::Label9()},
        {"Label10", {96, 194, 195, 26},
         Texts::Example::Label10()},
        {"Label11", {22, 230, 66, 13}, Texts::Example::Label11()},
        {"Label12", {96, 230, 199, 26},
         Texts::Example::Label12()},
    };
    int index = 1;
    for (const Row &row : rows)
        Label[index++] = look::MakeLabel(this, row.name, row.geometry, row.text, look::Sans(11),
                                         palette().color(QPalette::WindowText), look::WordWrap);

    // The window's only focusable control: Enter and Space close the window.
    BitBtnExample = look::MakeButton(this, "BitBtnExample", QRect(132, 282, 75, 23), Texts::Example::Ok(),
                                     look::Sans(11, true), look::Navy, look::Glyph::Tick);
    connect(BitBtnExample, &QPushButton::clicked, this, &TFormExample::BitBtnExampleClick);
    BitBtnExample->setFocus();
}

void TFormExample::BitBtnExampleClick() { close(); }

