// The program's start and end.
#pragma once

namespace Startup {

// Each window's unit sets its own process-global state, in start-up order.
void InitializeUnits();
// Titles the application and sets what every window shares.
void SetUpApplication();
// The eleven windows, created hidden, FormMain first.
void CreateWindows();
// The welcome dialog, then the main window and the event loop until the
// main window closes; returns the loop's exit status.
int Start();
// The whole run: state, application, windows, welcome, event loop.
int Run(int argc, char **argv);

} // namespace Startup
