#include "forms/startup.h"

#include <QApplication>
#include <QGuiApplication>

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

int Run(int argc, char **argv)
{
    InitializeUnits();

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Verdolin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("verdolin"));
    QGuiApplication::setWindowIcon(look::AppIcon());
    // Only closing the main window ends the program, whatever else is open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    look::InstallFontSubstitutes();

    CreateWindows();

    FormWelcome->exec();

    FormMain->show();
    return QApplication::exec();
}

} // namespace Startup
