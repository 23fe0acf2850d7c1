// The windows keep their designed look on every desktop: under a dark
// desktop theme, another default widget style, or a theme that changes while
// the program runs, every named control of every window has the same style,
// font and colours (every role of every colour group) as without any theme,
// and every window, the drop-down menu and the hint are drawn pixel for pixel
// the same.  Each desktop is a separate run of look_probe, compared with a
// run on a desktop without a theme.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString Probe = QStringLiteral(LOOK_PROBE);

// What a probe run left behind.
struct Run {
    QString dir;
    QString look;
    QString desktop;
};

QString ReadText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The first line where two texts differ, both versions, for the failure message.
QString FirstDifference(const QString &expected, const QString &actual)
{
    const QStringList a = expected.split(QLatin1Char('\n'));
    const QStringList b = actual.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString left = a.value(i);
        const QString right = b.value(i);
        if (left != right)
            return QStringLiteral("line %1\n  without a theme: %2\n  with the theme:  %3").arg(i + 1).arg(left, right);
    }
    return QString();
}

qsizetype DifferentPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    qsizetype count = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            count += left.pixel(x, y) != right.pixel(x, y);
    return count;
}

} // namespace

class TestLook : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QProcess m_xserver;
    QString m_display; // ":N" of the private X server, empty without one
    QString m_xserverMissing;
    QString m_sessionBus; // dbus-run-session, empty where it is not installed
    Run m_plain;
    int m_runs = 0;

    // Runs the probe on the offscreen platform with only the given
    // variables of the desktop set; with `sessionBus`, on a session bus of
    // its own, as a desktop runs its programs.
    bool probe(const QStringList &environment, const QStringList &arguments, Run *run, bool sessionBus = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME", "DISPLAY", "WAYLAND_DISPLAY",
              "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "DBUS_SESSION_BUS_ADDRESS"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString &setting : environment)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

        run->dir = m_work.filePath(QString::number(++m_runs));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (sessionBus)
            process.start(m_sessionBus, QStringList{QStringLiteral("--"), Probe, run->dir} + arguments);
        else
            process.start(Probe, QStringList{run->dir} + arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            qWarning("look_probe %s failed:\n%s", qPrintable(arguments.join(QLatin1Char(' '))),
                     process.readAll().constData());
            return false;
        }
        run->look = ReadText(QDir(run->dir).filePath(QStringLiteral("look.txt")));
        run->desktop = ReadText(QDir(run->dir).filePath(QStringLiteral("desktop.txt")));
        return !run->look.isEmpty() && !run->desktop.isEmpty();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY2(probe({}, {}, &m_plain), "the probe runs on a desktop without a theme");

        // The gtk3 platform theme needs an X display for GTK, though the
        // windows themselves are drawn offscreen, and talks to the desktop
        // on the session bus.
        m_sessionBus = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (m_sessionBus.isEmpty()) {
            m_xserverMissing = QStringLiteral("dbus-run-session is not installed (make test installs it)");
            return;
        }
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            m_xserverMissing = QStringLiteral("Xvfb is not installed (make test installs it)");
            return;
        }
        m_xserver.setProcessChannelMode(QProcess::SeparateChannels);
        // -noreset: the server resets whenever its last client leaves, and
        // refuses the next one while it does; one probe follows another here.
        m_xserver.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QByteArray number;
        while (!number.endsWith('\n') && m_xserver.waitForReadyRead(30000))
            number += m_xserver.readAllStandardOutput();
        QVERIFY2(!number.trimmed().isEmpty(), "Xvfb names its display");
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    void cleanupTestCase()
    {
        if (m_xserver.state() != QProcess::NotRunning) {
            m_xserver.terminate();
            m_xserver.waitForFinished(10000);
        }
    }

    // Without a theme the program keeps the style and the colours Qt
    // offers, so that nothing changes where no theme is set.
    void plainDesktopKeepsItsLook()
    {
        const QStringList offered = m_plain.desktop.split(QLatin1Char('\n'));
        const QStringList shown = m_plain.look.split(QLatin1Char('\n'));
        QCOMPARE(offered.value(0), QStringLiteral("style=fusion"));
        QCOMPARE(shown.value(0), QStringLiteral("application style=fusion"));
        // The three colour groups of the application and of the hints.
        QCOMPARE(shown.mid(1, 3), offered.mid(1, 3));
        QCOMPARE(shown.value(4), QStringLiteral("hints"));
        QCOMPARE(shown.mid(5, 3), offered.mid(1, 3));
        QCOMPARE(offered.value(4), QStringLiteral("theme-changes=0"));
    }

    // A style the player asks for on the command line is kept, drawn in the
    // program's own colours; nothing else of the look changes with it.
    void askedStyleKeepsTheProgramsColours()
    {
        Run asked;
        QVERIFY(probe(QStringList(), {QStringLiteral("-style"), QStringLiteral("windows")}, &asked));
        QCOMPARE(asked.desktop.section(QLatin1Char('\n'), 0, 0), QStringLiteral("style=windows"));
        QString expected = m_plain.look;
        expected.replace(QStringLiteral(" style=fusion"), QStringLiteral(" style=windows"));
        QVERIFY2(asked.look == expected, qPrintable(FirstDifference(expected, asked.look)));
    }

    // At every scale the program allows, from 1 to 10, every window is
    // built, shown and drawn whole, offscreen and on an X server: each
    // picture is the window's size at scale 1 times the scale, with the
    // window's texts in it (not one colour).  Above 4 the offscreen
    // platform reports no frame, where the windows once asked an X server
    // they had no connection to.
    void everyAllowedScale_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<bool>("x11");
        for (const char *scale : {"1", "1.25", "2", "4.5", "7", "10"})
            QTest::newRow(qPrintable(QStringLiteral("offscreen at %1").arg(QLatin1String(scale)))) << scale << false;
        for (const char *scale : {"1.5", "4.5", "10"})
            QTest::newRow(qPrintable(QStringLiteral("X11 at %1").arg(QLatin1String(scale)))) << scale << true;
    }

    void everyAllowedScale()
    {
        QFETCH(QString, scale);
        QFETCH(bool, x11);
        QStringList environment{QStringLiteral("QT_SCALE_FACTOR=") + scale};
        if (x11) {
            if (m_display.isEmpty())
                QSKIP(qPrintable(m_xserverMissing));
            environment << QStringLiteral("QT_QPA_PLATFORM=xcb") << QStringLiteral("DISPLAY=") + m_display;
            // On the sanitizer build: libxkbcommon-x11 copies the X server's
            // unterminated names of the keymap's atoms with strndup, which
            // strict string checks take for an overflow (as for the
            // placement test, tests/CMakeLists.txt).
            if (qEnvironmentVariableIsSet("ASAN_OPTIONS"))
                environment << QStringLiteral("ASAN_OPTIONS=") + qEnvironmentVariable("ASAN_OPTIONS")
                                   + QStringLiteral(":strict_string_checks=0");
        }
        Run scaled;
        QVERIFY(probe(environment, {}, &scaled));
        const double factor = scale.toDouble();
        const QStringList pictures = QDir(m_plain.dir).entryList({QStringLiteral("Form*.png")}, QDir::Files);
        QVERIFY(pictures.size() >= 11);
        for (const QString &picture : pictures) {
            const QImage plain(QDir(m_plain.dir).filePath(picture));
            const QImage drawn(QDir(scaled.dir).filePath(picture));
            QVERIFY2(!drawn.isNull(), qPrintable(picture));
            const QSize expected = plain.size() * factor;
            QVERIFY2(std::abs(drawn.width() - expected.width()) <= 1
                         && std::abs(drawn.height() - expected.height()) <= 1,
                     qPrintable(QStringLiteral("%1: %2 x %3").arg(picture).arg(drawn.width()).arg(drawn.height())));
            const QImage pixels = drawn.convertToFormat(QImage::Format_RGB32);
            const QRgb first = pixels.pixel(pixels.width() / 2, pixels.height() / 2);
            bool drawnOn = false;
            for (int y = 0; y < pixels.height() && !drawnOn; y += 3)
                for (int x = 0; x < pixels.width() && !drawnOn; x += 3)
                    drawnOn = pixels.pixel(x, y) != first;
            QVERIFY2(drawnOn, qPrintable(picture));
        }
    }

    void sameLookOnEveryDesktop_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("gtk");
        // What the desktop offers the program, to be sure the run tried it.
        QTest::addColumn<QString>("offeredStyle");
        QTest::addColumn<bool>("offersDark");
        QTest::addColumn<bool>("themeChanges");

        const QStringList gtkDark = {QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3"),
                                     QStringLiteral("GTK_THEME=Adwaita:dark")};
        const QStringList imitate = {QStringLiteral("--imitate-dark-theme")};
        const QStringList change = {QStringLiteral("--change-theme")};
        QTest::newRow("gtk3 theme, dark Adwaita") << gtkDark << QStringList() << true << "fusion" << true << false;
        QTest::newRow("gtk3 theme, dark Adwaita, theme changed while running")
            << gtkDark << change << true << "fusion" << true << true;
        QTest::newRow("dark colours and Windows style set before the windows are built")
            << QStringList() << imitate << false << "windows" << true << false;
        QTest::newRow("dark colours, then a theme change while running")
            << QStringList() << imitate + change << false << "windows" << true << true;
        QTest::newRow("QT_STYLE_OVERRIDE=windows") << QStringList{QStringLiteral("QT_STYLE_OVERRIDE=windows")}
                                                   << QStringList() << false << "windows" << false << false;
    }

    void sameLookOnEveryDesktop()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, gtk);
        QFETCH(QString, offeredStyle);
        QFETCH(bool, offersDark);
        QFETCH(bool, themeChanges);

        if (gtk) {
            if (m_display.isEmpty())
                QSKIP(qPrintable(m_xserverMissing));
            environment << QStringLiteral("DISPLAY=") + m_display;
        }
        Run themed;
        QVERIFY(probe(environment, arguments, &themed, gtk));

        // The desktop really offered its own look.
        const QStringList offered = themed.desktop.split(QLatin1Char('\n'));
        QCOMPARE(offered.value(0), QStringLiteral("style=") + offeredStyle);
        const QRegularExpression window(QStringLiteral("^  Active .* Window=#ff([0-9a-f]{6})/1 "));
        const QRegularExpressionMatch colour = window.match(offered.value(1));
        QVERIFY2(colour.hasMatch(), qPrintable(offered.value(1)));
        QCOMPARE(QColor(QLatin1Char('#') + colour.captured(1)).lightness() < 100, offersDark);
        QVERIFY2(offered.value(4).startsWith(QLatin1String("theme-changes=")), qPrintable(themed.desktop));
        QCOMPARE(offered.value(4).section(QLatin1Char('='), 1).toInt() > 0, themeChanges);

        // Every named control: the same style, font and colours.
        QVERIFY2(themed.look == m_plain.look, qPrintable(FirstDifference(m_plain.look, themed.look)));

        // Every picture: the same pixels.
        const QStringList pictures = QDir(m_plain.dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(QDir(themed.dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name), pictures);
        QVERIFY(pictures.contains(QStringLiteral("FormMain-game.png")));
        QVERIFY(pictures.contains(QStringLiteral("MMenuFile.png")));
        QVERIFY(pictures.contains(QStringLiteral("hint.png")));
        QCOMPARE(pictures.size(), 14);
        for (const QString &picture : pictures) {
            const QImage plain(QDir(m_plain.dir).filePath(picture));
            const QImage shown(QDir(themed.dir).filePath(picture));
            QVERIFY2(!plain.isNull(), qPrintable(picture));
            QVERIFY2(DifferentPixels(plain, shown) == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels differ (-1: the size)")
                                    .arg(picture)
                                    .arg(DifferentPixels(plain, shown))));
        }
    }
};

QTEST_GUILESS_MAIN(TestLook)
#include "test_look.moc"
