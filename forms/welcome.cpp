#include "forms/welcome.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <span>

#include "forms/tables.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/keys.h"
#include "look/pictures.h"
#include "look/table.h"

// The dialog's controls but its name field, which is not a plain control
// (look::NameField) and stands between them in the child order.
std::span<const look::Control> Tables::Welcome()
{
    using namespace look;
    static const Control controls[] = {
        {"LabelWellcome", {56, 12, 119, 16}, Kind::Label, {13}, Black, AutoSize},
        {"BitBtnWelcomeOK", {80, 70, 75, 25}, Kind::Button, {11, true}, Navy, Fixed, {}, Glyph::Tick},
    };
    return controls;
}

TFormWelcome::TFormWelcome(match::Match &match)
    : look::FixedDialog("FormWelcome", Texts::Of("FormWelcome", "Caption"), QSize(231, 105), look::Centre::EveryShow),
      m_match(match)
{
    using namespace look;
    Build(this, "FormWelcome", Tables::Welcome().first(1), Texts::Of);

    // A new line edit lays its text out at once in the face it inherits.
    // The dialog lends it the field's own face for that moment, so that no
    // face the dialog never shows is set up for a layout never seen; the
    // suggested name follows in that face.
    setFont(Sans(13, true));
    // Eight characters as the player sees them, an emoji or an accented
    // letter each one, on one line.
    EditWelcome = new look::NameField(this, 8);
    EditWelcome->setObjectName(QStringLiteral("EditWelcome"));
    EditWelcome->setGeometry(look::Placed(this, {56, 32, 121, 24}));
    EditWelcome->setFont(Sans(13, true));
    setFont(Sans(11));
    EditWelcome->setText(Texts::DefaultPlayerName());
    SetTextColour(EditWelcome, Green);
    EditWelcome->installEventFilter(this);

    Build(this, "FormWelcome", Tables::Welcome().subspan(1), Texts::Of);
    BitBtnWelcomeOK = Find<QPushButton>(this, "BitBtnWelcomeOK");
    setTabOrder(EditWelcome, BitBtnWelcomeOK);

    connect(BitBtnWelcomeOK, &QPushButton::clicked, this, &TFormWelcome::BitBtnWelcomeOKClick);
}

// The name field opens focused with all of its text selected, so typing
// replaces the suggested name.
void TFormWelcome::FormShow()
{
    EditWelcome->setFocus();
    EditWelcome->selectAll();
}

bool TFormWelcome::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditWelcome && event->type() == QEvent::KeyPress) {
        const QChar key = look::TypedChar(static_cast<QKeyEvent *>(event));
        EditWelcomeKeyPress(key);
        // Enter is taken here; every other key is left to the field.
        return key == look::Enter;
    }
    return look::FixedDialog::eventFilter(watched, event);
}

void TFormWelcome::EditWelcomeKeyPress(QChar key)
{
    if (key == look::Enter)
        BitBtnWelcomeOKClick();
}

// The name goes to the match exactly as typed.  What an input method is
// still composing in the field is the player's too: the input method
// commits it first, as it does when the focus leaves the field.
void TFormWelcome::BitBtnWelcomeOKClick()
{
    QGuiApplication::inputMethod()->commit();
    accept();
    m_match.setPlayerName(EditWelcome->text().toStdString());
}
