#include "forms/about.h"

#include <QKeyEvent>

#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/keys.h"
#include "look/pictures.h"

TFormAbout::TFormAbout()
    : look::FixedDialog("FormAbout", Texts::About::Caption(), QSize(365, 383), look::Centre::FirstShow)
{
    using namespace look;
    const QFont windowFont = Sans(11);
    const QColor windowText = palette().color(QPalette::WindowText);

    auto *ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setGeometry(8, 8, 100, 100);
    SetPicture(ImageLogo, QStringLiteral("logo"));

    MakeLabel(this, "LabelAboutVersion", QRect(146, 10, 174, 29),
              Texts::About::Title(), Sans(24), Navy, AutoSize);
    MakeLabel(this, "LabelAboutPlatform", QRect(130, 44, 213, 13),
              Texts::About::Platform(), Sans(11),
              Black, AutoSize);
    MakeLabel(this, "LabelVersion", QRect(204, 64, 61, 13),
              Texts::About::Version(), windowFont, windowText, AutoSize);
    MakeLabel(this, "LabelAboutRights", QRect(158, 84, 150, 13),
              Texts::About::Copyright(), windowFont, windowText,
              AutoSize);
    MakeLabel(this, "LabelAbut1", QRect(20, 116, 329, 29),
              Texts::About::Description(),
              Sans(11), Maroon, Centred | WordWrap);
    MakeLabel(
        this, "LabelLicense", QRect(20, 152, 329, 69),
        Texts::About::License(), windowFont, windowText, Centred | WordWrap);
    MakeLabel(this, "LabelStrah", QRect(20, 228, 329, 29),
              Texts::About::Risk(), windowFont, windowText, Centred | WordWrap);
    MakeLabel(this, "LabelAboutWorker1", QRect(88, 264, 191, 13),
              Texts::About::Programming(),
              windowFont, windowText, AutoSize);
    MakeLabel(this, "LabelAboutWorker2", QRect(112, 280, 149, 13),
              Texts::About::Testing(), windowFont,
              windowText, AutoSize);
    // Looks like a link but does nothing when clicked.
    MakeLabel(this, "LabelSite", QRect(116, 300, 142, 16),
              Texts::About::Site(), Sans(13, true, true), Blue, AutoSize);
    MakeLabel(this, "LabelAboutEmail", QRect(80, 320, 106, 13),
              Texts::About::Email(), Sans(11), Navy, AutoSize);
    MakeLabel(this, "LabelAboutICQ", QRect(216, 320, 76, 13),
              Texts::About::Icq(), Sans(11), Navy, AutoSize);
    BitBtnAboutOK = MakeButton(this, "BitBtnAboutOK", QRect(150, 344, 75, 25), Texts::About::Ok(),
                               Sans(11, true), Navy, Glyph::Tick);
    // The narrow box breaks the words onto two lines.
    MakeLabel(this, "LabelAboutFree", QRect(280, 348, 77, 29),
              Texts::About::Free(), Sans(11, true), Lime, WordWrap);

    BitBtnAboutOK->installEventFilter(this);
    connect(BitBtnAboutOK, &QPushButton::clicked, this, &TFormAbout::BitBtnAboutOKClick);
}

// OK is the only control that takes the focus; it has it at every show.
void TFormAbout::FormShow() { BitBtnAboutOK->setFocus(); }

bool TFormAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BitBtnAboutOK && event->type() == QEvent::KeyPress) {
        const QChar key = look::TypedChar(static_cast<QKeyEvent *>(event));
        BitBtnAboutOKKeyPress(key);
        // Escape ends here; Enter and Space go on to press the button.
        return key == look::Escape;
    }
    return look::FixedDialog::eventFilter(watched, event);
}

void TFormAbout::BitBtnAboutOKClick() { accept(); }

// Escape closes the window as OK does; the window itself ignores Escape,
// like every fixed dialog, and OK is its only control that takes the focus.
void TFormAbout::BitBtnAboutOKKeyPress(QChar key)
{
    if (key == look::Escape)
        BitBtnAboutOKClick();
}
