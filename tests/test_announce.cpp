// What a screen reader gets from the program: the spoken names of the
// controls whose text or look is the state, the hidden announcer that never
// shows or takes the focus, and what is announced as a game goes on.  The
// screen-reader side itself (the desktop's accessibility bus) is exercised
// by a11y_game.py; here the same things are checked through Qt's own
// accessibility interfaces, without a desktop.
#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/candidates.h"
#include "forms/announce.h"
#include "forms/help.h"
#include "forms/main.h"
#include "forms/panel.h"
#include "forms/texts.h"
#include "match/match.h"
#include "look/controls.h"
#include "tests/harness.h"


namespace {

using harness::BrainAsks;
using harness::Confirm;
using harness::HumanPrompt;
using harness::SumRefusal;
using harness::WonMessage;

QString Name(QObject *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QString Description(QObject *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Description) : QStringLiteral("<no interface>");
}

// The entries of a history as the board shows it ("4186   0б.4к. ...").
std::vector<match::Entry> Entries(const QString &history)
{
    std::vector<match::Entry> entries;
    static const QRegularExpression entry(QStringLiteral("(\\d+) +(\\d)б\\.(\\d)к\\. "));
    auto it = entry.globalMatch(history);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        entries.push_back({m.captured(1).toStdString(), m.captured(2).toInt(), m.captured(3).toInt()});
    }
    return entries;
}

// The match with one label's state as the row gives it: its text as the
// board would show it, and whether its name is highlighted.
match::State WithLabel(match::State s, const QString &label, const QString &text, bool highlighted)
{
    if (label == QStringLiteral("LabelScore")) {
        const QStringList sides = text.split(u':');
        s.playerWins = sides.at(0).trimmed().toInt();
        s.brainWins = sides.at(1).trimmed().toInt();
    } else if (label == QStringLiteral("LabelComputerNumberValue")) {
        s.shownGuess = text.toStdString();
    } else if (label == QStringLiteral("LabelEditComputer1")) {
        s.bulls = text.isEmpty() ? std::nullopt : std::optional<int>(text.toInt());
    } else if (label == QStringLiteral("LabelEditComputer2")) {
        s.cows = text.isEmpty() ? std::nullopt : std::optional<int>(text.toInt());
    } else if (label == QStringLiteral("LabelEditHuman")) {
        s.guess = text.toStdString();
    } else if (label == QStringLiteral("LabelC1")) {
        s.brainHistory = Entries(text);
    } else if (label == QStringLiteral("LabelH1")) {
        s.playerHistory = Entries(text);
    } else if (label == QStringLiteral("LabelHuman")) {
        s.playerName = text.toStdString();
        s.highlighted = highlighted ? match::Side::Player : match::Side::None;
    } else if (label == QStringLiteral("LabelComputer")) {
        s.highlighted = highlighted ? match::Side::Brain : match::Side::None;
    } else if (label == QStringLiteral("LabelYourNumber")) {
        s.brainGuess.set(engine::DigitsOf(text.toStdString()));
    } else if (label == QStringLiteral("LabelNumber")) {
        s.brainSecret.set(engine::DigitsOf(text.toStdString()));
    } else if (label == QStringLiteral("LabelTalker")) {
        s.message = text == SumRefusal ? match::Message::SumRefusal : match::Message::None;
    }
    return s;
}

// "4186" as a screen reader is given it: digit by digit.
QString Spaced(const std::string &number)
{
    QStringList digits;
    for (char c : number)
        digits << QString(QChar::fromLatin1(c));
    return digits.join(u' ');
}

const match::State &Board()
{
    return harness::Game().match.state();
}

QWidget *TheAnnouncer()
{
    return harness::Find(harness::Board(), "Announcer");
}

// The panel's control named `name`.
template <typename T = QWidget>
T *OnPanel(const QString &name)
{
    return harness::Find<T>(harness::Panel(), name);
}

using harness::Settle;

// Answers the one dialog the flow opens, once its announcement is out, and
// keeps what was announced while it stood open.
class DialogAnswerer : public harness::DialogAnswerer
{
public:
    QStringList heard;

    DialogAnswerer() : m_count(harness::Announcer().count())
    {
        ready = [this](QDialog *) { return harness::Announcer().count() != m_count; };
        seen = [this](QDialog *dialog) {
            heard << dialog->objectName() + QStringLiteral(": ") + harness::Announcer().last();
            m_count = harness::Announcer().count();
        };
    }

private:
    int m_count = 0;
};

} // namespace

class TestAnnounce : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void mainWindowSaysHowToBegin();
    void spokenForms_data();
    void spokenForms();
    void boardNames_data();
    void boardNames();
    void marksSayTheirColour();
    void labelsAreSpokenAsTheyAreTold();
    void controlsWithoutTextAreNamed();
    void announcerIsNeverSeen();
    void gameIsHeard();
    void boardIsHeardBeforeItsDialog_data();
    void boardIsHeardBeforeItsDialog();
};

void TestAnnounce::initTestCase()
{
    harness::SetUpProgram();
}

// Every test starts in a world of its own: a new board, shown and active,
// before its first game, whose announcer speaks of the new match and has
// said what the board's first showing said.  A seed fixed by a case that
// failed half-way goes with the world it was fixed in.
void TestAnnounce::init()
{
    QVERIFY(harness::FreshBoard());
    Settle();
}

// The windows go while the application that shows them still exists.
void TestAnnounce::cleanupTestCase()
{
    harness::EndWorld();
}

// The main window, as it appears, says what its message line says.
void TestAnnounce::mainWindowSaysHowToBegin()
{
    // The board's first showing, in init(), said it.
    QCOMPARE(harness::Announcer().count(), 1);
    QCOMPARE(harness::Announcer().last(), harness::StartMessage);
    // And so does every showing after.
    harness::Board()->hide();
    const int before = harness::Announcer().count();
    harness::Board()->show();
    AWAIT_COMPARE(harness::Announcer().count(), before + 1);
    QCOMPARE(harness::Announcer().last(), harness::StartMessage);
}

// clang-format off
void TestAnnounce::spokenForms_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("spoken");

    // Russian counts: 1 бык, 2 to 4 быка, 0 быков; 1 корова, 2 to 4 коровы, 0 коров.
    QTest::newRow("answer 0 0") << "answer" << "00" << "0 быков, 0 коров";
    QTest::newRow("answer 1 1") << "answer" << "11" << "1 бык, 1 корова";
    QTest::newRow("answer 2 2") << "answer" << "22" << "2 быка, 2 коровы";
    QTest::newRow("answer 3 1") << "answer" << "31" << "3 быка, 1 корова";
    QTest::newRow("answer 1 3") << "answer" << "13" << "1 бык, 3 коровы";
    QTest::newRow("answer 4 0") << "answer" << "40" << "4 быка, 0 коров";
    QTest::newRow("answer 0 4") << "answer" << "04" << "0 быков, 4 коровы";
    // Both history formats: three spaces in the Brain's column, two in the player's.
    QTest::newRow("Brain's column entry") << "entry" << "4186   0б.4к. " << "4 1 8 6: 0 быков, 4 коровы";
    QTest::newRow("player's column entry") << "entry" << "5291  1б.2к. " << "5 2 9 1: 1 бык, 2 коровы";
    QTest::newRow("claim entry") << "entry" << "7319   4б.0к. " << "7 3 1 9: 4 быка, 0 коров";
    QTest::newRow("score at start") << "score" << "0 : 0" << "у вас 0, у Мозга 0";
    QTest::newRow("score, two figures") << "score" << "12 : 3" << "у вас 12, у Мозга 3";
}
// clang-format on

void TestAnnounce::spokenForms()
{
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, spoken);
    QString said;
    if (kind == QStringLiteral("answer")) {
        said = Texts::Spoken::Answer(input.at(0).digitValue(), input.at(1).digitValue());
    } else if (kind == QStringLiteral("entry")) {
        // The entry as the history holds it; the row gives it as the board shows it.
        QCOMPARE(Entries(input).size(), std::size_t(1));
        said = Texts::Spoken::Entry(Entries(input).front());
    } else {
        const QStringList sides = input.split(u':');
        said = Texts::Spoken::Score(sides.at(0).trimmed().toInt(), sides.at(1).trimmed().toInt());
    }
    QCOMPARE(said, spoken);
}

// clang-format off
void TestAnnounce::boardNames_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QString guessHint = QStringLiteral("Сюда вводите вариант числа");
    const QString bullsHint = QStringLiteral("Сюда вводите число быков в варианте Мозга");
    const QString cowsHint = QStringLiteral("Сюда вводите число коров в варианте Мозга");
    QTest::newRow("score") << "LabelScore" << "2 : 5" << false << "Счёт: у вас 2, у Мозга 5" << "Счет";
    QTest::newRow("Brain's guess") << "LabelComputerNumberValue" << "4186" << false
                                   << "Вариант Мозга: 4 1 8 6" << "Вариант Мозга";
    QTest::newRow("no Brain's guess") << "LabelComputerNumberValue" << "" << false << "Вариант Мозга: нет"
                                      << "Вариант Мозга";
    QTest::newRow("bulls") << "LabelEditComputer1" << "3" << false << "Число быков: 3" << bullsHint;
    QTest::newRow("no bulls yet") << "LabelEditComputer1" << "" << false << "Число быков: не введено"
                                  << bullsHint;
    QTest::newRow("cows") << "LabelEditComputer2" << "0" << false << "Число коров: 0" << cowsHint;
    QTest::newRow("guess half keyed") << "LabelEditHuman" << "12" << false << "Ваш вариант: 1 2" << guessHint;
    QTest::newRow("no guess yet") << "LabelEditHuman" << "" << false << "Ваш вариант: пусто" << guessHint;
    QTest::newRow("Brain's column")
        << "LabelC1" << "4186   0б.4к. 5291   1б.2к. " << false
        << "Ваши ответы на варианты Мозга. 4 1 8 6: 0 быков, 4 коровы. 5 2 9 1: 1 бык, 2 коровы."
        << "Ваши ответы на варианты Мозга";
    QTest::newRow("player's column, empty") << "LabelH1" << "" << false
                                            << "Ответы Мозга на ваши варианты. пока пусто."
                                            << "Ответы Мозга на ваши варианты";
    QTest::newRow("player's column")
        << "LabelH1" << "1234  0б.0к. " << false << "Ответы Мозга на ваши варианты. 1 2 3 4: 0 быков, 0 коров."
        << "Ответы Мозга на ваши варианты";
    QTest::newRow("player to move") << "LabelHuman" << "Аня" << true << "Аня, ваш ход" << "Это ваше имя";
    QTest::newRow("player waits") << "LabelHuman" << "Аня" << false << "Аня" << "Это ваше имя";
    QTest::newRow("Brain to move") << "LabelComputer" << "               Мозг             " << true
                                   << "Мозг, ход Мозга" << "";
    QTest::newRow("Brain waits") << "LabelComputer" << "               Мозг             " << false << "Мозг"
                                 << "";
    // The numbers of the two dialogs that show one, digit by digit.
    QTest::newRow("number the Brain found") << "FormYourNumber/LabelYourNumber" << "4186" << false << "4 1 8 6"
                                            << "";
    QTest::newRow("Brain's number") << "FormOver/LabelNumber" << "3915" << false << "Число Мозга: 3 9 1 5" << "";
    // The message line is read as it stands.
    QTest::newRow("message line") << "LabelTalker" << SumRefusal << false << SumRefusal << "";
}
// clang-format on

void TestAnnounce::boardNames()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(bool, highlighted);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QWidget *window = harness::Board();
    if (label.contains(u'/')) {
        window = harness::Window(label.section(u'/', 0, 0));
        label = label.section(u'/', 1);
    }
    QVERIFY(window);
    auto *control = harness::Find<QLabel>(window, label);
    match::Match &game = harness::Game().match;
    const match::State saved = game.state();
    game.load(WithLabel(saved, label, text, highlighted));
    // The board shows what the name says (the dialogs' numbers are put in
    // as the dialogs open).
    if (window == harness::Board()) {
        QCOMPARE(control->text(), text);
        QCOMPARE(look::IsOpaque(control), highlighted);
    }
    QCOMPARE(Name(control), name);
    QCOMPARE(Description(control), description);
    // The state stays the text: the label's own accessible name stays
    // empty, so each new text still reaches the screen reader as a change.
    QVERIFY(control->accessibleName().isEmpty());
    game.load(saved);
}

// A label is spoken by what its window tells the announcer it shows, not by
// its name: one told of after a screen reader had already asked for it
// (its text set while listening) is spoken too, and a label that only has
// a spoken label's name is read as its text.
void TestAnnounce::labelsAreSpokenAsTheyAreTold()
{
    QWidget window;
    window.setObjectName(QStringLiteral("FormMain"));
    auto *told = new QLabel(QStringLiteral("1 : 0"), &window);
    told->setObjectName(QStringLiteral("AnyName"));
    QCOMPARE(Name(told), QStringLiteral("1 : 0"));
    harness::Announcer().tell(told, Announce::Shows::Score);
    QCOMPARE(Name(told), Texts::Spoken::ScoreName(Board()));
    QCOMPARE(Announce::NameOf(told), Texts::Spoken::ScoreName(Board()));

    auto *namesake = new QLabel(QStringLiteral("1 : 0"), &window);
    namesake->setObjectName(QStringLiteral("LabelScore"));
    QCOMPARE(Name(namesake), QStringLiteral("1 : 0"));
    QVERIFY(Announce::NameOf(namesake).isEmpty());
}

void TestAnnounce::marksSayTheirColour()
{
    // One press after another: navy, grey, lime, red and navy again.
    const QStringList colours{QStringLiteral("синяя"), QStringLiteral("серая"), QStringLiteral("зелёная"),
                              QStringLiteral("красная"), QStringLiteral("синяя")};
    for (int digit : {1, 5, 9}) {
        auto *mark = OnPanel<QLabel>(QStringLiteral("LabelPanel%1").arg(digit));
        for (const QString &colour : colours) {
            QCOMPARE(Name(mark), QStringLiteral("Цифра %1, %2").arg(digit).arg(colour));
            harness::Panel()->LabelPanelMouseDown(digit);
        }
        // The rules window has paragraph labels of the same names; they read as their text.
    }
    harness::Game().notepad.reset();
    QCOMPARE(Name(OnPanel<QLabel>(QStringLiteral("LabelPanel3"))), QStringLiteral("Цифра 3, синяя"));
    auto *paragraph = harness::Find<QLabel>(harness::Help(), "LabelPanel1");
    QCOMPARE(Name(paragraph), paragraph->text());
}

void TestAnnounce::controlsWithoutTextAreNamed()
{
    QCOMPARE(Name(OnPanel<QLineEdit>(QStringLiteral("EditPanelYour"))), QStringLiteral("Ваше число"));
    for (int slot = 1; slot <= 4; ++slot)
        QCOMPARE(Name(OnPanel<QLineEdit>(QStringLiteral("EditPanel%1").arg(slot))),
                 QStringLiteral("Поле %1").arg(slot));
    QCOMPARE(Name(OnPanel<QPushButton>(QStringLiteral("BitBtnQuestion"))), QStringLiteral("Вопросительный знак"));
    QCOMPARE(Name(OnPanel<QPushButton>(QStringLiteral("BitBtnPanelOh"))), QStringLiteral("Восклицательный знак"));
    QCOMPARE(Name(OnPanel<QPushButton>(QStringLiteral("BitBtnPanelPoint"))), QStringLiteral("Звёздочка"));
    // Hints stay tooltips and descriptions.
    auto *slot2 = OnPanel<QLineEdit>(QStringLiteral("EditPanel2"));
    QCOMPARE(slot2->toolTip(), QStringLiteral("Сюда вы можете поместить одну цифру"));
    QCOMPARE(Description(slot2), QStringLiteral("Сюда вы можете поместить одну цифру"));
    // Every picture of the rules page says what it shows.
    for (const char *picture : {"ImageIcon", "ImageRules", "ImageHelpMain", "ImageHelpPanel"}) {
        auto *image = harness::Find<QLabel>(harness::Help(), picture);
        QVERIFY2(Name(image).size() > 10, qPrintable(Name(image)));
    }
}

void TestAnnounce::announcerIsNeverSeen()
{
    QWidget *announcer = TheAnnouncer();
    QVERIFY(announcer);
    QVERIFY(harness::Board()->isVisible());
    QVERIFY(!announcer->isVisible());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QVERIFY(!iface->state().focusable);
    // The board's tab stops are what they were, in their order.
    QStringList stops;
    QWidget *const ok = harness::Find<QPushButton>(harness::Board(), "BitBtnOK");
    QWidget *w = ok;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            stops << w->objectName();
        w = w->nextInFocusChain();
    } while (w != ok);
    QCOMPARE(stops, QStringList({"BitBtnOK", "BitBtnNo", "Button0", "Button1", "Button2", "Button3", "Button4",
                                 "Button5", "Button6", "Button7", "Button8", "Button9"}));
    // A whole announcement later it is still hidden and the focus is where it was.
    harness::Board()->MenuNewClick();
    Settle();
    QVERIFY(!announcer->isVisible());
    QCOMPARE(harness::Board()->focusWidget(), harness::Find(harness::Board(), "BitBtnNo"));
}

void TestAnnounce::gameIsHeard()
{
    harness::Game().random.setFixedSeed(20261216);
    const int start = harness::Announcer().count();
    harness::Board()->MenuNewClick();
    Settle();
    // One announcement per event, whose move it is first.
    QCOMPARE(harness::Announcer().count(), start + 1);
    QCOMPARE(harness::Announcer().last(),
             QStringLiteral("Ход Мозга. Вариант Мозга: %1. %2").arg(Spaced(Board().brainGuess.text), BrainAsks));
    const QString asks = QStringLiteral("Вариант Мозга: %1. %2").arg(Spaced(Board().brainGuess.text), BrainAsks);

    struct Step {
        QString action; // digits keyed, "ok" or "cancel"
        QString heard;  // empty: nothing announced
    };
    const QList<Step> answer{
        {QStringLiteral("3"), QStringLiteral("3 быка.")},
        {QStringLiteral("2"), QStringLiteral("3 быка, 2 коровы. ") + Confirm},
        {QStringLiteral("ok"), SumRefusal},
        {QStringLiteral("7"), QString()}, // not an answer key: nothing happens, nothing is said
        {QStringLiteral("1"), QStringLiteral("1 бык.")},
        {QStringLiteral("cancel"), asks},
        {QStringLiteral("0"), QStringLiteral("0 быков.")},
        {QStringLiteral("0"), QStringLiteral("0 быков, 0 коров. ") + Confirm},
    };
    for (const Step &step : answer) {
        const int before = harness::Announcer().count();
        if (step.action == QStringLiteral("ok"))
            harness::Board()->BitBtnOKClick();
        else if (step.action == QStringLiteral("cancel"))
            harness::Board()->BitBtnNoClick();
        else
            harness::Board()->MainKeyPress(step.action.at(0));
        Settle();
        QCOMPARE(harness::Announcer().count(), before + (step.heard.isEmpty() ? 0 : 1));
        if (!step.heard.isEmpty())
            QCOMPARE(harness::Announcer().last(), step.heard);
    }

    // 0 bulls and 0 cows always leaves candidates: the player's move.
    harness::Board()->BitBtnOKClick();
    Settle();
    QCOMPARE(harness::Announcer().last(), QStringLiteral("Ваш ход. ") + HumanPrompt);

    // The player hits the Brain's number and wins.
    const std::string secret = Board().brainSecret.text;
    for (char c : secret) {
        harness::Board()->MainKeyPress(QChar::fromLatin1(c));
        Settle();
    }
    QCOMPARE(harness::Announcer().last(), QStringLiteral("Ваш вариант: %1.").arg(Spaced(secret)));
    DialogAnswerer answerer;
    const int beforeWin = harness::Announcer().count();
    harness::Board()->BitBtnOKClick();
    Settle();
    // The outcome while its dialog stood open, then the next game: one
    // announcement each.
    QCOMPARE(answerer.heard,
             QStringList{QStringLiteral("FormWin: Ответ Мозга: %1: 4 быка, 0 коров. %2 Счёт: у вас 1, у Мозга 0.")
                             .arg(Spaced(secret), WonMessage)});
    QCOMPARE(harness::Announcer().count(), beforeWin + 2);
    // The new game's first guess is drawn twice before the board is seen
    // again; the one heard is the one on the board.
    QCOMPARE(harness::Announcer().last(),
             QStringLiteral("Ход Мозга. Вариант Мозга: %1. %2")
                 .arg(Spaced(harness::Find<QLabel>(harness::Board(), "LabelComputerNumberValue")->text().toStdString()),
                      BrainAsks));
}

namespace {

// The announcements and the dialogs shown, in the order they came: an
// announcement is noted at the first event after it was made, a dialog once
// it is shown (its ShowToParent comes after the window is on screen and a
// screen reader has been told).
class ShownOrder : public QObject
{
public:
    QStringList order;

    ShownOrder() : m_count(harness::Announcer().count()) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (harness::Announcer().count() != m_count) {
            m_count = harness::Announcer().count();
            order << QStringLiteral("heard: ") + harness::Announcer().last();
        }
        if (event->type() == QEvent::ShowToParent && qobject_cast<QDialog *>(watched))
            order << QStringLiteral("dialog: ") + watched->objectName();
        return false;
    }

private:
    int m_count;
};

} // namespace

// clang-format off
void TestAnnounce::boardIsHeardBeforeItsDialog_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("the Brain found the number")
        << QStringLiteral("found")
        << QStringList{QStringLiteral("heard: ") + harness::FoundMessage, QStringLiteral("dialog: FormYourNumber")};
    // %1: the Brain's answer to the player's guess, which comes first.
    QTest::newRow("the player won")
        << QStringLiteral("won")
        << QStringList{QStringLiteral("heard: %1 ") + WonMessage + QStringLiteral(" Счёт: у вас 1, у Мозга 0."),
                       QStringLiteral("dialog: FormWin")};
    QTest::newRow("the Brain won")
        << QStringLiteral("lost")
        << QStringList{QStringLiteral("heard: %1 ") + harness::LostMessage + QStringLiteral(" Счёт: у вас 0, у Мозга 1."),
                       QStringLiteral("dialog: FormOver")};
    QTest::newRow("a draw")
        << QStringLiteral("draw")
        << QStringList{QStringLiteral("heard: %1 ") + harness::DrawMessage, QStringLiteral("dialog: FormCompromis")};
    QTest::newRow("contradictory answers")
        << QStringLiteral("contradiction")
        << QStringList{QStringLiteral("heard: ") + harness::ErrorMessage,
                       QStringLiteral("dialog: FormYourError")};
}
// clang-format on

// The news on the board that leads to a dialog is heard before the dialog
// opens over it, whatever the dialog's own event loop does first.
void TestAnnounce::boardIsHeardBeforeItsDialog()
{
    QFETCH(QString, outcome);
    QFETCH(QStringList, order);
    harness::Board()->MenuNewClick();
    Settle();

    // The match one OK away from the outcome, the score at 0 : 0.
    match::State s = Board();
    s.playerWins = 0;
    s.brainWins = 0;
    s.digits = {};
    s.ok = true;
    if (outcome == QStringLiteral("found")) {
        s.bulls = 4;
        s.cows = 0;
    } else if (outcome == QStringLiteral("contradiction")) {
        // No number has three digits in place and the fourth elsewhere.
        s.bulls = 3;
        s.cows = 1;
    } else {
        s.turn = match::Side::Player;
        s.lastChance = outcome != QStringLiteral("won");
        s.shownGuess.clear();
        s.highlighted = match::Side::Player;
        s.guess = outcome == QStringLiteral("lost")
                      ? harness::Other(QString::fromStdString(s.brainSecret.text)).toStdString()
                      : s.brainSecret.text;
        s.message = match::Message::PlayerGuesses;
        const engine::Answer a = engine::ScoreText(s.guess, s.brainSecret.text);
        // Only the board's news has a place for it; the dialog's line has none.
        order[0] = order[0].arg(
            QStringLiteral("Ответ Мозга: %1: %2.").arg(Spaced(s.guess), Texts::Spoken::Answer(a.bulls, a.cows)));
    }
    harness::Game().match.load(s);
    Settle();

    QStringList shown;
    {
        ShownOrder recorder;
        DialogAnswerer answerer;
        harness::Board()->BitBtnOKClick();
        Settle();
        shown = recorder.order.mid(0, 2);
    }
    QCOMPARE(shown, order);
}

QTEST_MAIN(TestAnnounce)
#include "test_announce.moc"
