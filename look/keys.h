// Keys as the windows read them: the one character a key press types, and
// Enter pressing the focused push button as Space does.
#pragma once

#include <QChar>

#include <initializer_list>

class QKeyEvent;
class QPushButton;

namespace look {

// The characters that the keys without a printable character of their own
// type, as the windows' key routers take them.
inline constexpr char16_t Escape = 27;
inline constexpr char16_t Backspace = 8;
inline constexpr char16_t Enter = 13; // Return and the keypad's Enter

// The character a key press types, the one input of every key router:
// Escape, Backspace and both Enter keys as the codes above, any other key
// as the single character of its text.  A key held with Ctrl or Alt is a
// command, not a character, and a key whose text is not one character
// types none: both give a null QChar.
QChar TypedChar(const QKeyEvent *key);

// The digit 0 to 9 that a typed character stands for, -1 for any other
// character.  The digits that keyboards type are the game's digits: the
// Western ones and those of Arabic (U+0660 to U+0669) and Persian
// keyboards (U+06F0 to U+06F9), whatever the language the game speaks.
// The digits of other scripts and the full-width digits are no key of the
// game.
constexpr int DigitOf(QChar typed)
{
    const char16_t c = typed.unicode();
    for (const char16_t zero : {u'0', u'\u0660', u'\u06F0'})
        if (c >= zero && c <= zero + 9)
            return c - zero;
    return -1;
}

// Makes Enter and Return press `button` while it has the focus and is
// enabled, as Space does; held with Ctrl or Alt they press nothing.  One
// filter shared by every button does it; a filter installed on the button
// later sees each key before it.
void PressOnEnter(QPushButton *button);

} // namespace look
