// The main window as a board: its controls and menu as laid out, the
// highlight painting, texts that must fit their boxes, the menu shortcuts
// from every window, and every way of ending the program.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "forms/about.h"
#include "forms/help.h"
#include "forms/main.h"
#include "forms/panel.h"
#include "forms/startup.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "tests/harness.h"

using harness::StartMessage;

namespace {

// The board's client area, below the menu bar.
QWidget *Client()
{
    // The positions in the test tables and the sample points for PaintedAt are relative to this
    // widget, not to the main window, whose own origin lies above the menu bar.
    return harness::Find(harness::Board(), "Client");
}

// A label of the board.
QLabel *Label(const char *name)
{
    return harness::Find<QLabel>(harness::Board(), name);
}

// The colour at a point of the client area as the window paints it.
QColor PaintedAt(QPoint p)
{
    // The grab renders the widget together with its children, so label backgrounds and text are in
    // the image. The point is used directly as a pixel index, so it equals a widget coordinate
    // only at a device pixel ratio of 1.
    return Client()->grab().toImage().pixelColor(p);
}

} // namespace

// Qt Test runs the private slots in the order declared here. initTestCase runs once, init before
// every test function and again before every data row. A slot whose name ends in _data fills the
// table for the slot of the same name, which reads the current row with QFETCH.
class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void window();
    void controls_data();
    void controls();
    void buttons_data();
    void buttons();
    void menu_data();
    void menu();
    void highlightPaintedOnlyWhenOpaque();
    void textsFitTheirBoxes();
    void longNameCutAtBothEnds();
    void historiesTakeOneLinePerEntry();
    void shortcutsFromEveryWindow();
    void aboutIsModal();
    void endingTheProgram_data();
    void endingTheProgram();
};

void TestBoard::initTestCase()
{
    // The windows are created once and shared by all tests, so each test depends on init to put
    // them back into the starting state.
    harness::CreateProgramWindows();
}

// Every test starts from a world of its own, with the board on the screen
// and active, and the match before its first game.
void TestBoard::init()
{
    // If this check fails, Qt Test skips the test function or row that was about to run, so no
    // test works on a half-prepared board.
    QVERIFY(harness::FreshBoard());
}

void TestBoard::window()
{
    QCOMPARE(harness::Board()->objectName(), QStringLiteral("FormMain"));
    QCOMPARE(harness::Board()->windowTitle(), QStringLiteral("Verdolin"));
    QCOMPARE(harness::Board()->centralWidget(), Client());
    QCOMPARE(Client()->size(), QSize(350, 271));
    // Equal minimum and maximum sizes mean the user cannot resize the window, which lets the
    // tables below state fixed coordinates.
    QCOMPARE(harness::Board()->minimumSize(), harness::Board()->maximumSize());
    QVERIFY(!(harness::Board()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(harness::Board()->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!harness::Board()->windowIcon().isNull());
    QCOMPARE(harness::Board()->font().family(), look::Family(QStringLiteral("MS Sans Serif")));
    QCOMPARE(harness::Board()->font().pixelSize(), 11);
    QCOMPARE(Label("ImageClouds")->geometry(), QRect(-2, -8, 400, 300));
    QCOMPARE(Label("ImageClouds")->pixmap().size(), QSize(400, 300));
    // Before the first game.
    QCOMPARE(harness::Game().match.state().turn, match::Side::None);
    QCOMPARE(Label("LabelTalker")->text(), StartMessage);
    // findChildren searches recursively, so this covers nested labels too. Plain text format keeps
    // characters such as < in a label as they are instead of reading them as markup.
    for (QLabel *label : Client()->findChildren<QLabel *>()) {
        QVERIFY2(!look::IsOpaque(label), qPrintable(label->objectName()));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // With no game running there is no number to enter, so the digit buttons, OK and Cancel must
    // all start disabled.
    for (QPushButton *button : Client()->findChildren<QPushButton *>())
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
}

// clang-format off
void TestBoard::controls_data()
{
    // The column types must match the types that controls() fetches by the same names, and each
    // row must stream its values in this order.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");   // width 0: sized to its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");     // invalid: the window text colour
    QTest::addColumn<QString>("hint");

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString guessHint = QStringLiteral("Сюда вводите вариант числа");
    const QString bullsHint = QStringLiteral("Сюда вводите число быков в варианте Мозга");
    const QString cowsHint = QStringLiteral("Сюда вводите число коров в варианте Мозга");
    // The control's name serves twice: as the row's tag in the test output and as the first
    // column, which is used to find the widget.
    auto row = [](const char *name, QRect r, const QString &text, const QString &face, int px, bool bold,
                  QColor colour, const QString &hint) {
        QTest::newRow(name) << QString::fromLatin1(name) << r << text << face << px << bold << colour << hint;
    };
    row("LabelHuman", {8, 10, 77, 16}, QStringLiteral("Хочу Чаю"), sans, 13, true, look::Navy,
        QStringLiteral("Это ваше имя"));
    row("LabelScore", {112, 8, 57, 21}, QStringLiteral("0 : 0"), QStringLiteral("Times New Roman"), 19, false,
        look::Maroon, QStringLiteral("Счет"));
    // The spaces around the name are part of the expected text, because controls() compares it
    // exactly.
    row("LabelComputer", {192, 10, 150, 16}, QStringLiteral("               Мозг             "), sans, 13,
        true, look::Navy, QString());
    // With width 0 only the position (262, 34) is compared, and the height of 13 is ignored. The
    // real width depends on the font; textsFitTheirBoxes checks that the right edge stays left of
    // that of BevelComputerBig, which is 192 + 151 - 1 = 342.
    row("LabelComputerBC", {262, 34, 0, 13}, QStringLiteral("быков  коров"), sans, 11, false, look::Navy,
        QString());
    row("LabelCompuerNumber", {204, 54, 39, 15}, QStringLiteral("Число :"), sans, 11, false, QColor(), QString());
    row("LabelComputerNumberValue", {246, 54, 0, 13}, QString(), sans, 11, true, look::Black,
        QStringLiteral("Вариант Мозга"));
    // Each of these two labels lies inside a bevel with the same hint: x 284 is within Bevel1,
    // which covers 282 to 294, and x 302 is within Bevel2, which covers 300 to 312. The tooltip is
    // therefore the same over the digit and over its frame.
    row("LabelEditComputer1", {284, 54, 0, 13}, QString(), sans, 11, true, look::Black, bullsHint);
    row("LabelEditComputer2", {302, 54, 0, 13}, QString(), sans, 11, true, look::Black, cowsHint);
    row("LabelC1", {236, 78, 63, 129}, QString(), sans, 11, false, QColor(),
        QStringLiteral("Ваши ответы на варианты Мозга"));
    row("LabelEditHuman", {28, 44, 37, 19}, QString(), QStringLiteral("Arial"), 16, true, look::Black, guessHint);
    row("LabelH1", {16, 72, 63, 134}, QString(), sans, 11, false, QColor(),
        QStringLiteral("Ответы Мозга на ваши варианты"));
    row("LabelTalker", {12, 224, 325, 33}, StartMessage, sans, 13, true, look::Navy, QString());
    // The bevels are frames without text. Their empty face, zero size and invalid colour are only
    // fillers, since controls() returns before it compares those columns.
    row("BevelEditHuman", {22, 40, 49, 25}, QString(), QString(), 0, false, QColor(), guessHint);
    row("Bevel1", {282, 50, 13, 21}, QString(), QString(), 0, false, QColor(), bullsHint);
    row("Bevel2", {300, 50, 13, 21}, QString(), QString(), 0, false, QColor(), cowsHint);
    row("BevelHumanBig", {8, 32, 77, 181}, QString(), QString(), 0, false, QColor(), QString());
    row("BevelComputerBig", {192, 32, 151, 181}, QString(), QString(), 0, false, QColor(), QString());
    row("BevelTalker", {8, 220, 335, 42}, QString(), QString(), 0, false, QColor(), QString());
}
// clang-format on

void TestBoard::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(QString, hint);

    QWidget *control = harness::Find(Client(), name);
    QCOMPARE(control->toolTip(), hint);
    // A label sized to its text has no fixed width to compare, so only its top left corner is
    // checked.
    if (geometry.width() == 0)
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
    auto *label = qobject_cast<QLabel *>(control);
    // QLabel is itself a QFrame, so the label cast has to be tried first. Whatever is not a label
    // must at least be a frame, and it has no text, font or colour to check.
    if (!label) {
        QVERIFY(qobject_cast<QFrame *>(control));
        return;
    }
    QCOMPARE(label->text(), text);
    // The expected face also goes through look::Family, so the test compares with the family the
    // program really uses for that name, not with the literal name.
    QCOMPARE(label->font().family(), look::Family(face));
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(look::TextColour(label),
             colour.isValid() ? colour : harness::Board()->palette().color(QPalette::WindowText));
}

// clang-format off
void TestBoard::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("glyph");

    // The default button text colour is read from the running application's palette, so the digit
    // rows do not depend on one particular desktop theme.
    const QColor plain = QApplication::palette().color(QPalette::ButtonText);
    // The trailing spaces in the captions of OK and Cancel are compared too, so they must stay in
    // step with the window.
    QTest::newRow("OK") << "BitBtnOK" << QRect(94, 32, 89, 31) << QStringLiteral("ОК   ") << true << look::Navy
                        << true;
    QTest::newRow("Cancel") << "BitBtnNo" << QRect(94, 66, 89, 27) << QStringLiteral("Отмена ") << true
                            << look::Maroon << true;
    QTest::newRow("0") << "Button0" << QRect(94, 100, 89, 23) << "0" << false << plain << false;
    for (int d = 1; d <= 9; ++d) {
        // The digits form a 3 by 3 grid with a step of 30 pixels, 1 at the top left. For d = 5 the
        // column is 4 % 3 = 1 and the row is 4 / 3 = 1, giving (124, 154). The third column ends
        // at 154 + 29 = 183, flush with Button0, which ends at 94 + 89 = 183.
        const QRect r(94 + 30 * ((d - 1) % 3), 124 + 30 * ((d - 1) / 3), 29, 29);
        QTest::addRow("%d", d) << QStringLiteral("Button%1").arg(d) << r << QString::number(d) << false << plain
                               << false;
    }
}
// clang-format on

void TestBoard::buttons()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(bool, glyph);

    auto *button = harness::Find<QPushButton>(Client(), name);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->font().family(), look::Family(QStringLiteral("MS Sans Serif")));
    QCOMPARE(button->font().pixelSize(), 11);
    QCOMPARE(button->font().bold(), bold);
    QCOMPARE(look::TextColour(button), colour);
    // Works in both directions: OK and Cancel must have an icon, and the digits must have none.
    QCOMPARE(!button->icon().isNull(), glyph);
    QVERIFY(button->toolTip().isEmpty());
}

void TestBoard::menu_data()
{
    // The menu column holds the title of the drop-down menu that must contain the action, while
    // caption is the text of the action itself.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("hint");

    QTest::newRow("new") << "MenuNew" << QStringLiteral("&Игра") << QStringLiteral("&Новая Игра")
                         << QKeySequence(QStringLiteral("Ctrl+N")) << QStringLiteral("Начать новую игру");
    QTest::newRow("exit") << "MenuExit" << QStringLiteral("&Игра") << QStringLiteral("&Выход")
                          << QKeySequence(QStringLiteral("Ctrl+Q")) << QStringLiteral("Выход из программы");
    QTest::newRow("panel") << "MenuPanel" << QStringLiteral("П&анель") << QStringLiteral("П&анель")
                           << QKeySequence(QStringLiteral("F2"))
                           << QStringLiteral("Вызов панели (для вашего удобства)");
    QTest::newRow("rules") << "MenuHelp" << QStringLiteral("&Помощь") << QStringLiteral("&Описание игры")
                           << QKeySequence(QStringLiteral("F1")) << QStringLiteral("Вызов описания игры");
    QTest::newRow("about") << "MenuAbout" << QStringLiteral("&Помощь") << QStringLiteral("О &программе...")
                           << QKeySequence() << QStringLiteral("Verdolin v1.0");
}

void TestBoard::menu()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, hint);

    auto *action = harness::Find<QAction>(harness::Board(), name);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->statusTip(), hint);
    // The application context is what lets a shortcut work while another window of the program is
    // active, as shortcutsFromEveryWindow relies on. The about entry has no shortcut, so its
    // context does not matter.
    if (!shortcut.isEmpty())
        QCOMPARE(action->shortcutContext(), Qt::ApplicationShortcut);
    // An action can be attached to several objects, not only menus, so the first QMenu among them
    // is taken as its owner. The check that one was found must come before the iterator is
    // dereferenced.
    const QList<QObject *> owners = action->associatedObjects();
    const auto owner = std::find_if(owners.begin(), owners.end(), [](QObject *o) { return qobject_cast<QMenu *>(o); });
    QVERIFY(owner != owners.end());
    QCOMPARE(static_cast<QMenu *>(*owner)->title(), menu);

    // The three drop-down menus in their order, with separators where designed.
    QStringList titles;
    // The menu bar holds one action per drop-down menu, and its text is that menu's title. These
    // checks do not depend on the row and simply repeat for each one.
    for (QAction *top : harness::Board()->menuBar()->actions())
        titles << top->text();
    QCOMPARE(titles, (QStringList{QStringLiteral("&Игра"), QStringLiteral("П&анель"), QStringLiteral("&Помощь")}));
    QVERIFY(harness::Find<QMenu>(harness::Board(), "MMenuFile")->actions().at(1)->isSeparator());
    QVERIFY(harness::Find<QMenu>(harness::Board(), "MMenuHelp")->actions().at(1)->isSeparator());
}

// A name bar or the alert shows its colour only while its label is opaque.
void TestBoard::highlightPaintedOnlyWhenOpaque()
{
    struct Case {
        QLabel *label;
        // Each point lies just inside a corner of its label. For LabelTalker, whose box covers x
        // 12 to 336 and y 224 to 256, (334, 254) is two pixels in from the bottom right.
        QPoint blank; // a point of the label's box with no text on it
        QColor colour;
    };
    const Case cases[] = {
        {Label("LabelComputer"), {194, 12}, look::Lime},
        {Label("LabelHuman"), {9, 24}, look::Lime},
        {Label("LabelTalker"), {334, 254}, look::Red},
    };
    for (const Case &c : cases) {
        // The transparent case comes first to prove that the background at this point does not
        // already have the highlight colour; otherwise the opaque check would pass without any
        // highlight. The last call clears the highlight before the next case.
        look::SetOpaque(c.label, false);
        QVERIFY2(PaintedAt(c.blank) != c.colour, qPrintable(c.label->objectName()));
        look::SetOpaque(c.label, true);
        QCOMPARE(PaintedAt(c.blank), c.colour);
        look::SetOpaque(c.label, false);
    }
}

// The board's boxes have fixed sizes: a font with other metrics must fail here.
void TestBoard::textsFitTheirBoxes()
{
    QLabel *talker = Label("LabelTalker");
    const QString before = talker->text();
    // Every message the board ever shows fits the message line's two lines.
    for (const QString &message : harness::BoardMessages) {
        // The text is set on the label directly, leaving the match untouched. heightForWidth then
        // gives the height the wrapped message needs at the label's fixed width, which must not
        // exceed the height of the box.
        talker->setText(message);
        QVERIFY2(talker->heightForWidth(talker->width()) <= talker->height(), qPrintable(message));
    }
    talker->setText(before);

    // Measures with the label's own font and ignores wrapping, so it suits the labels that must
    // stay on a single line.
    auto fitsOneLine = [](QLabel *label, const QString &text) {
        return QFontMetrics(label->font()).horizontalAdvance(text) <= label->width();
    };
    QVERIFY(fitsOneLine(Label("LabelHuman"), QStringLiteral("Хочу Чаю")));
    QVERIFY(fitsOneLine(Label("LabelScore"), QStringLiteral("99 : 99")));
    QVERIFY(fitsOneLine(Label("LabelCompuerNumber"), Label("LabelCompuerNumber")->text()));
    // Only the bare name is measured here. The padding spaces that the label's text carries are
    // not required to fit.
    QVERIFY(fitsOneLine(Label("LabelComputer"), QStringLiteral("Мозг")));
    QVERIFY(fitsOneLine(Label("LabelEditHuman"), QStringLiteral("8888")));
    // The heads stand over their fields inside the Brain's column.
    QVERIFY(Label("LabelComputerBC")->geometry().right()
            < harness::Find<QFrame>(harness::Board(), "BevelComputerBig")->geometry().right());
}

// A name wider than its box stays centred: both ends are cut off, and
// nothing of it is drawn outside the box.
void TestBoard::longNameCutAtBothEnds()
{
    QLabel *name = Label("LabelHuman");
    match::Match &game = harness::Game().match;
    const std::string before = game.state().playerName;
    // The name is set through the match rather than on the label, so the next line also proves
    // that the board updates the label at once, without the event loop running.
    game.setPlayerName("WWWWWWWW");
    QCOMPARE(name->text(), QStringLiteral("WWWWWWWW"));
    // Guards the test itself: if the text were not wider than the 77 pixel box, nothing would be
    // cut and the column checks below would say nothing about clipping.
    QVERIFY(QFontMetrics(name->font()).horizontalAdvance(name->text()) > name->width());
    QCOMPARE(name->geometry(), QRect(8, 10, 77, 16));
    QVERIFY(name->alignment() & Qt::AlignHCenter);
    const QImage board = Client()->grab().toImage();
    // Looks for a pixel of exactly the text colour in one column, over the label's rows only.
    // Blended pixels at the edges of smoothed glyphs do not count as ink.
    auto inkInColumn = [&](int x) {
        for (int y = name->y(); y < name->y() + name->height(); ++y)
            if (board.pixelColor(x, y) == look::Navy)
                return true;
        return false;
    };
    // With the box at x 8 and 77 wide, columns 8 and 84 are its first and last and must hold ink,
    // while columns 7 and 85 just outside must not. Text aligned to one side would leave the other
    // end uncut, and could leave that edge column empty.
    QVERIFY(inkInColumn(name->x()));
    QVERIFY(inkInColumn(name->x() + name->width() - 1));
    QVERIFY(!inkInColumn(name->x() - 1));
    QVERIFY(!inkInColumn(name->x() + name->width()));
    game.setPlayerName(before);
}

// Each history entry ends in a space and word wrapping must put every entry
// on a line of its own, even the widest one.
void TestBoard::historiesTakeOneLinePerEntry()
{
    const QFontMetrics metrics(Label("LabelC1")->font());
    // The widest digit is found by measuring, because a font need not give all digits the same
    // width. Repeating it four times gives a number at least as wide as any the game can show.
    QChar wide = u'1';
    for (QChar d : QStringLiteral("123456789"))
        if (metrics.horizontalAdvance(d) > metrics.horizontalAdvance(wide))
            wide = d;
    QChar wideCount = u'0';
    for (QChar d : QStringLiteral("01234"))
        if (metrics.horizontalAdvance(d) > metrics.horizontalAdvance(wideCount))
            wideCount = d;
    const QString number(4, wide);
    // The result has the form "0б.0к. ". The space at the end is where the line may break before
    // the next entry.
    const QString score = QString(wideCount) + QStringLiteral("б.") + wideCount + QStringLiteral("к. ");
    for (auto [label, gap] :
         {std::pair{Label("LabelC1"), QStringLiteral("   ")}, std::pair{Label("LabelH1"), QStringLiteral("  ")}}) {
        // The height of a single digit gives the height of one line, measured in the same way as
        // the whole history.
        label->setText(QStringLiteral("8"));
        const int line = label->heightForWidth(label->width());
        QString history;
        for (int entry = 1; entry <= 5; ++entry)
            history += number + gap + score;
        label->setText(history);
        // Equality catches both failures. An entry too wide for the label would break at the gap
        // inside it and add lines, while two entries sharing a line would give fewer than five.
        QCOMPARE(label->heightForWidth(label->width()), 5 * line);
        label->clear();
    }
}

void TestBoard::shortcutsFromEveryWindow()
{
    // F2 from the board opens the panel, F2 from inside the panel closes it.
    QVERIFY(harness::Activate(harness::Board()));
    // One key does both jobs, so the panel's state is checked after each press to show that F2
    // toggles it.
    QTest::keyClick(harness::Board(), Qt::Key_F2);
    QVERIFY(harness::Panel()->isVisible());
    QVERIFY(harness::Activate(harness::Panel()));
    // The key goes to the widget with the focus inside the panel, as real typing would, so a child
    // that swallowed F2 would make the test fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(!harness::Panel()->isVisible());

    // F1 from the panel shows the rules; F1 again leaves that one window.
    QVERIFY(harness::Activate(harness::Panel()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(harness::Help()->isVisible());
    QVERIFY(harness::Activate(harness::Help()));
    QTest::keyClick(harness::Help(), Qt::Key_F1);
    QVERIFY(harness::Help()->isVisible());
    QCOMPARE(QApplication::activeWindow(), harness::Help());

    // Ctrl+N from the rules window starts a game on the board.
    QTest::keyClick(harness::Help(), Qt::Key_N, Qt::ControlModifier);
    // The turn was None after init, so Brain shows that the shortcut reached the match. The four
    // characters in the next check show that the first guess is already on the board.
    QCOMPARE(harness::Game().match.state().turn, match::Side::Brain);
    QCOMPARE(Label("LabelComputerNumberValue")->text().size(), 4);
}

void TestBoard::aboutIsModal()
{
    QVERIFY(harness::Activate(harness::Board()));
    // Both this flag and changesWhileOpen start at values that fail the final checks, so the test
    // cannot pass if the timer's function never runs.
    bool wasModal = false;
    // Counts what the match reports while the window is open.
    struct Counter : match::Match::Listener {
        int changes = 0;
        void matchChanged(match::Change) override { ++changes; }
    } counter;
    int changesWhileOpen = -1;
    // MenuAboutClick does not return until the window closes, so the checks are queued beforehand
    // and run in the window's own event loop. Capturing by reference works because that loop ends
    // before this function's locals go away.
    QTimer::singleShot(0, harness::Board(), [&] {
        wasModal = QApplication::activeModalWidget() == harness::About();
        // The board takes no input meanwhile: Ctrl+N must not reach it.
        harness::Game().match.addListener(&counter);
        // The key is sent to the about window, where an application-wide shortcut could still be
        // picked up. The listener is attached only around this press, so the count covers nothing
        // else.
        QTest::keyClick(harness::About(), Qt::Key_N, Qt::ControlModifier);
        harness::Game().match.removeListener(&counter);
        changesWhileOpen = counter.changes;
        // Escape closes the window and so lets MenuAboutClick return; without it the test would
        // hang here.
        QTest::keyClick(harness::About()->focusWidget(), Qt::Key_Escape);
    });
    harness::Board()->MenuAboutClick();
    QVERIFY(wasModal);
    QCOMPARE(changesWhileOpen, 0);
    QVERIFY(!harness::About()->isVisible());
}

void TestBoard::endingTheProgram_data()
{
    // The word chooses the action in endingTheProgram. A value starting with "panel" also makes
    // the panel the active window, and anything other than "menu" or "close" ends in a Ctrl+Q key
    // press.
    QTest::addColumn<QString>("how");
    QTest::newRow("menu Exit") << "menu";
    QTest::newRow("Ctrl+Q") << "ctrl+q";
    QTest::newRow("close box") << "close";
    QTest::newRow("Ctrl+Q from the panel") << "panel ctrl+q";
}

// Each way of closing the main window ends the event loop with status 0,
// even while the panel and the rules window are open.
void TestBoard::endingTheProgram()
{
    QFETCH(QString, how);
    QVERIFY(harness::Activate(harness::Board()));
    harness::Panel()->show();
    harness::Help()->show();
    // The cast gives both branches of the conditional one common pointer type.
    QVERIFY(harness::Activate(how.startsWith(QStringLiteral("panel")) ? static_cast<QWidget *>(harness::Panel())
                                                                      : harness::Board()));
    // Queued before exec, so it runs once the event loop has started; an exit requested earlier
    // would have no loop to end. The word is captured by copy.
    QTimer::singleShot(0, harness::Board(), [how] {
        if (how == QStringLiteral("menu"))
            harness::Find<QAction>(harness::Board(), "MenuExit")->trigger();
        else if (how == QStringLiteral("close"))
            harness::Board()->close();
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(),
                            Qt::Key_Q, Qt::ControlModifier);
    });
    // Ends a loop that would not end; gone with the test.
    QObject guard;
    // Status 99 cannot be confused with the normal 0, so a program that fails to end is reported
    // as a failure after three seconds. The guard is the timer's context object: when it is
    // destroyed on return, a pending timer is cancelled and cannot end the loop of a later row.
    QTimer::singleShot(3000, &guard, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!harness::Board()->isVisible());
}

// Creates the QApplication and runs the slots. The moc include below is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestBoard)
#include "test_board.moc"
