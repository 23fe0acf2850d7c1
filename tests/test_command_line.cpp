// The program's command line, run as a user at a terminal would, without a
// display: help and the version are printed and end the program with
// status 0, anything but Qt's own options is refused in one line with
// status 2, and Qt's options reach Qt.
#include <QtTest>

#include "tests/harness.h"

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
};

void TestCommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // The first line expected on standard output; empty: no output at all.
    QTest::addColumn<QString>("out");
    // The one line expected on standard error; empty: nothing there.
    QTest::addColumn<QString>("error");

    const QString usage = QStringLiteral("Usage: verdolin [options]");
    const QString version = QStringLiteral("verdolin " VERDOLIN_VERSION);
    const QString noWindow = QStringLiteral(
        "verdolin: cannot open a window: no usable graphical display (is DISPLAY or WAYLAND_DISPLAY set?)");
    const QString unknown = QStringLiteral("verdolin: Unknown option '%1'. Try 'verdolin --help'.");

    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    QTest::newRow("help after Qt options") << QStringList{"-style", "fusion", "-reverse", "--help"} << 0
                                           << usage << QString();
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << 0 << usage << QString();

    QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << 2 << QString()
                                         << unknown.arg(QStringLiteral("--frobnicate"));
    QTest::newRow("unknown option with a value") << QStringList{"--level=9"} << 2 << QString()
                                                 << unknown.arg(QStringLiteral("--level"));
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << QString()
                                          << unknown.arg(QStringLiteral("-x"));
    QTest::newRow("unknown option beside help") << QStringList{"--help", "--frobnicate"} << 2 << QString()
                                                << unknown.arg(QStringLiteral("--frobnicate"));
    QTest::newRow("an argument") << QStringList{"4186"} << 2 << QString()
                                 << QStringLiteral("verdolin: Unexpected argument '4186': the game takes none. "
                                                   "Try 'verdolin --help'.");
    QTest::newRow("Qt option without its value") << QStringList{"-platform"} << 2 << QString()
                                                 << QStringLiteral("verdolin: Missing value after '-platform'. "
                                                                   "Try 'verdolin --help'.");

    // Qt's options pass to Qt, which takes them.  The environment asks for
    // the offscreen platform, so only a -platform option that reaches Qt
    // makes it look for an X display, which it does not find.
    QTest::newRow("-platform") << QStringList{"-platform", "xcb"} << 1 << QString() << noWindow;
    QTest::newRow("--platform") << QStringList{"--platform", "xcb"} << 1 << QString() << noWindow;
    QTest::newRow("-style") << QStringList{"-style", "fusion", "-platform", "xcb"} << 1 << QString() << noWindow;
    QTest::newRow("-style=") << QStringList{"-style=fusion", "-platform", "xcb"} << 1 << QString() << noWindow;
    QTest::newRow("-display") << QStringList{"-platform", "xcb", "-display", ":4242"} << 1 << QString()
                              << noWindow;
    QTest::newRow("a value that looks like an option")
        << QStringList{"-qwindowtitle", "--help", "-platform", "xcb"} << 1 << QString() << noWindow;
    QTest::newRow("-reverse -name -session") << QStringList{"-reverse", "-name", "x", "-session", "s", "-platform", "xcb"}
                                             << 1 << QString() << noWindow;
}

void TestCommandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, error);

    const harness::ProgramRun run =
        harness::RunWithoutDisplay(QStringLiteral(VERDOLIN_BINARY), arguments, QStringLiteral("offscreen"));
    QVERIFY(run.ended);
    QCOMPARE(run.status, status);

    const QStringList outLines = run.out.split(u'\n');
    if (out.isEmpty())
        QCOMPARE(outLines, QStringList{QString()});
    else
        QCOMPARE(outLines.first(), out);
    const QStringList errorLines = run.error.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(errorLines, error.isEmpty() ? QStringList() : QStringList{error});
}

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
