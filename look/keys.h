// Keys as the windows read them: the one character a key press types, and
// Enter pressing the focused push button as Space does.
#pragma once

#include <QChar>

class QKeyEvent;
class QPushButton;

namespace look {

// The characters that the keys without a printable character of their own
// type, as the windows' key routers take them.
inline constexpr char16_t Escape = 27;
inline constexpr char16_t Backspace = 8;
inline constexpr char16_t Enter = 13;   // Return and the keypad's Enter

// The character a key press types, the one input of every key router:
// Escape, Backspace and both Enter keys as the codes above, any other key
// as the single character of its text.  A key held with Ctrl or Alt is a
// command, not a character, and a key whose text is not one character
// types none: both give a null QChar.
QChar TypedChar(const QKeyEvent *key);

// The digit 0 to 9 that a typed character stands for, -1 for any other
// character: the digits of other scripts and the full-width digits are no
// key of the game.
constexpr int DigitOf(QChar typed)
{
    return typed >= u'0' && typed <= u'9' ? typed.unicode() - u'0' : -1;
}

// Makes Enter and Return press `button` while it has the focus and is
// enabled, as Space does; held with Ctrl or Alt they press nothing.  One
// filter shared by every button does it; a filter installed on the button
// later sees each key before it.
void PressOnEnter(QPushButton *button);

} // namespace look
