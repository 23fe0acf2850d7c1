// The player's panel: its controls, the target and its input, clearing,
// the mark colours, the automatic answer and its place in a game.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include "forms/main.h"
#include "forms/panel.h"
#include "forms/startup.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/window.h"
#include "tests/harness.h"


namespace {

// The panel's control with that object name.  The rules window has labels
// named as the panel's marks, so the search stays inside the panel.
template <typename T = QWidget>
T *PanelControl(const QString &name)
{
    return harness::Find<T>(harness::Panel(), name);
}

QLineEdit *NumberField()
{
    return PanelControl<QLineEdit>(QStringLiteral("EditPanelYour"));
}

// The slots, 1 to 4.
QLineEdit *SlotField(int slot)
{
    return PanelControl<QLineEdit>(QStringLiteral("EditPanel%1").arg(slot));
}

QPushButton *PanelButton(const QString &name)
{
    return PanelControl<QPushButton>(name);
}

// The panel's digit buttons, 1 to 9.
QPushButton *DigitButton(int digit)
{
    return PanelButton(QStringLiteral("ButtonPanel%1").arg(digit));
}

// The marks on the digits 1 to 9.
QLabel *MarkLabel(int digit)
{
    return PanelControl<QLabel>(QStringLiteral("LabelPanel%1").arg(digit));
}

// The board's control with that object name.
template <typename T = QWidget>
T *BoardControl(const QString &name)
{
    return harness::Find<T>(harness::Board(), name);
}

QLabel *BoardLabel(const QString &name)
{
    return BoardControl<QLabel>(name);
}

QPushButton *BoardButton(const QString &name)
{
    return BoardControl<QPushButton>(name);
}

QPushButton *AutoButton()
{
    return PanelButton(QStringLiteral("BitBtnAuto"));
}

QPushButton *OkButton()
{
    return BoardButton(QStringLiteral("BitBtnOK"));
}

QPushButton *CancelButton()
{
    return BoardButton(QStringLiteral("BitBtnNo"));
}

// The board's answer to the Brain's guess, its guess and its history.
QLabel *BullsLabel()
{
    return BoardLabel(QStringLiteral("LabelEditComputer1"));
}

QLabel *CowsLabel()
{
    return BoardLabel(QStringLiteral("LabelEditComputer2"));
}

QLabel *BrainGuessLabel()
{
    return BoardLabel(QStringLiteral("LabelComputerNumberValue"));
}

QLabel *BrainHistoryLabel()
{
    return BoardLabel(QStringLiteral("LabelC1"));
}

// The board's keypad, 0 to 9.
QPushButton *KeypadButton(int digit)
{
    return BoardButton(QStringLiteral("Button%1").arg(digit));
}

// All five fields as "number|slot1|slot2|slot3|slot4", for comparing the
// whole panel at once.
QString Fields()
{
    // Four separators appear whatever the fields hold, so an empty panel reads "||||". With 7 in
    // the number and 5 in slot 1 the result is "7| 5|||", the space being part of what the slot
    // shows.
    QStringList texts{NumberField()->text()};
    for (int slot = 1; slot <= 4; ++slot)
        texts << SlotField(slot)->text();
    return texts.join(u'|');
}

match::Notepad &Pad()
{
    return harness::Game().notepad;
}

// The notepad with the fields as Fields() lists them: a slot shows its
// character after a space.
void SetFields(const QString &fields)
{
    // Splitting keeps empty parts, and a part that is absent reads as an empty string, so
    // "6814||||" sets the number and empties the four slots.
    const QStringList texts = fields.split(u'|');
    // Working on a copy of the current state lets what is not overwritten here, the marks among
    // it, go back through load() as it was.
    match::Notepad::State state = Pad().state();
    state.number = texts.value(0).toStdString();
    // The notepad keeps the bare character, so the space that Fields() reports is trimmed off.
    // Slots count from 1 and the array from 0: the text " 5" for slot 3 becomes "5" at index 2.
    for (int slot = 1; slot <= 4; ++slot)
        state.slotValues[static_cast<std::size_t>(slot - 1)] = texts.value(slot).trimmed().toStdString();
    Pad().load(state);
}

// The target by the name the rows give it: "Your" for the number, "1" to
// "4" for the slots.
match::Target TargetOf(const QString &name)
{
    // The cast relies on the enumerators for the slots having the values 1 to 4. A name that is no
    // number would turn into 0, so rows must stick to the five names.
    return name == QLatin1String("Your") ? match::Target::Number : static_cast<match::Target>(name.toInt());
}

QString PanelTarget()
{
    // The reverse of TargetOf(), so a test can compare the target directly with the name in its
    // row.
    const match::Target target = Pad().target();
    return target == match::Target::Number ? QStringLiteral("Your") : QString::number(int(target));
}

void SetTarget(const QString &name)
{
    Pad().setTarget(TargetOf(name));
}

// The field a target names, as the fields are listed by Fields().
int FieldIndex(const QString &target)
{
    // Used on the list obtained by splitting a Fields() text: the number is item 0 and slot n is
    // item n, because the number comes first there.
    return target == QLatin1String("Your") ? 0 : target.toInt();
}

// The mark a colour draws.
match::Mark MarkOf(const QColor &colour)
{
    // A reverse lookup through the panel's own colour table, so the rows can speak of colours
    // while the notepad stores marks. A colour outside the four is an error in the test data and
    // aborts the run.
    for (match::Mark mark : {match::Mark::Navy, match::Mark::Grey, match::Mark::Lime, match::Mark::Red})
        if (Panel::MarkColour(mark) == colour)
            return mark;
    qFatal("no mark is drawn in %s", qPrintable(colour.name()));
}

void SetMark(int digit, const QColor &colour)
{
    // Digit 1 has its mark at index 0. Only that entry of the copy changes, so repeated calls for
    // different digits add up, as newGameResetsPanel() needs.
    match::Notepad::State state = Pad().state();
    state.marks[static_cast<std::size_t>(digit - 1)] = MarkOf(colour);
    Pad().load(state);
}

const match::State &Board()
{
    return harness::Game().match.state();
}

// The button that enters one character, found by its caption.
QPushButton *InputButton(QChar c)
{
    // The three marks have buttons with names of their own; what remains is taken for a digit.
    // Callers must pass 1 to 9 there, as the panel's digit buttons have no zero.
    if (c == u'?')
        return PanelButton(QStringLiteral("BitBtnQuestion"));
    if (c == u'!')
        return PanelButton(QStringLiteral("BitBtnPanelOh"));
    if (c == u'*')
        return PanelButton(QStringLiteral("BitBtnPanelPoint"));
    return DigitButton(c.digitValue());
}

// The room a field has for its text: the style's contents rectangle less
// the two pixels a line edit keeps clear on each side.
QSize TextRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    // initFrom() copies the state common to widgets, such as rectangle, palette and font metrics,
    // but not the frame width. That has to be set separately before the style is asked for the
    // contents rectangle.
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.size() - QSize(4, 0);
}

// Reads the colour from the label and not from the notepad, so a test that sets or clicks a mark
// also proves that the change reached the screen control.
QColor Mark(int digit)
{
    return look::TextColour(MarkLabel(digit));
}


} // namespace

// Qt Test calls the private slots in the order of their declaration. A function ending in _data
// fills the table for the test of the same name, which then runs once for each row, with init()
// before and cleanup() after every run. The windows outlive the single tests, so state must be
// reset between them and not by building new windows.
class TestPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstShowAndFocus();
    void tabVisitsSlotsAndAuto();

    void window();
    void controls_data();
    void controls();

    void input_data();
    void input();
    void clearing_data();
    void clearing();
    void markCycle_data();
    void markCycle();

    void autoAnswer_data();
    void autoAnswer();
    void autoKeepsFocusOnPanel();
    void afterAuto_data();
    void afterAuto();
    void newGameResetsPanel();
    void f2Toggles();
};


void TestPanel::initTestCase()
{
    harness::CreateProgramWindows();
}

// Every test starts from a fresh world: a panel never shown, on an empty
// notepad, and a match before its first game.
void TestPanel::init()
{
    harness::FreshWorld();
}

void TestPanel::cleanup()
{
    // Both windows are hidden whatever the test did with them, and the pending events are
    // delivered here, so that a late hide or focus event does not reach the next test.
    harness::Panel()->hide();
    harness::Board()->hide();
    QCoreApplication::processEvents();
}

void TestPanel::firstShowAndFocus()
{
    // These are the values before the first showing. Showing the panel then changes both: it moves
    // to the centre, and slot 1 takes the focus and with it the target.
    QCOMPARE(PanelTarget(), QStringLiteral("Your"));
    QCOMPARE(harness::Panel()->pos(), QPoint(369, 615));

    QVERIFY(harness::Activate(harness::Panel()));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The size includes the window frame, as pos() does, and is read after activation because the
    // frame is known only once the window system has placed the window.
    const QPoint centred = look::CentredPosition(harness::Panel()->frameGeometry().size(), screen);
    QCOMPARE(harness::Panel()->pos(), centred);
    QCOMPARE(QApplication::focusWidget(), SlotField(1));
    QCOMPARE(PanelTarget(), QStringLiteral("1"));

    // The first key goes to the first slot, not into the number.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5, Qt::NoModifier);
    QCOMPARE(Fields(), QStringLiteral("| 5|||"));

    // The number field becomes the target by the mouse; a button then keeps
    // the focus, and a reopened panel gives it back without a new target.
    QTest::mouseClick(NumberField(), Qt::LeftButton);
    QCOMPARE(PanelTarget(), QStringLiteral("Your"));
    // The button takes the focus but not the target: the 7 lands in the number field, which was
    // clicked before. Focus and target are separate things, and much of this class rests on that.
    QTest::mouseClick(DigitButton(7), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), DigitButton(7));
    QCOMPARE(Fields(), QStringLiteral("7| 5|||"));

    // A place away from the centre is needed here. Otherwise the check after reopening could not
    // tell a kept position from a second centring.
    harness::Panel()->move(40, 30);
    PanelButton(QStringLiteral("BitBtnPanelClose"))->click();
    QVERIFY(!harness::Panel()->isVisible());
    QVERIFY(harness::Activate(harness::Panel()));
    QCOMPARE(harness::Panel()->pos(), QPoint(40, 30));
    QCOMPARE(QApplication::focusWidget(), DigitButton(7));
    QCOMPARE(PanelTarget(), QStringLiteral("Your"));

    // A slot clicked last is given back too, and stays the target.
    QTest::mouseClick(SlotField(3), Qt::LeftButton);
    // This time the window is closed directly and not by its button, so both ways of closing are
    // shown to keep the focus and the target.
    harness::Panel()->close();
    QVERIFY(harness::Activate(harness::Panel()));
    QCOMPARE(QApplication::focusWidget(), SlotField(3));
    QCOMPARE(PanelTarget(), QStringLiteral("3"));
}

void TestPanel::tabVisitsSlotsAndAuto()
{
    QVERIFY(harness::Activate(harness::Panel()));
    SlotField(1)->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), SlotField(1));

    // Entry i is where the focus must be after i + 1 presses of Tab. The fifth press returns to
    // slot 1, which shows that the number field and the other buttons are skipped.
    const QList<QWidget *> forward{SlotField(2), SlotField(3), SlotField(4), AutoButton(), SlotField(1)};
    // The fourth entry repeats "4" because the automatic button takes the focus without becoming a
    // target; the last slot visited stays the target.
    const QStringList targets{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("4"),
                              QStringLiteral("1")};
    for (qsizetype i = 0; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), forward[i]);
        QCOMPARE(PanelTarget(), targets[i]);
    }
    // The forward walk ended on slot 1, the last entry, so the way back starts one before it: the
    // automatic button, then slots 4, 3 and 2. Shift+Tab reaches a Qt widget as Key_Backtab with
    // the Shift modifier, which is why that key is sent.
    for (qsizetype i = forward.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), forward[i]);
    }
}

void TestPanel::window()
{
    QCOMPARE(harness::Panel()->objectName(), QStringLiteral("FormPanel"));
    QCOMPARE(harness::Panel()->windowTitle(), QStringLiteral("Панель"));
    QCOMPARE(harness::Panel()->size(), QSize(299, 134));
    // Equal minimum and maximum sizes are what makes the window impossible to resize, in keeping
    // with the absent maximize button.
    QCOMPARE(harness::Panel()->minimumSize(), harness::Panel()->maximumSize());
    const Qt::WindowFlags flags = harness::Panel()->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!harness::Panel()->windowIcon().isNull());
    // The panel is closed and shown again during a run, and the harness keeps handing out the same
    // window. Deletion on close would leave that pointer dangling.
    QVERIFY(!harness::Panel()->testAttribute(Qt::WA_DeleteOnClose));

    const QFrame *bevelCow = PanelControl<QFrame>(QStringLiteral("BevelCow"));
    const QFrame *bevelRamka = PanelControl<QFrame>(QStringLiteral("BevelRamka"));
    const QLabel *imageCow = PanelControl<QLabel>(QStringLiteral("ImageCow"));
    QCOMPARE(bevelCow->geometry(), QRect(14, 46, 43, 41));
    QCOMPARE(bevelRamka->geometry(), QRect(158, 50, 131, 27));
    QCOMPARE(bevelRamka->frameShadow(), QFrame::Sunken);
    QCOMPARE(imageCow->geometry(), QRect(20, 52, 32, 32));
    QVERIFY(!imageCow->pixmap().isNull());

    // The fields' backgrounds: the number on the 3-D highlight, the slots
    // on the ordinary edit background.
    const QPalette app = QApplication::palette();
    QCOMPARE(NumberField()->palette().color(QPalette::Base), app.color(QPalette::Light));
    QCOMPARE(SlotField(2)->palette().color(QPalette::Base), app.color(QPalette::Base));
    // The fields are read-only because characters reach them through the notepad and not through
    // the line edit's own editing. The length limits still have to leave room for the text shown:
    // four characters in the number, a space and one character in a slot.
    QVERIFY(NumberField()->isReadOnly());
    QCOMPARE(NumberField()->maxLength(), 4);
    for (int slot = 1; slot <= 4; ++slot) {
        QVERIFY(SlotField(slot)->isReadOnly());
        QCOMPARE(SlotField(slot)->maxLength(), 3);
    }

    // The widest contents fit without scrolling in the substitute face.
    for (QChar c : QStringLiteral("123456789?!*")) {
        // Each permitted character is measured, since the widest one depends on the font. The
        // number is tried with four copies, such as "8888", and the slot with the space it shows
        // in front, such as " 8".
        const QFontMetrics number(NumberField()->font());
        QVERIFY(number.horizontalAdvance(QString(4, c)) <= TextRoom(NumberField()).width());
        const QFontMetrics slot(SlotField(1)->font());
        QVERIFY(slot.horizontalAdvance(QStringLiteral(" ") + c) <= TextRoom(SlotField(1)).width());
        QVERIFY(slot.height() <= TextRoom(SlotField(1)).height());
    }
}

// clang-format off
void TestPanel::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("tabStop");
    QTest::addColumn<QString>("hint");

    const QString numberHint = QStringLiteral("Сюда вы можете поместить ваше число");
    const QString slotHint = QStringLiteral("Сюда вы можете поместить одну цифру");
    // The name serves both as the row's tag and as the object name to look up. The hint defaults
    // to an empty string, so for controls without one the test checks that there is no tooltip.
    auto row = [](const QString &name, QRect geometry, const QString &text, int pixels, bool bold,
                  const QColor &colour, bool tabStop, const QString &hint = QString()) {
        QTest::newRow(qPrintable(name)) << name << geometry << text << pixels << bold << colour << tabStop
                                        << hint;
    };
    row(QStringLiteral("EditPanelYour"), {12, 12, 47, 23}, QString(), 16, true, look::Black, false, numberHint);
    // The slots stand 30 pixels apart and are 29 wide, leaving a gap of one pixel. Slot 3, for
    // example, starts at 164 + 60 = 224.
    for (int slot = 1; slot <= 4; ++slot)
        row(QStringLiteral("EditPanel%1").arg(slot), {164 + 30 * (slot - 1), 12, 29, 32}, QString(), 19, true,
            look::Black, true, slotHint);
    row(QStringLiteral("BitBtnQuestion"), {72, 10, 25, 23}, QStringLiteral("?"), 11, true, look::Black, false);
    row(QStringLiteral("BitBtnPanelOh"), {96, 10, 25, 23}, QStringLiteral("!"), 11, true, look::Black, false);
    row(QStringLiteral("BitBtnPanelPoint"), {120, 10, 25, 23}, QStringLiteral("*"), 11, true, look::Black, false);
    row(QStringLiteral("BitBtnDelete"), {72, 34, 73, 23}, QStringLiteral("Очистка"), 11, true, look::Black, false);
    // Three rows of three. Digit 6 has column (6 - 1) % 3 = 2 and row (6 - 1) / 3 = 1, so it sits
    // at x = 72 + 48 = 120 and y = 58 + 22 = 80. The step is one pixel less than the button's
    // size, so neighbours share an edge.
    for (int digit = 1; digit <= 9; ++digit)
        row(QStringLiteral("ButtonPanel%1").arg(digit),
            {72 + 24 * ((digit - 1) % 3), 58 + 22 * ((digit - 1) / 3), 25, 23}, QString::number(digit), 11, false,
            look::Black, false);
    // The marks form one line with a step of 14 pixels. Digit 9 starts at 162 + 112 = 274 and ends
    // at 285, inside the sunken frame that window() expects from 158 to 289.
    for (int digit = 1; digit <= 9; ++digit)
        row(QStringLiteral("LabelPanel%1").arg(digit), {162 + 14 * (digit - 1), 54, 11, 20},
            QString::number(digit), 16, true, look::Navy, false);
    // The only button in the table that is a tab stop, which matches the round that
    // tabVisitsSlotsAndAuto() walks.
    row(QStringLiteral("BitBtnAuto"), {8, 100, 57, 25}, QStringLiteral("Авто"), 11, true, look::Navy, true);
    row(QStringLiteral("BitBtnPanelClose"), {198, 102, 93, 25}, QStringLiteral("Закрыть"), 11, true,
        look::Maroon, false);
}
// clang-format on

void TestPanel::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(bool, tabStop);
    QFETCH(QString, hint);

    // The control is fetched as a plain widget so that one test serves all rows. What the kinds
    // have in common is compared first, and the casts below then choose the checks for a field, a
    // button or a label.
    QWidget *control = PanelControl(name);
    QCOMPARE(control->geometry(), geometry);
    // Qt reports -1 here for a font sized in points, so the comparison also proves that the size
    // was set in pixels and does not follow the screen's resolution.
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->toolTip(), hint);

    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->palette().color(QPalette::Text), colour);
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(look::TextColour(button), colour);
        // Buttons that are no tab stop still take the focus when clicked.
        QVERIFY(button->focusPolicy() & Qt::ClickFocus);
    } else {
        auto *label = qobject_cast<QLabel *>(control);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(look::TextColour(label), colour);
        QVERIFY(look::IsOpaque(label));
        // The marks are plain labels that react to clicks, so the cursor has to say so. Refusing
        // the focus means that a click on a mark leaves the focus where it was.
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // The digit fits its mark box in the substitute face.
        const QFontMetrics metrics(label->font());
        QVERIFY(metrics.horizontalAdvance(text) <= label->width());
        QVERIFY(metrics.height() <= label->height());
        // Labels leave early because NoFocus, checked above, already rules out the tab stop
        // compared below.
        return;
    }
    // The mask yields a flags value, and the conversion to bool makes it comparable with the
    // column.
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), tabStop);
}

// clang-format off
void TestPanel::input_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("before");   // the five fields, as Fields() gives them
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    // Slot 4 already holds a 4, so the row also shows that the number and the slots do not exclude
    // each other's digits.
    QTest::newRow("number takes its fourth character") << "Your" << "123|||| 4" << "4" << "1234|||| 4";
    QTest::newRow("number refuses a fifth") << "Your" << "1234||||" << "5" << "1234||||";
    QTest::newRow("number takes repeats and marks") << "Your" << "||||" << "1?1*" << "1?1*||||";
    // The mark counts as a character: 9, 8, ! and 7 fill the number, and the 6 and 5 that follow
    // are dropped without disturbing it.
    QTest::newRow("number stops at four") << "Your" << "||||" << "98!765" << "98!7||||";
    QTest::newRow("slot 1 from empty") << "1" << "12|||| 9" << "!" << "12| !||| 9";
    QTest::newRow("slot 3 replaced by a digit") << "3" << "|| 5| 5|" << "7" << "|| 5| 7|";
    QTest::newRow("slot 3 replaced by a mark") << "3" << "||| 7|" << "?" << "||| ?|";
    // A slot holds one character, and each new one replaces the last: 9, then 8, then the * that
    // remains.
    QTest::newRow("slot 4 keeps the last") << "4" << "||||" << "98*" << "|||| *";
    QTest::newRow("zero is no input") << "2" << "6|| 5||" << "0" << "6|| 5||";
    // The digits of Arabic and Persian keyboards are the digits they stand
    // for; those of other scripts are no input.
    QTest::newRow("number from Arabic-Indic digits") << "Your" << "||||" << "\u0663\u0669?\u0661" << "39?1||||";
    QTest::newRow("slot 2 from a Persian digit") << "2" << "||||" << "\u06F7" << "|| 7||";
    QTest::newRow("Persian zero is no input") << "1" << "| 4|||" << "\u06F0" << "| 4|||";
    // Devanagari 1, full-width 3 and superscript 2. The number stays at 12 although it has room
    // for two more characters.
    QTest::newRow("other digits are no input") << "Your" << "12||||" << "\u0967\uFF13\u00B2" << "12||||";
}
// clang-format on

void TestPanel::input()
{
    QFETCH(QString, target);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    // The same entry by the keyboard, with the focus on a field or on a
    // button, and by the panel's buttons.
    for (QWidget *receiver : {static_cast<QWidget *>(NumberField()), static_cast<QWidget *>(DigitButton(5))}) {
        // The fields and target are set anew for each receiver, since the round before left its
        // result in the notepad.
        SetFields(before);
        SetTarget(target);
        harness::TypeCharacters(receiver, typed);
        QCOMPARE(Fields(), after);
        // Typing must not move the target. In the rows for a slot the keys are sent to the number
        // field or a digit button and still have to end up in the slot.
        QCOMPARE(PanelTarget(), target);
    }
    SetFields(before);
    SetTarget(target);
    // The same by the buttons: a digit of another keyboard is the button of
    // the digit it stands for, and a character that is no input has none.
    const QString clicked = harness::WesternDigits(typed);
    for (QChar c : clicked)
        if (c != u'0' && c.unicode() < 0x80)
            InputButton(c)->click();
    QCOMPARE(Fields(), after);
}

// clang-format off
void TestPanel::clearing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("receiver");   // the control with the focus
    QTest::addColumn<int>("key");            // 0: a click on the receiver
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("clears");

    const int none = Qt::NoModifier;
    // The rows show two rules. The target is cleared, not the control with the focus, which is why
    // the two often differ. And the focus decides whether a key counts: Delete clears from the
    // fields but not from a digit button or Очистка, while Авто and Закрыть ignore the keys tried
    // on them.
    QTest::newRow("Очистка, number") << "Your" << "BitBtnDelete" << 0 << none << true;
    QTest::newRow("Очистка, slot 2") << "2" << "BitBtnDelete" << 0 << none << true;
    QTest::newRow("Esc on a slot, number") << "Your" << "EditPanel2" << int(Qt::Key_Escape) << none << true;
    QTest::newRow("Backspace on the number field, number")
        << "Your" << "EditPanelYour" << int(Qt::Key_Backspace) << none << true;
    QTest::newRow("Backspace on a digit button, slot 3")
        << "3" << "ButtonPanel4" << int(Qt::Key_Backspace) << none << true;
    QTest::newRow("Esc on ?, slot 4") << "4" << "BitBtnQuestion" << int(Qt::Key_Escape) << none << true;
    QTest::newRow("Esc on Очистка, slot 1") << "1" << "BitBtnDelete" << int(Qt::Key_Escape) << none << true;
    QTest::newRow("Delete on the number field, slot 2")
        << "2" << "EditPanelYour" << int(Qt::Key_Delete) << none << true;
    QTest::newRow("Delete on a slot, number") << "Your" << "EditPanel4" << int(Qt::Key_Delete) << none << true;
    QTest::newRow("Shift+Delete on a slot") << "1" << "EditPanel1" << int(Qt::Key_Delete)
                                            << int(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Delete on a slot") << "3" << "EditPanel2" << int(Qt::Key_Delete)
                                           << int(Qt::ControlModifier) << true;
    QTest::newRow("Delete on a digit button") << "Your" << "ButtonPanel5" << int(Qt::Key_Delete) << none << false;
    QTest::newRow("Delete on Очистка") << "2" << "BitBtnDelete" << int(Qt::Key_Delete) << none << false;
    QTest::newRow("Esc on Авто") << "Your" << "BitBtnAuto" << int(Qt::Key_Escape) << none << false;
    QTest::newRow("Backspace on Закрыть") << "1" << "BitBtnPanelClose" << int(Qt::Key_Backspace) << none << false;
    QTest::newRow("digit on Авто") << "1" << "BitBtnAuto" << int(Qt::Key_7) << none << false;
}
// clang-format on

void TestPanel::clearing()
{
    QFETCH(QString, target);
    QFETCH(QString, receiver);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, clears);

    // No field is empty and each slot holds its own number, so clearing the wrong field, or more
    // than one, shows up in the comparison.
    const QString before = QStringLiteral("12?4| 1| 2| 3| 4");
    SetFields(before);
    SetTarget(target);
    QWidget *control = PanelControl(receiver);
    if (key)
        QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    else
        qobject_cast<QPushButton *>(control)->click();

    // The expected text is derived from the starting one. For target "3" item 3 is emptied, which
    // gives "12?4| 1| 2|| 4"; where nothing is to be cleared, the text stays whole.
    QStringList expected = before.split(u'|');
    if (clears)
        expected[FieldIndex(target)].clear();
    QCOMPARE(Fields(), expected.join(u'|'));
    QCOMPARE(PanelTarget(), target);
}

// clang-format off
void TestPanel::markCycle_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("doubleClick");   // the presses come as one double click
    QTest::addColumn<QColor>("start");
    QTest::addColumn<QColor>("expected");

    // The marks go round in the order navy, grey, lime, red and back to navy. The left, right and
    // middle buttons step in the same direction, so the right one does not go backwards.
    QTest::newRow("left once: grey") << 1 << int(Qt::LeftButton) << 1 << false << look::Navy << look::Grey;
    QTest::newRow("right twice: lime") << 4 << int(Qt::RightButton) << 2 << false << look::Navy << look::Lime;
    QTest::newRow("middle three times: red") << 5 << int(Qt::MiddleButton) << 3 << false << look::Navy << look::Red;
    QTest::newRow("left four times: navy again") << 9 << int(Qt::LeftButton) << 4 << false << look::Navy
                                                 << look::Navy;
    QTest::newRow("red once: navy") << 2 << int(Qt::RightButton) << 1 << false << look::Red << look::Navy;
    // Grey goes to lime with the first press and to red with the second. A double click therefore
    // counts as two presses and not as one.
    QTest::newRow("double click: two steps") << 3 << int(Qt::LeftButton) << 2 << true << look::Grey << look::Red;
    QTest::newRow("right double click from lime") << 7 << int(Qt::RightButton) << 2 << true << look::Lime
                                                  << look::Navy;
}
// clang-format on

void TestPanel::markCycle()
{
    QFETCH(int, digit);
    QFETCH(int, button);
    QFETCH(int, presses);
    QFETCH(bool, doubleClick);
    QFETCH(QColor, start);
    QFETCH(QColor, expected);

    QLabel *mark = MarkLabel(digit);
    SetMark(digit, start);
    // Confirms the starting colour first, so that a failure in setting it up is not mistaken for a
    // wrong step in the cycle.
    QCOMPARE(Mark(digit), start);
    const auto mouse = Qt::MouseButton(button);
    if (doubleClick) {
        // In a real double click the second press arrives as a double-click event. A label that
        // answered only to ordinary presses would take one step here in place of two.
        QTest::mousePress(mark, mouse);
        QTest::mouseRelease(mark, mouse);
        QTest::mouseDClick(mark, mouse);
        QTest::mouseRelease(mark, mouse);
    } else {
        for (int i = 0; i < presses; ++i)
            QTest::mouseClick(mark, mouse);
    }
    QCOMPARE(Mark(digit), expected);
    // A click may change only its own mark. The others still have the navy that each test starts
    // with.
    for (int other = 1; other <= 9; ++other)
        if (other != digit)
            QCOMPARE(Mark(other), look::Navy);
}

// clang-format off
void TestPanel::autoAnswer_data()
{
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("bulls");   // empty: nothing is entered
    QTest::addColumn<QString>("cows");

    // A bull is an equal character in the same place, a cow an equal one in another place. 4186
    // and 6814 share their four digits with none in place, so the answer is 0 and 4.
    QTest::newRow("6814 against 4186") << "4186" << "6814" << "0" << "4";
    QTest::newRow("three characters") << "4186" << "681" << "0" << "3";
    QTest::newRow("marks match nothing") << "4186" << "6?1*" << "0" << "2";
    // Each equal pair counts, even when a digit takes part twice. The 1 of 1234 meets the first 1
    // in place and the second out of place, and its 2 meets two 2s out of place: 1 bull and 3
    // cows.
    QTest::newRow("repeats count each pair") << "1234" << "1122" << "1" << "3";
    QTest::newRow("the number itself") << "5273" << "5273" << "4" << "0";
    // Without a guess or without a number there is nothing to compare, so the click must leave the
    // answer empty and the board as it was.
    QTest::newRow("no guess") << "" << "6814" << "" << "";
    QTest::newRow("no number") << "4186" << "" << "" << "";
}
// clang-format on

void TestPanel::autoAnswer()
{
    QFETCH(QString, guess);
    QFETCH(QString, number);
    QFETCH(QString, bulls);
    QFETCH(QString, cows);

    // The main window waiting for the bulls, with a refusal standing.
    match::State board;
    board.turn = match::Side::Brain;
    board.shownGuess = guess.toStdString();
    board.message = match::Message::SumRefusal;
    board.alert = true;
    // The digits 0 to 4 are open because bulls can only be 0 to 4. The same range is expected
    // below when no answer was entered.
    for (int d = 0; d <= 4; ++d)
        board.digits[static_cast<std::size_t>(d)] = true;
    board.cancel = true;
    harness::Game().match.load(board);
    // The focus starts on Cancel so that its move to OK is visible, and so that it can be seen to
    // stay when nothing is entered.
    CancelButton()->setFocus();
    SetFields(number + QStringLiteral("||||"));
    const QString fields = Fields();

    AutoButton()->click();

    QCOMPARE(BullsLabel()->text(), bulls);
    QCOMPARE(CowsLabel()->text(), cows);
    const bool entered = !bulls.isEmpty();
    // A complete answer closes the whole keypad and opens OK. Otherwise the keys 0 to 4 must still
    // be open, as loaded above.
    for (int d = 0; d <= 9; ++d)
        QCOMPARE(KeypadButton(d)->isEnabled(), !entered && d <= 4);
    QCOMPARE(OkButton()->isEnabled(), entered);
    // The board is asked for its own focus widget because it is not shown in this test. A window
    // remembers which child is to have the focus even while it is not the active one.
    QCOMPARE(harness::Board()->focusWidget(), entered ? OkButton() : CancelButton());
    // Nothing else changes, on either window.
    const QLabel *talker = BoardLabel(QStringLiteral("LabelTalker"));
    QCOMPARE(talker->text(), harness::SumRefusal);
    QVERIFY(look::IsOpaque(talker));
    QVERIFY(CancelButton()->isEnabled());
    QCOMPARE(BrainGuessLabel()->text(), guess);
    QCOMPARE(Board().turn, match::Side::Brain);
    QCOMPARE(Fields(), fields);
}

void TestPanel::autoKeepsFocusOnPanel()
{
    // The board has to be active before the new game starts, since QApplication::focusWidget()
    // reports only the focus of the active window.
    QVERIFY(harness::Activate(harness::Board()));
    harness::Board()->MenuNewClick();
    QCOMPARE(QApplication::focusWidget(), CancelButton());
    const QString guess = BrainGuessLabel()->text();
    SetFields(harness::Other(guess) + QStringLiteral("||||"));

    QVERIFY(harness::Activate(harness::Panel()));
    QTest::mouseClick(AutoButton(), Qt::LeftButton);
    // Two kinds of focus are compared. The keyboard stays with the panel, where the user clicked,
    // while the board merely notes OK as the child to receive the focus when it is next activated.
    QCOMPARE(QApplication::focusWidget(), AutoButton());
    QCOMPARE(harness::Board()->focusWidget(), OkButton());

    // Back on the main window, OK has the focus and Enter confirms.
    QVERIFY(harness::Activate(harness::Board()));
    QCOMPARE(QApplication::focusWidget(), OkButton());
    QTest::keyClick(OkButton(), Qt::Key_Return);
    QCOMPARE(Board().turn, match::Side::Player);
    QVERIFY(BrainHistoryLabel()->text().startsWith(guess));
}

void TestPanel::afterAuto_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK submits") << true;
    QTest::newRow("Cancel clears") << false;
}

// Plays the automatic answer in a real game, with neither window shown. The new game gives the
// Brain the first turn and a guess, the answer is filled in from the panel, and the row decides
// whether it is confirmed or taken back.
void TestPanel::afterAuto()
{
    QFETCH(bool, confirm);

    harness::Board()->MenuNewClick();
    QCOMPARE(Board().turn, match::Side::Brain);
    const QString guess = BrainGuessLabel()->text();
    // Not the guess itself, so that the answer is no win for the Brain.
    const QString number = harness::Other(guess);
    SetFields(number + QStringLiteral("||||"));
    AutoButton()->click();

    // The guess is known only at run time, so the expected bulls and cows are worked out from it
    // and cannot be written into the rows.
    const engine::Answer answer = harness::Score(guess, number);
    QCOMPARE(BullsLabel()->text(), QString::number(answer.bulls));
    QCOMPARE(CowsLabel()->text(), QString::number(answer.cows));

    // Digit keys add nothing to a complete answer.
    harness::Board()->MainKeyPress(u'1');
    QCOMPARE(BullsLabel()->text(), QString::number(answer.bulls));

    if (confirm) {
        OkButton()->click();
        QCOMPARE(Board().turn, match::Side::Player);
        // A guess of 4186 answered with 1 bull and 2 cows would read "4186   1б.2к. ", with the
        // space at the end included in the comparison.
        QCOMPARE(BrainHistoryLabel()->text(),
                 QStringLiteral("%1   %2б.%3к. ").arg(guess).arg(answer.bulls).arg(answer.cows));
        QCOMPARE(BrainGuessLabel()->text(), QString());
    } else {
        // One Cancel takes back both parts of the answer and returns to waiting for the bulls: 0
        // to 4 are open again, OK is closed, the guess still stands and the history has no entry.
        CancelButton()->click();
        QCOMPARE(Board().turn, match::Side::Brain);
        QCOMPARE(BullsLabel()->text(), QString());
        QCOMPARE(CowsLabel()->text(), QString());
        for (int d = 0; d <= 9; ++d)
            QCOMPARE(KeypadButton(d)->isEnabled(), d <= 4);
        QVERIFY(!OkButton()->isEnabled());
        QCOMPARE(BrainHistoryLabel()->text(), QString());
        QCOMPARE(BrainGuessLabel()->text(), guess);
    }
}

void TestPanel::newGameResetsPanel()
{
    // Everything the panel can remember is given a value other than its initial one, so the checks
    // below can tell what a new game resets from what it keeps.
    harness::Panel()->move(123, 45);
    SetFields(QStringLiteral("6814| 1| ?|| *"));
    SetTarget(QStringLiteral("3"));
    SetMark(1, look::Grey);
    SetMark(4, look::Lime);
    SetMark(9, look::Red);

    harness::Board()->MenuNewClick();

    // The slots and the marks are reset, while the player's number, the target and the window's
    // position survive. A hidden panel also stays hidden.
    QCOMPARE(Fields(), QStringLiteral("6814||||"));
    for (int digit = 1; digit <= 9; ++digit)
        QCOMPARE(Mark(digit), look::Navy);
    QCOMPARE(PanelTarget(), QStringLiteral("3"));
    QVERIFY(!harness::Panel()->isVisible());
    QCOMPARE(harness::Panel()->pos(), QPoint(123, 45));
}

void TestPanel::f2Toggles()
{
    QVERIFY(harness::Activate(harness::Board()));
    // The key goes to the widget with the focus, which exists only while one of the program's
    // windows is active. Hence the activation of the board just before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(harness::Panel()->isVisible());
    // The window system activates a window some time after it is shown. Without this wait the
    // second F2 could still go to a control of the board, and the key would not be tried from
    // inside the panel.
    QVERIFY(QTest::qWaitForWindowActive(harness::Panel()));
    // From inside the panel, the same key closes it again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(!harness::Panel()->isVisible());
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestPanel)
#include "test_panel.moc"
