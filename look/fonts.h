// The faces the windows are designed in, and how they reach installed fonts.
#pragma once

#include <QFont>
#include <QLocale>

class QLineEdit;

namespace look {

// The design's faces at a character height in pixels.  The faces are mapped
// onto installed fonts of the same metrics by InstallFontSubstitutes().
QFont Sans(int pixels, bool bold = false, bool underline = false); // "MS Sans Serif"
QFont Times(int pixels, bool bold = false);                        // "Times New Roman"
QFont Arial(int pixels, bool bold = false);                        // "Arial"
void InstallFontSubstitutes();
// The language every text is written in from now on, as a code ("ru",
// "ar", "ja", "zh_TW"), which the language's translation sets before any
// text is made; its script chooses the faces.  A language written in
// Arabic letters, which the stand-ins lack, has them drawn by DejaVu Sans,
// tried after the stand-in (its lines keep the design's height).  A
// language written in Chinese characters, kana or Hangul has them drawn in
// a face of its script (README: Languages), and Legible() raises the
// design's smaller sizes for its words; the menus and hints get that face
// too.  Every other language keeps the design's faces and sizes.
void WriteIn(const QString &language);
// `font` as it draws `text`: where the running language is East Asian and
// `text` holds a Chinese character, a kana or a Hangul syllable, in the
// script's face and never smaller than its legible size (at least
// LegibleEastAsian pixels).  Digits and Latin letters keep the
// design's size in every language (a history's "4186 1A2B").
QFont Legible(QFont font, const QString &text);
// `font` for a window's words that are not known here (its menus): raised
// as Legible() raises it wherever the running language is East Asian.
QFont Legible(QFont font);
// The smallest character height at which Chinese characters, kana and
// Hangul stay legible: a character of many strokes (書, 體, 驚) keeps them
// apart in its 12 × 12 pixel square, the size of the smallest screen
// faces the East Asian desktops drew them in (9 points).
inline constexpr int LegibleEastAsian = 12;
// The family a designed face is asked for by: the installed stand-in that
// InstallFontSubstitutes() found, else the designed name itself.
QString Family(const QString &designed);

// A one-line field's face.  The field lays out its text in a face only
// when the face reaches it; that waits for the field's first show (or first
// paint), so that a window not yet on screen sets up no font for it.
void SetFieldFont(QLineEdit *field, const QFont &font);

} // namespace look
