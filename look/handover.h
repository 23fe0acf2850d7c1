// Where the keyboard goes when a window closes.  A player who hears the
// window behind a closing dialog speak (a new game announced as the
// dialog's Yes is pressed) presses the next key at once, often before the
// window manager has moved the keyboard focus, and with a screen reader
// listening every key also waits for the accessibility registry before it
// is handled.  Either way a key could reach the window that had just gone
// and be lost; these hand it to the window that takes over.
#pragma once

class QWidget;

namespace look {

// The window that takes the keys once `going` has closed: the modal dialog
// or the active window other than it, else the window it belongs to (its
// transient parent), else the program's main window; null if none of
// them is on screen.
QWidget *Successor(const QWidget *going);

// Moves the X11 keyboard focus to `window` (on screen) at once, as a
// client that has the focus may do for its own windows, so that the next
// key reaches it whether the window manager has yet moved the focus or not;
// asks the window system to activate it too.  On other platforms only the
// latter.
void HandKeyboardTo(QWidget *window);

// Keys that reach `window` after it has been hidden (pressed into it before
// it closed, or delivered to it while the focus moved on) go on to its
// successor, shortcuts of the successor's actions included.  Call once
// the window's window-system window exists (at its first show).
void PassOnLateKeys(QWidget *window);

} // namespace look
