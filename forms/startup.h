// The program's start and end.
#pragma once

namespace Startup {

// Each window's unit sets its own process-global state, in start-up order.
void InitializeUnits();
// Whether the command line asks Qt for a widget style (-style NAME).
bool AsksForStyle(int argc, char **argv);
// Titles the application and sets what every window shares: the program's
// own colours and widget style, whatever the desktop's theme and default
// style; a style the player asked for on the command line (`styleAsked`)
// is kept, in the program's colours.
void SetUpApplication(bool styleAsked = false);
// The eleven windows, created hidden, FormMain first.
void CreateWindows();
// The welcome dialog, then the main window and the event loop until the
// main window closes; returns the loop's exit status.
int Start();
// The whole run: state, application, windows, welcome, event loop.
int Run(int argc, char **argv);

} // namespace Startup
