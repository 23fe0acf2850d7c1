// The program's own start-up, run to the moment its welcome dialog is on
// the screen: Startup::Run as the program calls it, with a watcher added
// while the application object is made (a Qt pre-routine).  Prints the moments the dialog was
// shown and first painted, how many controls the windows made by then hold and
// which picture files were read by then, then ends.  launch_run starts it
// and turns the moments into durations.
#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <cstdio>

#include "bench/welcome_probe.h"
#include "forms/startup.h"
#include "look/pictures.h"

namespace {

long long MainNs = 0;

// Every QWidget below the program's windows, at any depth.
int CountControls()
{
    int count = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (!window->parentWidget())
            count += int(window->findChildren<QWidget *>().size());
    return count;
}

// The welcome dialog, once it exists.
QWidget *Welcome()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("FormWelcome"))
            return window;
    return nullptr;
}

// The picture files read so far, on one line ("-" for none).
void PrintPicturesRead()
{
    const QStringList read = look::PicturesRead();
    std::printf("pictures %s\n", read.isEmpty() ? "-" : qPrintable(read.join(QLatin1Char(','))));
}

// Runs as the application object is constructed, before any window exists.
void InstallProbe()
{
    auto *probe = new bench::WelcomeProbe(MainNs, Welcome, CountControls, PrintPicturesRead);
    QCoreApplication::instance()->installEventFilter(probe);
}

} // namespace

int main(int argc, char **argv)
{
    MainNs = bench::MonotonicNs();
    qAddPreRoutine(InstallProbe);
    return Startup::Run(argc, argv);
}
