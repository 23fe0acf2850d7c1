// What every test program of the windows does first.
#pragma once

#include <QString>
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

} // namespace harness
