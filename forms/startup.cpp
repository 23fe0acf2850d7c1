#include "forms/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QScreen>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "forms/language.h"
#include "forms/main.h"
#include "forms/texts.h"
#include "forms/welcome.h"
#include "look/colours.h"
#include "look/firstshow.h"
#include "look/fonts.h"
#include "look/pictures.h"

namespace Startup {

Windows::Windows(Models &models) : m_models(models), m_announcer(models.match)
{
    if (models.match.state().playerName.empty())
        models.match.setPlayerName(Texts::DefaultPlayerName().toStdString());
    m_welcome = std::make_unique<TFormWelcome>(models.match);
}

TFormMain &Windows::board()
{
    if (!m_board)
        m_board = std::make_unique<TFormMain>(m_models.match, m_models.notepad, m_announcer);
    return *m_board;
}

Windows::~Windows() = default;

namespace {

// The language the windows speak: the desktop's first that the program
// has, Russian where it has none of them.
QString DesktopLanguage()
{
    return Language::Choose(QLocale::system().uiLanguages());
}

// The program's translation into that language, for the lines printed
// before the application object exists, which ask it directly.
std::unique_ptr<QTranslator> DesktopTranslation()
{
    return Language::Translation(DesktopLanguage());
}

// While the application connects to the display, the platform's messages
// are held back: if it cannot connect, the player gets one clear line and
// an exit status instead of a page of plugin diagnostics and an abort.
QStringList heldMessages;

void HoldPlatformMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        // In the language the windows would have spoken.
        const auto translation = DesktopTranslation();
        std::fprintf(stderr, "%s\n", qPrintable(Texts::CommandLine::NoDisplay(*translation)));
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages << message;
}

// The options that Qt itself reads and takes out of the arguments when the
// application object is made (QCoreApplication, QGuiApplication, QApplication
// and the X11 platform), and whether each takes a value.  They pass the
// check below untouched; the name may carry one dash or two.
struct QtOption {
    const char *name;
    bool value;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"session", true},
    {"reverse", false},
    {"testability", false},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"qdevel", false},
    {"qdebug", false},
    {"qmljsdebugger", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

// The scales the windows are drawn at.  Below 1 the fixed layout no
// longer holds its texts: the faces round to whole pixels and outgrow the
// boxes that shrank, and the keypad's digits and the buttons' captions are
// cut away.  At 10 the rules window is 5660 × 3840 pixels, about what the
// largest screens show whole; beyond, the windows only grow past every
// screen, and the pictures drawn for them past hundreds of megabytes.
// Further out lie the values that overflow the windows' sizes or leave a
// window that never shows (0, negative, not a number, infinite).
constexpr double SmallestScale = 1;
constexpr double LargestScale = 10;

// The built-in languages for --help, each by its own name, as its
// translation gives it.
QString LanguageNames()
{
    QStringList names;
    for (const QString &language : Language::BuiltIn())
        names << Texts::CommandLine::LanguageName(*Language::Translation(language));
    return names.join(QStringLiteral(", "));
}

// How many columns of a terminal `c` takes: two for the wide letters of
// East Asian scripts, one for the rest.
int Columns(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
                   || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                   || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD)
               ? 2
               : 1;
}

// `text` with each line wider than a terminal of 80 columns broken after
// the last comma that keeps it within 79: the list of languages grows with
// each one built in, and no translation can break it.
QString BrokenAfterCommas(const QString &text)
{
    constexpr int Width = 79;
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        for (;;) {
            int columns = 0;
            qsizetype cut = -1;
            qsizetype i = 0;
            while (i < line.size()) {
                const bool pair = line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate();
                columns += Columns(pair ? QChar::surrogateToUcs4(line[i], line[i + 1]) : line[i].unicode());
                if (columns > Width)
                    break;
                if (line[i] == u',' && i + 1 < line.size() && line[i + 1] == u' ')
                    cut = i + 1;
                i += pair ? 2 : 1;
            }
            if (i == line.size() || cut < 0)
                break;
            lines << line.left(cut);
            line = line.mid(cut + 1);
        }
        lines << line;
    }
    return lines.join(u'\n');
}

// A character that a terminal would act on rather than show, or that
// would turn the rest of the line around: shown as an escape.
bool Unprintable(char32_t c)
{
    return QChar::category(c) == QChar::Other_Control || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

QString Escaped(char32_t c)
{
    switch (c) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\t':
        return QStringLiteral("\\t");
    default:
        return c < 0x100 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QChar(u'0'))
                         : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QChar(u'0'));
    }
}

// An option, an argument or a value as a refusal names it: on one line,
// with its control characters written as escapes (\n, \x1b), at most 80
// characters, a longer one cut with an ellipsis (never inside a character
// or an escape).
QString Named(const QString &typed)
{
    constexpr qsizetype Longest = 80;
    QStringList pieces;
    qsizetype length = 0;
    for (const char32_t c : typed.toUcs4()) {
        pieces << (Unprintable(c) ? Escaped(c) : QString::fromUcs4(&c, 1));
        length += pieces.constLast().size();
    }
    if (length <= Longest)
        return pieces.join(QString());
    QString kept;
    for (const QString &piece : std::as_const(pieces)) {
        if (kept.size() + piece.size() > Longest - 1)
            break;
        kept += piece;
    }
    return kept + QChar(0x2026);
}

// The program's options and Qt's own, with the command line read into it.
// Returns whether it could be read.
bool Parse(QCommandLineParser &parser, const QStringList &arguments)
{
    // Qt's options are written with one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.value ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    return parser.parse(arguments);
}

QStringList Arguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Reads the command line before any window or display is needed: help and
// the version are printed, and anything but Qt's own options is refused in
// one line.  Returns the exit status when the program is to end there.
std::optional<int> ReadCommandLine(int argc, char **argv)
{
    if (argc <= 1)
        return std::nullopt;
    const QStringList arguments = Arguments(argc, argv);
    QCommandLineParser parser;
    const auto translation = DesktopTranslation();
    namespace Said = Texts::CommandLine;
    QString refused;
    if (!Parse(parser, arguments)) {
        // Qt's own words (the parser's, in English) say what went wrong;
        // the program says it in the player's language.
        const QString error = parser.errorText();
        const QString named = error.section(u'\'', 1, -2);
        if (error.startsWith(QStringLiteral("Missing value")))
            refused = Said::MissingValue(*translation, Named(named));
        else if (error.startsWith(QStringLiteral("Unexpected value")))
            refused = Said::UnexpectedValue(*translation, Named(named));
        else
            refused = Named(error);
        // The first unknown option is named as it was typed, dashes included.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            refused = Said::UnknownOption(*translation, Named(unknown.first()));
        const QStringList typed = arguments.mid(1);
        for (const QString &argument : typed) {
            const QString name = argument.section(u'=', 0, 0);
            if (!unknown.isEmpty()
                && (name == QStringLiteral("-") + unknown.first() || name == QStringLiteral("--") + unknown.first())) {
                refused = Said::UnknownOption(*translation, Named(name));
                break;
            }
        }
    } else if (!parser.positionalArguments().isEmpty()) {
        refused = Said::UnexpectedArgument(*translation, Named(parser.positionalArguments().constFirst()));
    }
    if (!refused.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(Said::Refused(*translation, refused)));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(BrokenAfterCommas(Said::Help(*translation, LanguageNames())) + u'\n'
                              + Said::ScaleHelp(*translation, SmallestScale, LargestScale)),
                   stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fputs(qPrintable(Said::Version(*translation, QStringLiteral(VERDOLIN_VERSION))), stdout);
        return 0;
    }
    return std::nullopt;
}

bool Drawable(double scale)
{
    return std::isfinite(scale) && scale >= SmallestScale && scale <= LargestScale;
}

// A scale as Qt reads it from the environment: a number with a decimal
// point, spaces around it allowed, "nan" and "inf" in any case.  Nothing
// when it is no number, which Qt ignores.
std::optional<double> ReadScale(QStringView text)
{
    bool number = false;
    const double scale = text.trimmed().toDouble(&number);
    return number ? std::optional(scale) : std::nullopt;
}

// Prints the refusal of `variable`, which holds `value`: one line, in the
// desktop's language.  Returns the exit status of a bad command line.
int RefuseScale(const char *variable, const QString &value)
{
    const auto translation = DesktopTranslation();
    std::fprintf(stderr, "%s\n",
                 qPrintable(Texts::CommandLine::BadScale(*translation, QString::fromLatin1(variable), Named(value),
                                                         SmallestScale, LargestScale)));
    return 2;
}

// Refuses, before any window or display is needed, a scale that Qt would
// take from the environment and the windows cannot be drawn at:
// QT_SCALE_FACTOR, and each factor of QT_SCREEN_SCALE_FACTORS, a list
// separated by semicolons of factors in the screens' order or of
// name=factor pairs.
std::optional<int> CheckScaleVariables()
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QString value = qEnvironmentVariable("QT_SCALE_FACTOR");
        if (const std::optional<double> scale = ReadScale(value); scale && !Drawable(*scale))
            return RefuseScale("QT_SCALE_FACTOR", value);
    }
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        const QString value = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
        for (const QStringView factor : QStringView(value).split(u';')) {
            const std::optional<double> scale = ReadScale(factor.mid(factor.lastIndexOf(u'=') + 1));
            if (scale && !Drawable(*scale))
                return RefuseScale("QT_SCREEN_SCALE_FACTORS", value);
        }
    }
    return std::nullopt;
}

// Refuses, once the application is connected to the display, a scale that
// a screen asks for (what Qt makes of the variables above and of the
// screen's own factor) and the windows cannot be drawn at.
std::optional<int> CheckScreenScales()
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        const double scale = screen->devicePixelRatio();
        if (Drawable(scale))
            continue;
        const auto translation = DesktopTranslation();
        std::fprintf(stderr, "%s\n",
                     qPrintable(Texts::CommandLine::BadScreenScale(*translation, scale, SmallestScale, LargestScale)));
        return 2;
    }
    return std::nullopt;
}

// The folders where Qt looks for its platform plugins: those named by
// -platformpluginpath and QT_QPA_PLATFORM_PLUGIN_PATH, and the platforms
// folder of every plugin folder (QT_PLUGIN_PATH, then Qt's own).
QStringList PlatformFolders(const QString &asked)
{
    QStringList folders;
    if (!asked.isEmpty())
        folders << asked;
    const QChar separator = QDir::listSeparator();
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(separator, Qt::SkipEmptyParts);
    QStringList plugins = qEnvironmentVariable("QT_PLUGIN_PATH").split(separator, Qt::SkipEmptyParts);
    plugins << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString &folder : std::as_const(plugins))
        folders << folder + QStringLiteral("/platforms");
    return folders;
}

// The names of the platform plugins in `folders`, as each plugin gives
// them (its file name need not say it: libqwayland-generic.so is wayland),
// read without loading any.
QStringList PlatformNames(const QStringList &folders)
{
    QStringList names;
    for (const QString &folder : folders) {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
            const QJsonObject data = QPluginLoader(file.absoluteFilePath()).metaData();
            if (!data.value(QStringLiteral("IID")).toString().contains(QStringLiteral("QPA.QPlatformIntegration")))
                continue;
            const QJsonArray keys =
                data.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const QJsonValue &key : keys)
                names << key.toString().toLower();
        }
    }
    names.removeDuplicates();
    names.removeAll(QString());
    names.sort();
    return names;
}

// Refuses a platform asked for on the command line (-platform, which
// wins) or in QT_QPA_PLATFORM that Qt has no plugin for, naming the ones
// it has, where Qt would say a page about plugins and abort.  The
// variable may list platforms to try in turn (wayland;xcb), each with its
// own settings after a colon; one that is there is enough.
std::optional<int> CheckPlatform(const QStringList &arguments)
{
    QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString folder;
    if (arguments.size() > 1) {
        QCommandLineParser parser;
        if (Parse(parser, arguments)) {
            if (parser.isSet(QStringLiteral("platform")))
                asked = parser.value(QStringLiteral("platform"));
            folder = parser.value(QStringLiteral("platformpluginpath"));
        }
    }
    QStringList wanted;
    for (const QString &platform : asked.split(u';', Qt::SkipEmptyParts))
        wanted << platform.section(u':', 0, 0).trimmed().toLower();
    wanted.removeAll(QString());
    if (wanted.isEmpty())
        return std::nullopt;
    // Most often the plugin's file carries the name.
    const QStringList folders = PlatformFolders(folder);
    for (const QString &platform : std::as_const(wanted))
        for (const QString &where : folders)
            if (QFileInfo::exists(where + QStringLiteral("/libq") + platform + QStringLiteral(".so")))
                return std::nullopt;
    const QStringList there = PlatformNames(folders);
    for (const QString &platform : std::as_const(wanted))
        if (there.contains(platform))
            return std::nullopt;
    // Without a plugin folder to look in, Qt is left to say what it finds.
    if (there.isEmpty())
        return std::nullopt;
    const auto translation = DesktopTranslation();
    std::fprintf(
        stderr, "%s\n",
        qPrintable(Texts::CommandLine::UnknownPlatform(*translation, Named(asked), there.join(QStringLiteral(", ")))));
    return 1;
}

} // namespace

int Run(int argc, char **argv)
{
    if (const std::optional<int> status = ReadCommandLine(argc, argv))
        return *status;
    if (const std::optional<int> status = CheckScaleVariables())
        return *status;
    if (const std::optional<int> status = CheckPlatform(Arguments(argc, argv)))
        return *status;
    // Read before the application object takes Qt's options out of argv.
    const bool styleAsked = AsksForStyle(argc, argv);
    // Outlives every window that draws it.
    Models models;

    const QtMessageHandler standardHandler = qInstallMessageHandler(HoldPlatformMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(standardHandler);
    for (const QString &message : std::as_const(heldMessages))
        qWarning("%s", qPrintable(message));
    heldMessages.clear();
    if (const std::optional<int> status = CheckScreenScales())
        return *status;
    // Installed into the application while it lives.
    Language::Translators translators;
    SetUpApplication(translators, styleAsked);
    Windows windows(models);
    return Start(windows);
}

bool AsksForStyle(int argc, char **argv)
{
    if (argc <= 1)
        return false;
    QCommandLineParser parser;
    return Parse(parser, Arguments(argc, argv)) && parser.isSet(QStringLiteral("style"));
}

void SetUpApplication(Language::Translators &translators, bool styleAsked)
{
    // Before any window exists, so that every one is built in the program's
    // own colours and style, whatever the desktop's theme.
    look::PinSystemLook(styleAsked);
    QCoreApplication::setApplicationName(QStringLiteral("Verdolin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("verdolin"));
    QGuiApplication::setWindowIcon(look::WindowIcon());
    // Only closing the main window ends the program, whatever else is open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    look::InstallFontSubstitutes();
    // Before any text is made: the desktop's first language the program
    // speaks, Russian where it speaks none of them.
    translators.install(DesktopLanguage());
}

int Start(Windows &windows)
{
    // Before the welcome dialog's first frame only the dialog is made.  The
    // board and the windows it opens are made just after that frame, while
    // the player types a name, so that every one is ready before the player
    // can reach it; a welcome dialog answered sooner leaves them to be made
    // before the board shows.
    TFormWelcome &welcome = windows.welcome();
    look::AfterFirstFrame(&welcome, &welcome, [&windows] { windows.board().prepare(); });
    // The player's name is asked before any other window appears; the
    // dialog's result does not matter.
    welcome.exec();
    TFormMain &board = windows.board();
    board.prepare();
    board.show();
    return QApplication::exec();
}

} // namespace Startup
