// What every test program of the windows does first.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QtGlobal>

#include "forms/startup.h"

namespace harness {

// The offscreen platform the tests run on lacks a few window-manager
// features (raising, size hints) and notes it at every use; those notes
// are not faults of the program, so they are kept out of the test logs.
inline void QuietOffscreenNotes()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
            return;
        next(type, context, message);
    });
}

// The program's windows as start-up creates them, hidden.
inline void CreateProgramWindows()
{
    QuietOffscreenNotes();
    Startup::SetUpApplication();
    Startup::InitializeUnits();
    Startup::CreateWindows();
}

// Shows a window and makes it the active one, as a click on it would.
inline bool Activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    // The offscreen platform keeps a hidden window as its focus window and
    // does not announce it again when the window is shown: activate it on
    // the widget side, as a window manager would.
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
    return QApplication::activeWindow() == window;
}

} // namespace harness
