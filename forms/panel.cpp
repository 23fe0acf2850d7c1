#include "forms/panel.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>
#include <span>

#include "forms/announce.h"
#include "forms/tables.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/keys.h"
#include "look/pictures.h"
#include "look/table.h"
#include "look/window.h"

namespace Panel {

QColor MarkColour(match::Mark mark)
{
    switch (mark) {
    case match::Mark::Navy:
        return look::Navy;
    case match::Mark::Grey:
        return look::Grey;
    case match::Mark::Lime:
        return look::Lime;
    case match::Mark::Red:
        return look::Red;
    }
    return look::Navy;
}

} // namespace Panel

void TFormPanel::PanelKeyPress(QChar key)
{
    // The panel has no 0.
    if (const int digit = look::DigitOf(key); digit >= 1) {
        ButtonPanelClick(digit);
        return;
    }
    switch (key.unicode()) {
    case look::Escape:
    case look::Backspace:
        BitBtnDeleteClick();
        break;
    case u'?':
        BitBtnQuestionClick();
        break;
    case u'!':
        BitBtnPanelOhClick();
        break;
    case u'*':
        BitBtnPanelPointClick();
        break;
    default:
        break;
    }
}

void TFormPanel::PanelKeyDown(int key)
{
    if (key == Qt::Key_Delete)
        m_notepad.clearTarget();
}

namespace {

QByteArray Numbered(const char *stem, int number)
{
    return stem + QByteArray::number(number);
}

} // namespace

// The panel, in paint order: the frames first, so that the picture and the
// marks lie on top of them.  The marks are drawn navy here and take their
// colours from the notepad once made.
std::span<const look::Control> Tables::Panel()
{
    using namespace look;
    constexpr Face bold{11, true};
    constexpr Face mark{16, true};
    constexpr Face digit{11};
    // The marks of the digits 1 to 9, the four slots (the places of a
    // number's digits) and the keypad keep their order from left to right
    // in a right-to-left window, as numbers and keypads do there (InOrder).
    static const Control controls[] = {
        {"BevelCow", {14, 46, 43, 41}, Kind::SunkenBox},
        {"BevelRamka", {158, 50, 131, 27}, Kind::SunkenBox},
        {"ImageCow", {20, 52, 32, 32}, Kind::Icon},
        {"LabelPanel1", {162, 54, 11, 20}, Kind::Label, mark, Navy, Opaque | InOrder},
        {"LabelPanel2", {176, 54, 11, 20}, Kind::Label, mark, Navy, Opaque | InOrder},
        {"LabelPanel3", {190, 54, 11, 20}, Kind::Label, mark, Navy, Opaque | InOrder},
        {"LabelPanel4", {204, 54, 11, 20}, Kind::Label, mark, Navy, Opaque | InOrder},
        {"LabelPanel5", {218, 54, 11, 20}, Kind::Label, mark, Navy, Opaque | InOrder},
        {"LabelPanel6", {232, 54, 11, 20}, Kind::Label, mark, Navy, Opaque | InOrder},
        {"LabelPanel7", {246, 54, 11, 20}, Kind::Label, mark, Navy, Opaque | InOrder},
        {"LabelPanel8", {260, 54, 11, 20}, Kind::Label, mark, Navy, Opaque | InOrder},
        {"LabelPanel9", {274, 54, 11, 20}, Kind::Label, mark, Navy, Opaque | InOrder},
        {"EditPanelYour", {12, 12, 47, 23}, Kind::Note, mark, Black},
        {"EditPanel1", {164, 12, 29, 32}, Kind::Note, {19, true}, Black, InOrder},
        {"EditPanel2", {194, 12, 29, 32}, Kind::Note, {19, true}, Black, InOrder},
        {"EditPanel3", {224, 12, 29, 32}, Kind::Note, {19, true}, Black, InOrder},
        {"EditPanel4", {254, 12, 29, 32}, Kind::Note, {19, true}, Black, InOrder},
        {"BitBtnQuestion", {72, 10, 25, 23}, Kind::Button, bold, Black, InOrder},
        {"BitBtnPanelOh", {96, 10, 25, 23}, Kind::Button, bold, Black, InOrder},
        {"BitBtnPanelPoint", {120, 10, 25, 23}, Kind::Button, bold, Black, InOrder},
        {"BitBtnDelete", {72, 34, 73, 23}, Kind::Button, bold, Black, InOrder},
        {"ButtonPanel1", {72, 58, 25, 23}, Kind::Button, digit, Black, InOrder},
        {"ButtonPanel2", {96, 58, 25, 23}, Kind::Button, digit, Black, InOrder},
        {"ButtonPanel3", {120, 58, 25, 23}, Kind::Button, digit, Black, InOrder},
        {"ButtonPanel4", {72, 80, 25, 23}, Kind::Button, digit, Black, InOrder},
        {"ButtonPanel5", {96, 80, 25, 23}, Kind::Button, digit, Black, InOrder},
        {"ButtonPanel6", {120, 80, 25, 23}, Kind::Button, digit, Black, InOrder},
        {"ButtonPanel7", {72, 102, 25, 23}, Kind::Button, digit, Black, InOrder},
        {"ButtonPanel8", {96, 102, 25, 23}, Kind::Button, digit, Black, InOrder},
        {"ButtonPanel9", {120, 102, 25, 23}, Kind::Button, digit, Black, InOrder},
        {"BitBtnAuto", {8, 100, 57, 25}, Kind::Button, bold, Navy},
        {"BitBtnPanelClose", {198, 102, 93, 25}, Kind::Button, bold, Maroon, Fixed, {}, Glyph::Cross},
    };
    return controls;
}

TFormPanel::TFormPanel(match::Notepad &notepad, match::Match &match, Announce::Announcer &announcer)
    : look::FixedWindow("FormPanel", Texts::Of("FormPanel", "Caption"), QSize(299, 134), true), m_notepad(notepad),
      m_match(match)
{
    using namespace look;
    // Where the panel stands until its first show centres it.
    move(369, 615);
    Build(this, "FormPanel", Tables::Panel(), Texts::Of);

    for (int digit = 1; digit <= 9; ++digit) {
        QLabel *mark = Find<QLabel>(this, Numbered("LabelPanel", digit).constData());
        QPalette palette = mark->palette();
        palette.setColor(QPalette::WindowText, Panel::MarkColour(m_notepad.mark(digit)));
        mark->setPalette(palette);
        announcer.tell(mark, Announce::Shows::Mark, digit);
        mark->setCursor(Qt::PointingHandCursor);
        mark->installEventFilter(this);
        LabelPanel[digit] = mark;
    }

    // The fields are notes, never typed into: all keys go to the routers.
    auto field = [this](const char *name, int maxLength, QPalette::ColorRole background) {
        auto *edit = Find<QLineEdit>(this, name);
        edit->setMaxLength(maxLength);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(background));
        edit->setPalette(palette);
        edit->installEventFilter(this);
        return edit;
    };
    EditPanelYour = field("EditPanelYour", 4, QPalette::Light);
    EditPanelYour->setFocusPolicy(Qt::ClickFocus);
    EditPanelYour->setAccessibleName(Texts::Of("FormPanel", "EditPanelYour:Name"));
    for (int slot = 1; slot <= 4; ++slot) {
        EditPanel[slot] = field(Numbered("EditPanel", slot).constData(), 3, QPalette::Base);
        EditPanel[slot]->setFocusPolicy(Qt::StrongFocus);
        EditPanel[slot]->setAccessibleName(Texts::Spoken::SlotName(slot));
    }

    auto button = [this](const char *name) {
        auto *b = Find<QPushButton>(this, name);
        b->setFocusPolicy(Qt::ClickFocus);
        return b;
    };
    QPushButton *question = button("BitBtnQuestion");
    QPushButton *exclamation = button("BitBtnPanelOh");
    QPushButton *asterisk = button("BitBtnPanelPoint");
    // Speech often passes over a lone sign: the three say what they are.
    question->setAccessibleName(Texts::Of("FormPanel", "BitBtnQuestion:Name"));
    exclamation->setAccessibleName(Texts::Of("FormPanel", "BitBtnPanelOh:Name"));
    asterisk->setAccessibleName(Texts::Of("FormPanel", "BitBtnPanelPoint:Name"));
    QPushButton *clear = button("BitBtnDelete");
    QPushButton *digits[10] = {};
    for (int digit = 1; digit <= 9; ++digit)
        digits[digit] = button(Numbered("ButtonPanel", digit).constData());
    QPushButton *autoAnswer = button("BitBtnAuto");
    autoAnswer->setFocusPolicy(Qt::StrongFocus);
    QPushButton *closer = button("BitBtnPanelClose");

    // Keys typed on the input buttons and "Очистка" go to the router too;
    // "Авто" and "Закрыть" take no keys of their own.
    for (QPushButton *routed : {question, exclamation, asterisk, clear})
        routed->installEventFilter(this);
    for (int digit = 1; digit <= 9; ++digit)
        digits[digit]->installEventFilter(this);

    // The whole order; only the four slots and "Авто" are reached by Tab.
    QWidget *order[] = {EditPanelYour, EditPanel[1], EditPanel[2], EditPanel[3], EditPanel[4], closer,    digits[1],
                        digits[2],     digits[3],    digits[4],    digits[5],    digits[6],    digits[7], digits[8],
                        digits[9],     clear,        question,     exclamation,  asterisk,     autoAnswer};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    for (int digit = 1; digit <= 9; ++digit)
        connect(digits[digit], &QPushButton::clicked, this, [this, digit] { ButtonPanelClick(digit); });
    connect(question, &QPushButton::clicked, this, &TFormPanel::BitBtnQuestionClick);
    connect(exclamation, &QPushButton::clicked, this, &TFormPanel::BitBtnPanelOhClick);
    connect(asterisk, &QPushButton::clicked, this, &TFormPanel::BitBtnPanelPointClick);
    connect(clear, &QPushButton::clicked, this, &TFormPanel::BitBtnDeleteClick);
    connect(autoAnswer, &QPushButton::clicked, this, &TFormPanel::BitBtnAutoClick);
    connect(closer, &QPushButton::clicked, this, &TFormPanel::BitBtnPanelCloseClick);

    // The notepad as it stands; empty fields are left as they were made.
    if (!m_notepad.number().empty())
        notepadChanged(match::Notepad::Part::Number, 0);
    for (int slot = 1; slot <= 4; ++slot)
        if (!m_notepad.slot(slot).empty())
            notepadChanged(match::Notepad::Part::Slot, slot);
    m_notepad.addListener(this);

    // The first activation of the panel puts the focus on the first slot.
    EditPanel[1]->setFocus();
}

TFormPanel::~TFormPanel()
{
    m_notepad.removeListener(this);
}

void TFormPanel::notepadChanged(match::Notepad::Part part, int index)
{
    using Part = match::Notepad::Part;
    switch (part) {
    case Part::Number:
        EditPanelYour->setText(QString::fromStdString(m_notepad.number()));
        break;
    case Part::Slot: {
        // A slot shows its one character after a space.
        const std::string &slot = m_notepad.slot(index);
        if (slot.empty())
            EditPanel[index]->clear();
        else
            EditPanel[index]->setText(QStringLiteral(" ") + QString::fromStdString(slot));
        break;
    }
    case Part::Mark:
        look::SetTextColour(LabelPanel[index], Panel::MarkColour(m_notepad.mark(index)));
        // Its name says its colour.
        Announce::Renamed(LabelPanel[index]);
        break;
    }
}

bool TFormPanel::eventFilter(QObject *watched, QEvent *event)
{
    const bool isField = watched == EditPanelYour || watched == EditPanel[1] || watched == EditPanel[2]
                         || watched == EditPanel[3] || watched == EditPanel[4];
    switch (event->type()) {
    case QEvent::FocusIn:
        // A field that takes the focus becomes the target.  Focus given back
        // to a field when the panel is activated again names the field that
        // is already the target, so the target stays as it was.
        if (watched == EditPanelYour)
            EditPanelYourEnter();
        for (int slot = 1; slot <= 4; ++slot)
            if (watched == EditPanel[slot])
                EditPanelEnter(slot);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isField)
            PanelKeyDown(key->key());
        PanelKeyPress(look::TypedChar(key));
        // Not consumed: the control's own handling follows and, the fields
        // being read-only, changes nothing.
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second press of a double click arrives as the double-click
        // event; it counts as a press of its own.
        for (int digit = 1; digit <= 9; ++digit) {
            if (watched == LabelPanel[digit]) {
                LabelPanelMouseDown(digit);
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormPanel::EditPanelYourEnter()
{
    m_notepad.setTarget(match::Target::Number);
}

void TFormPanel::EditPanelEnter(int slot)
{
    m_notepad.setTarget(static_cast<match::Target>(slot));
}

void TFormPanel::ButtonPanelClick(int digit)
{
    m_notepad.input(static_cast<char>('0' + digit));
}

void TFormPanel::BitBtnQuestionClick()
{
    m_notepad.input('?');
}

void TFormPanel::BitBtnPanelOhClick()
{
    m_notepad.input('!');
}

void TFormPanel::BitBtnPanelPointClick()
{
    m_notepad.input('*');
}

void TFormPanel::BitBtnDeleteClick()
{
    m_notepad.clearTarget();
}

void TFormPanel::LabelPanelMouseDown(int digit)
{
    m_notepad.cycleMark(digit);
}

void TFormPanel::BitBtnAutoClick()
{
    // The player's answer to the Brain's guess, worked out from the number
    // kept here, keyed on the board ready for OK.  On the inactive main
    // window OK becomes the control to take the focus when that window is
    // next activated.
    m_match.autoAnswer();
}

void TFormPanel::BitBtnPanelCloseClick()
{
    close();
}
