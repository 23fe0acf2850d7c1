// Every fixed window's table of its controls (look/table.h), by the
// window's object name: what the windows are built from, and what the
// checks and tools read of them.  Each table is written down in its
// window's unit, in paint order.
#pragma once

#include <QString>

#include <span>

#include "look/table.h"

namespace Tables {

std::span<const look::Control> Board();   // forms/main.cpp, the client area's
std::span<const look::Control> Welcome(); // forms/welcome.cpp, the name field aside
std::span<const look::Control> Panel();   // forms/panel.cpp
std::span<const look::Control> Help();    // forms/help.cpp, the rules' page
std::span<const look::Control> Example(); // forms/example.cpp
std::span<const look::Control> About();   // forms/about.cpp
// An outcome dialog's, from its row of the outcome table
// (forms/outcome.cpp); empty for a name that is none of them.
std::span<const look::Control> Outcome(const QString &window);

// The table of the window `window` ("FormAbout", "FormWin"); empty for a
// name that is no fixed window.
std::span<const look::Control> Of(const QString &window);

} // namespace Tables
