#include "forms/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "forms/about.h"
#include "forms/example.h"
#include "forms/help.h"
#include "forms/language.h"
#include "forms/main.h"
#include "forms/panel.h"
#include "forms/texts.h"
#include "forms/welcome.h"
#include "look/colours.h"
#include "look/firstshow.h"
#include "look/fonts.h"
#include "look/pictures.h"

namespace Startup {

Windows::Windows(Models &models)
    : m_models(models), m_announcer(models.match)
{
    if (models.match.state().playerName.empty())
        models.match.setPlayerName(Texts::DefaultPlayerName().toStdString());
    m_welcome = std::make_unique<TFormWelcome>(models.match);
}

TFormMain &Windows::Board()
{
    if (!m_board)
        m_board = std::make_unique<TFormMain>(m_models.match, m_models.notepad, m_announcer);
    return *m_board;
}

TFormPanel &Windows::Panel() { return Board().Panel(); }
TFormHelp &Windows::Help() { return Board().Help(); }
TFormExample &Windows::Example() { return Help().Example(); }
TFormAbout &Windows::About() { return Board().About(); }

QList<QWidget *> Windows::All()
{
    QList<QWidget *> windows{&Board(), &Welcome(), &Panel(), &Help(), &Example(), &About()};
    windows << Board().OutcomeDialogs();
    return windows;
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
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},
    {"geometry", true}, {"title", true}, {"icon", true}, {"session", true},
    {"reverse", false}, {"testability", false},
    {"style", true}, {"stylesheet", true}, {"widgetcount", false}, {"qdevel", false}, {"qdebug", false},
    {"qmljsdebugger", true},
    {"display", true}, {"name", true}, {"visual", true}, {"nograb", false}, {"dograb", false},
};

// The built-in languages for --help, each by its own name, as its
// translation gives it.
QString LanguageNames()
{
    QStringList names;
    for (const QString &language : Language::BuiltIn())
        names << Texts::CommandLine::LanguageName(*Language::Translation(language));
    return names.join(QStringLiteral(", "));
}

// An option or an argument as a refusal names it: at most 80 characters,
// a longer one cut with an ellipsis (never inside a character).
QString Named(const QString &typed)
{
    constexpr qsizetype Longest = 80;
    if (typed.size() <= Longest)
        return typed;
    qsizetype kept = Longest - 1;
    if (typed.at(kept - 1).isHighSurrogate())
        --kept;
    return typed.left(kept) + QChar(0x2026);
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
        std::fputs(qPrintable(Said::Help(*translation, LanguageNames())), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fputs(qPrintable(Said::Version(*translation, QStringLiteral(VERDOLIN_VERSION))), stdout);
        return 0;
    }
    return std::nullopt;
}

// The scale factors the windows can be drawn at: Qt takes any number for
// QT_SCALE_FACTOR, and one of 0, below 0, not a number or infinite (or so
// small or large that the windows' sizes no longer fit their integers)
// overflows the window placement or leaves a window that never shows.
constexpr double SmallestScale = 0.1;
constexpr double LargestScale = 10;

// Refuses, before any window or display is needed, a scale factor that Qt
// would take from the environment and the windows cannot be drawn at: one
// line, and the exit status of a bad command line.
std::optional<int> CheckScaleFactor()
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return std::nullopt;
    // Read as Qt reads it; what Qt cannot read as a number it ignores.
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    bool number = false;
    const double factor = value.toDouble(&number);
    if (!number || (std::isfinite(factor) && factor >= SmallestScale && factor <= LargestScale))
        return std::nullopt;
    const auto translation = DesktopTranslation();
    const QString shown = Named(QString::fromLocal8Bit(value));
    std::fprintf(stderr, "%s\n",
                 qPrintable(Texts::CommandLine::BadScale(*translation, shown, SmallestScale, LargestScale)));
    return 2;
}

} // namespace

int Run(int argc, char **argv)
{
    if (const std::optional<int> status = ReadCommandLine(argc, argv))
        return *status;
    if (const std::optional<int> status = CheckScaleFactor())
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
    translators.Install(DesktopLanguage());
}

int Start(Windows &windows)
{
    // Before the welcome dialog's first frame only the dialog is made.  The
    // board and the windows it opens are made just after that frame, while
    // the player types a name, so that every one is ready before the player
    // can reach it; a welcome dialog answered sooner leaves them to be made
    // before the board shows.
    TFormWelcome &welcome = windows.Welcome();
    look::AfterFirstFrame(&welcome, &welcome, [&windows] { windows.Board().Prepare(); });
    // The player's name is asked before any other window appears; the
    // dialog's result does not matter.
    welcome.exec();
    TFormMain &board = windows.Board();
    board.Prepare();
    board.show();
    return QApplication::exec();
}

} // namespace Startup
