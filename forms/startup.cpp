#include "forms/startup.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "forms/about.h"
#include "forms/compromis.h"
#include "forms/example.h"
#include "forms/help.h"
#include "forms/main.h"
#include "forms/over.h"
#include "forms/panel.h"
#include "forms/shell.h"
#include "forms/welcome.h"
#include "forms/win.h"
#include "forms/yourerror.h"
#include "forms/yournumber.h"

namespace Startup {

void InitializeUnits()
{
    Panel::Initialize();
    About::Initialize();
    Example::Initialize();
    Help::Initialize();
    // The welcome unit has no state of its own.
    Over::Initialize();
    Compromis::Initialize();
    Win::Initialize();
    YourError::Initialize();
    YourNumber::Initialize();
    Main::Initialize();
}

void CreateWindows()
{
    FormMain = new TFormMain;
    FormYourNumber = new TFormYourNumber;
    FormYourError = new TFormYourError;
    FormWin = new TFormWin;
    FormCompromis = new TFormCompromis;
    FormOver = new TFormOver;
    FormWelcome = new TFormWelcome;
    FormHelp = new TFormHelp;
    FormExample = new TFormExample;
    FormAbout = new TFormAbout;
    FormPanel = new TFormPanel;
}

namespace {

// While the application connects to the display, the platform's messages
// are held back: if it cannot connect, the player gets one clear line and
// an exit status instead of a page of plugin diagnostics and an abort.
QStringList heldMessages;

void HoldPlatformMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs("verdolin: cannot open a window: no usable graphical display "
                   "(is DISPLAY or WAYLAND_DISPLAY set?)\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages << message;
}

} // namespace

int Run(int argc, char **argv)
{
    InitializeUnits();

    const QtMessageHandler standardHandler = qInstallMessageHandler(HoldPlatformMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(standardHandler);
    for (const QString &message : std::as_const(heldMessages))
        qWarning("%s", qPrintable(message));
    heldMessages.clear();
    SetUpApplication();
    CreateWindows();
    return Start();
}

void SetUpApplication()
{
    // Before any window exists, so that every one is built in the program's
    // own colours and style, whatever the desktop's theme.
    look::PinSystemLook();
    QCoreApplication::setApplicationName(QStringLiteral("Verdolin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("verdolin"));
    QGuiApplication::setWindowIcon(look::AppIcon());
    // Only closing the main window ends the program, whatever else is open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    look::InstallFontSubstitutes();
}

int Start()
{
    // The player's name is asked before any other window appears; the
    // dialog's result does not matter.
    FormWelcome->exec();
    FormMain->show();
    return QApplication::exec();
}

} // namespace Startup
