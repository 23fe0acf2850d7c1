// The program's start and end.
#pragma once

namespace Startup {

// Each window's unit sets its own process-global state, in start-up order.
void InitializeUnits();
// The eleven windows, created hidden, FormMain first.
void CreateWindows();
// The whole run: state, application, windows, welcome, event loop.
int Run(int argc, char **argv);

} // namespace Startup
