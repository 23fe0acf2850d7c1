#include "forms/panel.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>

#include "forms/announce.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/keys.h"
#include "look/pictures.h"
#include "look/window.h"

namespace Panel {

QColor MarkColor(match::Mark mark)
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
    switch (key.unicode()) {
    case look::Escape:
    case look::Backspace:
        BitBtnDeleteClick();
        break;
    case u'1':
    case u'2':
    case u'3':
    case u'4':
    case u'5':
    case u'6':
    case u'7':
    case u'8':
    case u'9':
        ButtonPanelClick(key.unicode() - u'0');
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

TFormPanel::TFormPanel(match::Notepad &notepad, match::Match &match)
    : look::FixedWindow("FormPanel", Texts::Panel::Caption(), QSize(299, 134), true), m_notepad(notepad),
      m_match(match)
{
    using namespace look;
    // Where the panel stands until its first show centres it.
    move(369, 615);

    const QString numberHint = Texts::Panel::HintNumber();
    const QString slotHint = Texts::Panel::HintSlot();

    // Frames first, so that the picture and the marks lie on top of them.
    BevelCow = MakeBevel(this, "BevelCow", {14, 46, 43, 41}, Bevel::SunkenBox);
    BevelRamka = MakeBevel(this, "BevelRamka", {158, 50, 131, 27}, Bevel::SunkenBox);

    ImageCow = new QLabel(this);
    ImageCow->setObjectName(QStringLiteral("ImageCow"));
    ImageCow->setGeometry(20, 52, 32, 32);
    SetIconPicture(ImageCow, QSize(32, 32));

    for (int digit = 1; digit <= 9; ++digit) {
        const QByteArray name = "LabelPanel" + QByteArray::number(digit);
        // Told of before it shows its digit, so that a screen reader meets
        // its spoken name from the first.
        QLabel *mark = MakeLabel(this, name.constData(), {162 + 14 * (digit - 1), 54, 11, 20},
                                 QString(), Sans(16, true), Panel::MarkColor(m_notepad.mark(digit)), Opaque);
        Announce::Tell(mark, Announce::Shows::Mark, digit);
        mark->setText(QString::number(digit));
        mark->setCursor(Qt::PointingHandCursor);
        mark->installEventFilter(this);
        LabelPanel[digit] = mark;
    }

    // The fields are notes, never typed into: all keys go to the routers.
    auto field = [this](const char *name, QRect geometry, const QFont &font, int maxLength,
                        QPalette::ColorRole background, const QString &hint) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(geometry);
        edit->setReadOnly(true);
        edit->setMaxLength(maxLength);
        // After the settings above, which measure the field in its face.
        SetFieldFont(edit, font);
        edit->setToolTip(hint);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(background));
        palette.setColor(QPalette::Text, Black);
        edit->setPalette(palette);
        edit->installEventFilter(this);
        return edit;
    };
    EditPanelYour = field("EditPanelYour", {12, 12, 47, 23}, Sans(16, true), 4, QPalette::Light,
                          numberHint);
    EditPanelYour->setFocusPolicy(Qt::ClickFocus);
    EditPanelYour->setAccessibleName(Texts::Panel::NumberName());
    for (int slot = 1; slot <= 4; ++slot) {
        const QByteArray name = "EditPanel" + QByteArray::number(slot);
        EditPanel[slot] = field(name.constData(), {164 + 30 * (slot - 1), 12, 29, 32}, Sans(19, true), 3,
                                QPalette::Base, slotHint);
        EditPanel[slot]->setFocusPolicy(Qt::StrongFocus);
        EditPanel[slot]->setAccessibleName(Texts::Panel::SlotName(slot));
    }

    auto button = [this](const char *name, QRect geometry, const QString &caption, const QFont &font,
                         const QColor &color, Glyph glyph = Glyph::None) {
        QPushButton *b = MakeButton(this, name, geometry, caption, font, color, glyph);
        b->setFocusPolicy(Qt::ClickFocus);
        return b;
    };
    BitBtnQuestion = button("BitBtnQuestion", {72, 10, 25, 23}, QStringLiteral("?"), Sans(11, true), Black);
    BitBtnPanelOh = button("BitBtnPanelOh", {96, 10, 25, 23}, QStringLiteral("!"), Sans(11, true), Black);
    BitBtnPanelPoint = button("BitBtnPanelPoint", {120, 10, 25, 23}, QStringLiteral("*"), Sans(11, true),
                              Black);
    // Speech often passes over a lone sign: the three say what they are.
    BitBtnQuestion->setAccessibleName(Texts::Panel::QuestionName());
    BitBtnPanelOh->setAccessibleName(Texts::Panel::ExclamationName());
    BitBtnPanelPoint->setAccessibleName(Texts::Panel::AsteriskName());
    BitBtnDelete = button("BitBtnDelete", {72, 34, 73, 23}, Texts::Panel::Clear(), Sans(11, true), Black);
    for (int digit = 1; digit <= 9; ++digit) {
        const QByteArray name = "ButtonPanel" + QByteArray::number(digit);
        const int column = (digit - 1) % 3;
        const int row = (digit - 1) / 3;
        ButtonPanel[digit] = button(name.constData(), {72 + 24 * column, 58 + 22 * row, 25, 23},
                                    QString::number(digit), Sans(11), Black);
    }
    BitBtnAuto = button("BitBtnAuto", {8, 100, 57, 25}, Texts::Panel::Auto(), Sans(11, true), Navy);
    BitBtnAuto->setFocusPolicy(Qt::StrongFocus);
    BitBtnPanelClose = button("BitBtnPanelClose", {198, 102, 93, 25}, Texts::Panel::Close(),
                              Sans(11, true), Maroon, Glyph::Cross);

    // Keys typed on the input buttons and "Очистка" go to the router too;
    // "Авто" and "Закрыть" take no keys of their own.
    for (QPushButton *routed : {BitBtnQuestion, BitBtnPanelOh, BitBtnPanelPoint, BitBtnDelete})
        routed->installEventFilter(this);
    for (int digit = 1; digit <= 9; ++digit)
        ButtonPanel[digit]->installEventFilter(this);

    // The whole order; only the four slots and "Авто" are reached by Tab.
    QWidget *order[] = {EditPanelYour, EditPanel[1], EditPanel[2], EditPanel[3], EditPanel[4],
                        BitBtnPanelClose, ButtonPanel[1], ButtonPanel[2], ButtonPanel[3],
                        ButtonPanel[4], ButtonPanel[5], ButtonPanel[6], ButtonPanel[7],
                        ButtonPanel[8], ButtonPanel[9], BitBtnDelete, BitBtnQuestion,
                        BitBtnPanelOh, BitBtnPanelPoint, BitBtnAuto};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    for (int digit = 1; digit <= 9; ++digit)
        connect(ButtonPanel[digit], &QPushButton::clicked, this, [this, digit] { ButtonPanelClick(digit); });
    connect(BitBtnQuestion, &QPushButton::clicked, this, &TFormPanel::BitBtnQuestionClick);
    connect(BitBtnPanelOh, &QPushButton::clicked, this, &TFormPanel::BitBtnPanelOhClick);
    connect(BitBtnPanelPoint, &QPushButton::clicked, this, &TFormPanel::BitBtnPanelPointClick);
    connect(BitBtnDelete, &QPushButton::clicked, this, &TFormPanel::BitBtnDeleteClick);
    connect(BitBtnAuto, &QPushButton::clicked, this, &TFormPanel::BitBtnAutoClick);
    connect(BitBtnPanelClose, &QPushButton::clicked, this, &TFormPanel::BitBtnPanelCloseClick);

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
        look::SetTextColor(LabelPanel[index], Panel::MarkColor(m_notepad.mark(index)));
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
