#include "forms/example.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"
#include "look/window.h"

TFormExample *FormExample = nullptr;

namespace Example {
bool CenteredOnce = false;
void Initialize() { CenteredOnce = false; }
}

TFormExample::TFormExample()
{
    look::SetupWindow(this, "FormExample", QStringLiteral("Пример"), QSize(341, 318), false);
    move(245, 111);

    Bevel1 = look::MakeBevel(this, "Bevel1", QRect(12, 10, 317, 259), look::Bevel::Frame);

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
        {"Label1", {22, 18, 175, 13}, QStringLiteral("Пусть Мозг загадал число \"1234\".")},
        {"Label2", {22, 42, 193, 26},
         QStringLiteral("Вот таблица соответствий вариантов чисел  количеству быков  и  коров :")},
        {"Label3", {22, 78, 66, 26}, QStringLiteral("5678 - 0б.0к. 9856 - 0б.0к.")},
        {"Label4", {96, 77, 92, 26}, QStringLiteral("здесь вообще нет цифр 1,2,3 или 4.")},
        {"Label5", {22, 116, 66, 13}, QStringLiteral("1234 - 4б.0к.")},
        {"Label6", {96, 116, 163, 13}, QStringLiteral("число совпадает с загаданным.")},
        {"Label7", {22, 142, 66, 26}, QStringLiteral("4321 - 0б.4к. 3412 - 0б.4к.")},
        {"Label8", {96, 142, 215, 39},
         QStringLiteral("все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает "
                        "по местоположению.")},
        {"Label9", {22, 194, 66, 13}, QStringLiteral("1268 - 2б.0к.")},
        {"Label10", {96, 194, 195, 26},
         QStringLiteral("1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.")},
        {"Label11", {22, 230, 66, 13}, QStringLiteral("1742 - 1б.2к.")},
        {"Label12", {96, 230, 199, 26},
         QStringLiteral("1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.")},
    };
    int index = 1;
    for (const Row &row : rows)
        Label[index++] = look::MakeLabel(this, row.name, row.geometry, row.text, look::Sans(11),
                                         palette().color(QPalette::WindowText), look::WordWrap);

    // The window's only focusable control: Enter and Space close the window.
    BitBtnExample = look::MakeButton(this, "BitBtnExample", QRect(132, 282, 75, 23), QStringLiteral("OK   "),
                                     look::Sans(11, true), look::Navy, look::Glyph::Tick);
    connect(BitBtnExample, &QPushButton::clicked, this, &TFormExample::BitBtnExampleClick);
    BitBtnExample->setFocus();
}

void TFormExample::BitBtnExampleClick() { close(); }

void TFormExample::FormShow() { look::CenterOnFirstShow(this, &Example::CenteredOnce); }

void TFormExample::showEvent(QShowEvent *event)
{
    FormShow();
    QWidget::showEvent(event);
}
