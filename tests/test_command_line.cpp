// The program's command line, run as a user at a terminal would, without a
// display: help and the version are printed and end the program with
// status 0, anything but Qt's own options is refused in one short line with
// status 2, and Qt's options reach Qt; all of it in the desktop's language.
// The Russian texts are pinned word for word, another built-in language's
// are what its translation makes of them.
#include <QtTest>

#include <QTranslator>

#include "tests/harness.h"

using namespace Qt::StringLiterals;

namespace {

// The program run as the tests run it, on a desktop in `language`.
harness::ProgramRun RunIn(const QString &language, const QStringList &arguments)
{
    const QByteArray before = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", language.toUtf8());
    harness::ProgramRun run =
        harness::RunWithoutDisplay(QStringLiteral(VERDOLIN_BINARY), arguments, QStringLiteral("offscreen"));
    qputenv("LANGUAGE", before);
    return run;
}

// A command-line text, by its Russian source, as `language` must print it;
// marked where the translation lacks it, so that the comparison fails.
QString Tr(const QString &language, const char *russian)
{
    QTranslator translation;
    if (translation.load(u"verdolin_"_s + language, u":/i18n"_s)) {
        const QString text = translation.translate("CommandLine", russian);
        if (!text.isEmpty())
            return text;
    }
    if (language == u"ru"_s)
        return QString::fromUtf8(russian);
    return u"<untranslated in %1: \"%2\">"_s.arg(language, QString::fromUtf8(russian));
}

const char UsageAndMore[] = "Использование: verdolin [параметры]\n"
                            "Быки и коровы против компьютера: найдите четырёхзначное число компьютера\n"
                            "раньше, чем он найдёт ваше.  Игра говорит на первом из языков рабочего\n"
                            "стола, который знает, а на остальных по-русски (LANGUAGE=en verdolin\n"
                            "запускает её по-английски).\n"
                            "Языки игры: %1.\n"
                            "\n"
                            "Параметры:\n"
                            "  -h, --help     Показать эту справку и выйти.\n"
                            "  -v, --version  Показать версию и лицензию и выйти.\n"
                            "\n"
                            "Стандартные параметры Qt, такие как -platform, -style или -display, тоже\n"
                            "принимаются.  Ни один параметр не меняет игру.\n";
const char ScaleHelp[] = "Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать\n"
                         "QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.\n";
const char Licence[] = "© 2026 команда Verdolin\n"
                       "Лицензия: MIT <https://opensource.org/licenses/MIT>\n"
                       "Это свободная программа: вы можете изменять и распространять её.\n"
                       "Никаких гарантий в той мере, в какой это допускает закон.\n";

// Whether `word` stands in `line` between an opening quote and the closing
// quote that answers it (« », „ “ or „ ”, ‘ ’, “ ”, the Danish » «, the
// Finnish ” ” and the Japanese 「 」), with the no-break spaces of French inside them or not.
bool QuotedIn(const QString &line, const QString &word)
{
    static const QHash<QChar, QString> closing{{u'«', u"»"_s}, {u'„', u"“”"_s}, {u'‘', u"’"_s},  {u'“', u"”"_s},
                                               {u'»', u"«"_s}, {u'”', u"”"_s},  {u'「', u"」"_s}};
    const qsizetype at = line.indexOf(word);
    if (at < 0)
        return false;
    qsizetype before = at - 1, after = at + word.size();
    while (before >= 0 && line.at(before).isSpace())
        --before;
    while (after < line.size() && line.at(after).isSpace())
        ++after;
    return before >= 0 && after < line.size() && closing.value(line.at(before)).contains(line.at(after));
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void unknownPlatform_data();
    void unknownPlatform();
    void longNames_data();
    void longNames();
    void inEveryLanguage_data();
    void inEveryLanguage();
};

// clang-format off
void TestCommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // The first line expected on standard output; empty: no output at all.
    QTest::addColumn<QString>("out");
    // The one line expected on standard error; empty: nothing there.
    QTest::addColumn<QString>("error");

    const QString usage = u"Использование: verdolin [параметры]"_s;
    const QString version = QStringLiteral("verdolin " VERDOLIN_VERSION);
    const QString noWindow = u"verdolin: не удаётся открыть окно: нет графического дисплея "
                             "(заданы ли DISPLAY или WAYLAND_DISPLAY?)"_s;
    const QString refused = u"verdolin: %1 Справка: verdolin --help."_s;
    const QString unknown = refused.arg(u"Неизвестный параметр «%1»."_s);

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
                                 << refused.arg(u"Лишний аргумент «4186»: игра не принимает аргументов."_s);
    // What is named is one line, its control characters written as escapes:
    // nothing reaches the terminal that it would act on.
    const QString argument = refused.arg(u"Лишний аргумент «%1»: игра не принимает аргументов."_s);
    QTest::newRow("an argument holding a line break") << QStringList{"41\n86"} << 2 << QString()
                                                      << argument.arg(u"41\\n86"_s);
    QTest::newRow("an argument holding a terminal's escape") << QStringList{"\x1b[31mred\x1b[0m"} << 2 << QString()
                                                             << argument.arg(u"\\x1b[31mred\\x1b[0m"_s);
    QTest::newRow("an argument holding a tab, a carriage return, a delete")
        << QStringList{"a\tb\rc\x7f"} << 2 << QString() << argument.arg(u"a\\tb\\rc\\x7f"_s);
    QTest::newRow("an argument turning the line around") << QStringList{u"ab\u202Ecd\u2028"_s} << 2 << QString()
                                                         << argument.arg(u"ab\\u202ecd\\u2028"_s);
    QTest::newRow("an unknown option holding a line break") << QStringList{"--fro\nb"} << 2 << QString()
                                                            << unknown.arg(u"--fro\\nb"_s);
    QTest::newRow("Qt option without its value") << QStringList{"-platform"} << 2 << QString()
                                                 << refused.arg(u"Нет значения после «-platform»."_s);
    QTest::newRow("a value to an option that takes none") << QStringList{"--help=3"} << 2 << QString()
                                                          << refused.arg(u"Лишнее значение после «--help»."_s);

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
// clang-format on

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

// An option or an argument that is refused is named in at most 80
// characters, its beginning and an ellipsis, and never by half a
// character; the refusal stays one line.
// A platform that Qt has no plugin for is named, with the ones there are,
// in one line: the display is not to blame.  A list of platforms to try
// (as QT_QPA_PLATFORM takes one) is refused only when none is there.
// clang-format off
void TestCommandLine::unknownPlatform_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");   // QT_QPA_PLATFORM
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("named");      // the platform named, empty: Qt tried the display
    QTest::newRow("-platform bogus") << QStringList{"-platform", "bogus"} << "offscreen" << 1 << "bogus";
    QTest::newRow("--platform=bogus") << QStringList{"--platform=bogus"} << "offscreen" << 1 << "bogus";
    QTest::newRow("QT_QPA_PLATFORM=nonexistent") << QStringList() << "nonexistent" << 1 << "nonexistent";
    QTest::newRow("bogus with settings") << QStringList() << "bogus:size=800x600" << 1 << "bogus:size=800x600";
    QTest::newRow("a list of none there") << QStringList() << "bogus;nonexistent" << 1 << "bogus;nonexistent";
    QTest::newRow("a name holding a line break") << QStringList{"-platform", "x\ncb"} << "offscreen" << 1
                                                 << "x\\ncb";
    QTest::newRow("-platform wins over the variable") << QStringList{"-platform", "xcb"} << "nonexistent" << 1
                                                      << QString();
    QTest::newRow("a list with one there") << QStringList() << "bogus;xcb" << 1 << QString();
    QTest::newRow("in capitals") << QStringList() << "XCB" << 1 << QString();
}
// clang-format on

void TestCommandLine::unknownPlatform()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(QString, named);
    const harness::ProgramRun run = harness::RunWithoutDisplay(QStringLiteral(VERDOLIN_BINARY), arguments, platform);
    QVERIFY(run.ended);
    QCOMPARE(run.status, status);
    const QStringList lines = run.error.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    if (named.isEmpty()) {
        QCOMPARE(lines.first(), u"verdolin: не удаётся открыть окно: нет графического дисплея "
                                "(заданы ли DISPLAY или WAYLAND_DISPLAY?)"_s);
        return;
    }
    const QString start = u"verdolin: нет платформы Qt «%1»; есть платформы: "_s.arg(named);
    QVERIFY2(lines.first().startsWith(start), qPrintable(lines.first()));
    QVERIFY(lines.first().endsWith(u'.'));
    const QStringList there = lines.first().mid(start.size()).chopped(1).split(u", "_s);
    QVERIFY2(there.contains(u"offscreen"_s) && there.contains(u"xcb"_s), qPrintable(lines.first()));
}

// clang-format off
void TestCommandLine::longNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");   // the name's first 79 characters, before the ellipsis
    const QString letters(100000, u'x');
    QTest::newRow("unknown option of 100 000 characters") << u"--"_s + letters << u"--"_s + letters.left(77);
    QTest::newRow("unknown option with a long value") << u"--"_s + letters + u"=1"_s << u"--"_s + letters.left(77);
    QTest::newRow("argument of 100 000 characters") << QString(100000, u'4') << QString(79, u'4');
    QTest::newRow("Cyrillic option") << u"--"_s + QString(500, u'я') << u"--"_s + QString(77, u'я');
    // A character outside the basic plane is two UTF-16 units: the cut
    // falls after a whole one.
    QString faces;
    for (int i = 0; i < 100; ++i)
        faces += QString::fromUcs4(U"\U0001F600", 1);
    QTest::newRow("option of faces") << u"--"_s + faces << u"--"_s + faces.left(76);
    QTest::newRow("80 characters, whole") << u"--"_s + letters.left(78) << QString();
}
// clang-format on

void TestCommandLine::longNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, named);
    const harness::ProgramRun run = RunIn(u"ru"_s, {typed});
    QVERIFY(run.ended);
    QCOMPARE(run.status, 2);
    const QStringList lines = run.error.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    const QString shown = lines.first().section(u'«', 1).section(u'»', 0, 0);
    QVERIFY2(shown.toUcs4().size() <= 80, qPrintable(QString::number(shown.toUcs4().size())));
    QVERIFY(!shown.contains(QChar::ReplacementCharacter));
    if (named.isEmpty())
        QCOMPARE(shown, typed);
    else
        QCOMPARE(shown, named + QChar(0x2026));
}

// In every built-in language: help, the version and the refusals as the
// language's translation has them, and help names every built-in language
// by its own name.
void TestCommandLine::inEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(VERDOLIN_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

void TestCommandLine::inEveryLanguage()
{
    QFETCH(QString, language);
    QStringList names;
    for (const QString &other : QStringLiteral(VERDOLIN_LANGUAGES).split(u','))
        names << Tr(other, "русский");
    const harness::ProgramRun help = RunIn(language, {u"--help"_s});
    QCOMPARE(help.status, 0);
    // Every line fits a terminal of 80 columns: the list of languages is
    // broken after a comma where it would not, so the words are compared
    // line breaks aside.
    for (const QString &line : help.out.split(u'\n'))
        QVERIFY2(line.toUcs4().size() <= 80, qPrintable(line));
    const QString expected =
        Tr(language, UsageAndMore).arg(names.join(u", "_s)) + u'\n' + Tr(language, ScaleHelp).arg(u"1"_s, u"10"_s);
    QCOMPARE(QString(help.out).replace(u'\n', u' '), QString(expected).replace(u'\n', u' '));
    const harness::ProgramRun version = RunIn(language, {u"--version"_s});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QStringLiteral("verdolin " VERDOLIN_VERSION "\n") + Tr(language, Licence));
    const QString refused = u"verdolin: %1 "_s + Tr(language, "Справка: verdolin --help.") + u'\n';
    const harness::ProgramRun unknown = RunIn(language, {u"--frobnicate"_s});
    QCOMPARE(unknown.status, 2);
    QCOMPARE(unknown.error, refused.arg(Tr(language, "Неизвестный параметр «%1».").arg(u"--frobnicate"_s)));
    const harness::ProgramRun argument = RunIn(language, {u"4186"_s});
    QCOMPARE(argument.error,
             refused.arg(Tr(language, "Лишний аргумент «%1»: игра не принимает аргументов.").arg(u"4186"_s)));
    const harness::ProgramRun missing = RunIn(language, {u"-platform"_s});
    QCOMPARE(missing.error, refused.arg(Tr(language, "Нет значения после «%1».").arg(u"-platform"_s)));
    const harness::ProgramRun value = RunIn(language, {u"--version=2"_s});
    QCOMPARE(value.error, refused.arg(Tr(language, "Лишнее значение после «%1».").arg(u"--version"_s)));
    const harness::ProgramRun bogus = RunIn(language, {u"-platform"_s, u"bogus"_s});
    QCOMPARE(bogus.status, 1);
    // The platforms there are differ from one machine to another: they are
    // where the translation puts them.
    const QString noPlatform = Tr(language, "нет платформы Qt «%1»; есть платформы: %2.");
    const QString before = u"verdolin: "_s + noPlatform.section(u"%2"_s, 0, 0).arg(u"bogus"_s);
    const QString after = noPlatform.section(u"%2"_s, 1) + u'\n';
    QVERIFY2(bogus.error.startsWith(before) && bogus.error.endsWith(after), qPrintable(bogus.error));
    const QString platforms = bogus.error.mid(before.size()).chopped(after.size());
    QVERIFY2(platforms.contains(u"xcb"_s), qPrintable(bogus.error));
    // The word refused, in the quotes of the language, opened and closed.
    for (const auto &[run, word] : {std::pair{unknown, u"--frobnicate"_s}, std::pair{argument, u"4186"_s},
                                    std::pair{missing, u"-platform"_s}, std::pair{value, u"--version"_s}})
        QVERIFY2(QuotedIn(run.error, word), qPrintable(run.error));
    const harness::ProgramRun noWindow = RunIn(language, {u"-platform"_s, u"xcb"_s});
    QCOMPARE(noWindow.status, 1);
    QCOMPARE(noWindow.error.split(u'\n', Qt::SkipEmptyParts),
             QStringList{u"verdolin: "_s
                         + Tr(language, "не удаётся открыть окно: нет графического дисплея "
                                        "(заданы ли DISPLAY или WAYLAND_DISPLAY?)")});
}

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
