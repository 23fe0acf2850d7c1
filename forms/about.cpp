#include "forms/about.h"

#include <QKeyEvent>

#include <span>

#include "forms/tables.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/keys.h"
#include "look/table.h"

// The window, in paint order.  Colourless rows take the window's own text
// colour.
std::span<const look::Control> Tables::About()
{
    using namespace look;
    constexpr Face face{11};
    constexpr Face bold{11, true};
    static const Control controls[] = {
        {"ImageLogo", {8, 8, 100, 100}, Kind::Picture, {}, {}, Fixed, {}, Glyph::None, "logo"},
        {"LabelAboutVersion", {146, 10, 174, 29}, Kind::Label, {24}, Navy, AutoSize},
        {"LabelAboutPlatform", {130, 44, 213, 13}, Kind::Label, face, Black, AutoSize},
        {"LabelVersion", {204, 64, 61, 13}, Kind::Label, face, {}, AutoSize},
        {"LabelAboutRights", {158, 84, 150, 13}, Kind::Label, face, {}, AutoSize},
        {"LabelAbut1", {20, 116, 329, 29}, Kind::Label, face, Maroon, Centred | WordWrap},
        {"LabelLicense", {20, 152, 329, 69}, Kind::Label, face, {}, Centred | WordWrap},
        {"LabelStrah", {20, 228, 329, 29}, Kind::Label, face, {}, Centred | WordWrap},
        {"LabelAboutWorker1", {88, 264, 191, 13}, Kind::Label, face, {}, AutoSize},
        {"LabelAboutWorker2", {112, 280, 149, 13}, Kind::Label, face, {}, AutoSize},
        // Looks like a link but does nothing when clicked.
        {"LabelSite", {116, 300, 142, 16}, Kind::Label, {13, true, true}, Blue, AutoSize},
        {"LabelAboutEmail", {80, 320, 106, 13}, Kind::Label, face, Navy, AutoSize},
        {"LabelAboutICQ", {216, 320, 76, 13}, Kind::Label, face, Navy, AutoSize},
        {"BitBtnAboutOK", {150, 344, 75, 25}, Kind::Button, bold, Navy, Fixed, {}, Glyph::Tick},
        // The narrow box breaks the words onto two lines.
        {"LabelAboutFree", {280, 348, 77, 29}, Kind::Label, bold, Lime, WordWrap},
    };
    return controls;
}

TFormAbout::TFormAbout()
    : look::FixedDialog("FormAbout", Texts::Of("FormAbout", "Caption"), QSize(365, 383), look::Centre::FirstShow)
{
    look::Build(this, "FormAbout", Tables::About(), Texts::Of);
    BitBtnAboutOK = look::Find<QPushButton>(this, "BitBtnAboutOK");
    BitBtnAboutOK->installEventFilter(this);
    connect(BitBtnAboutOK, &QPushButton::clicked, this, &TFormAbout::BitBtnAboutOKClick);
}

// OK is the only control that takes the focus; it has it at every show.
void TFormAbout::FormShow()
{
    BitBtnAboutOK->setFocus();
}

bool TFormAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The type test must come before the cast below, which is valid only for a key event.
    if (watched == BitBtnAboutOK && event->type() == QEvent::KeyPress) {
        const QChar key = look::TypedChar(static_cast<QKeyEvent *>(event));
        BitBtnAboutOKKeyPress(key);
        // Escape ends here; Enter and Space go on to press the button.
        return key == look::Escape;
    }
    return look::FixedDialog::eventFilter(watched, event);
}

void TFormAbout::BitBtnAboutOKClick()
{
    accept();
}

// Escape closes the window as OK does; the window itself ignores Escape,
// like every fixed dialog, and OK is its only control that takes the focus.
void TFormAbout::BitBtnAboutOKKeyPress(QChar key)
{
    if (key == look::Escape)
        BitBtnAboutOKClick();
}
