// Digits typed on the keyboard layouts of Arabic and Persian desktops, on a
// real X server: the layout is set with setxkbmap and the keys are pressed
// by their key codes (tests/desktop_session.py, through XTEST), so that the
// X server's keymap, not the test, makes the characters the game receives.
// Run by x11_session.sh, which starts a private X server and a window
// manager for it.
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>

#include "forms/main.h"
#include "tests/harness.h"

namespace {

QLabel *Label(const char *name)
{
    return harness::Find<QLabel>(harness::Board(), name);
}

// Runs a program to its end while the game's event loop goes on, so that
// the keys it presses reach the windows as they come; says whether it
// ended well.
bool Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return false;
    QDeadlineTimer deadline(30000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(10);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Lets the keys pressed reach the windows until `holds` does, for at most
// ten seconds.
template <typename Condition>
void Await(Condition holds)
{
    (void)QTest::qWaitFor(holds, 10000);
}

bool SetLayout(const QString &layout)
{
    return Run(QStringLiteral("setxkbmap"), layout.split(u' '));
}

// Presses the keys, each named by what it gives on the first level of the
// layout set ("Farsi_5", "ISO_Level3_Shift+3"), by its key code.
bool Press(const QStringList &keys)
{
    const QString script =
        QStringLiteral(
            "import sys; sys.path.insert(0, %1); import desktop_session; desktop_session.press_keys(*sys.argv[1:])")
            .arg(QStringLiteral("'" VERDOLIN_TESTS_SOURCE "'"));
    return Run(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + keys);
}

} // namespace

class TestKeyboards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void board_data();
    void board();
    void panel();
};

void TestKeyboards::initTestCase()
{
    harness::CreateProgramWindows();
    if (!SetLayout(QStringLiteral("us")))
        QSKIP("setxkbmap cannot set a layout on this X server");
}

void TestKeyboards::init()
{
    QVERIFY(harness::FreshBoard());
}

void TestKeyboards::board_data()
{
    QTest::addColumn<QString>("layout"); // setxkbmap's arguments
    QTest::addColumn<QString>("answer"); // the keys that answer the Brain's first guess
    QTest::addColumn<QString>("guess");  // then the keys of the player's guess
    QTest::addColumn<QString>("shown");  // the guess as the board shows it

    // Arabic keyboards: the standard one gives its own digits with AltGr
    // (the right Alt), the one of Eastern Arabic numerals without it.
    const QString altGr = QStringLiteral("ISO_Level3_Shift+");
    QTest::newRow("Arabic, digits with AltGr")
        << "ara" << altGr + "0 " + altGr + "0" << altGr + "9 " + altGr + "1 " + altGr + "8 " + altGr + "2"
        << "9182";
    QTest::newRow("Arabic, Eastern Arabic numerals") << "ara -variant digits"
                                                     << "Arabic_0 Arabic_0"
                                                     << "Arabic_5 Arabic_3 Arabic_7 Arabic_4"
                                                     << "5374";
    QTest::newRow("Persian") << "ir"
                             << "Farsi_0 Farsi_0"
                             << "Farsi_6 Farsi_2 Farsi_9 Farsi_1"
                             << "6291";
    QTest::newRow("Western digits on the same keys") << "us"
                                                     << "0 0"
                                                     << "1 2 3 4"
                                                     << "1234";
}

void TestKeyboards::board()
{
    QFETCH(QString, layout);
    QFETCH(QString, answer);
    QFETCH(QString, guess);
    QFETCH(QString, shown);

    QVERIFY(SetLayout(layout));
    harness::Board()->MenuNewClick();
    QVERIFY(Press(answer.split(u' ')));
    Await([] { return !Label("LabelEditComputer2")->text().isEmpty(); });
    QCOMPARE(Label("LabelEditComputer2")->text(), QStringLiteral("0"));
    QCOMPARE(Label("LabelEditComputer1")->text(), QStringLiteral("0"));
    QVERIFY(Press({QStringLiteral("Return")}));
    // The answer went into the Brain's history: the player's turn.
    Await([] { return !Label("LabelC1")->text().isEmpty(); });
    QVERIFY(!Label("LabelC1")->text().isEmpty());
    QVERIFY(Press(guess.split(u' ')));
    Await([&shown] { return Label("LabelEditHuman")->text().size() == shown.size(); });
    QCOMPARE(Label("LabelEditHuman")->text(), shown);
}

// The panel's number from a Persian keyboard, the focus in its field.
void TestKeyboards::panel()
{
    QVERIFY(SetLayout(QStringLiteral("ir")));
    QVERIFY(harness::Activate(harness::Panel()));
    auto *number = harness::Find<QLineEdit>(harness::Panel(), "EditPanelYour");
    number->setFocus();
    QVERIFY(Press({QStringLiteral("Farsi_4"), QStringLiteral("Farsi_7"), QStringLiteral("Farsi_1")}));
    Await([number] { return number->text().size() == 3; });
    QCOMPARE(number->text(), QStringLiteral("471"));
}

QTEST_MAIN(TestKeyboards)
#include "test_keyboards.moc"
