// The faces the windows are designed in, and how they reach installed fonts.
#pragma once

#include <QFont>
#include <QLocale>

class QLineEdit;

namespace look {

// The design's faces at a character height in pixels.  The faces are mapped
// onto installed fonts of the same metrics by InstallFontSubstitutes().
QFont Sans(int pixels, bool bold = false, bool underline = false);   // "MS Sans Serif"
QFont Times(int pixels, bool bold = false);                          // "Times New Roman"
QFont Arial(int pixels, bool bold = false);                          // "Arial"
void InstallFontSubstitutes();
// Gives every face made from now on the installed family that draws the
// letters of `script` which the stand-ins lack (Arabic: DejaVu Sans, whose
// lines keep the design's height), tried after the stand-in;
// a script the stand-ins draw, or none, gives none.  The language's
// translation sets it before any text is made.
void DrawScript(QLocale::Script script);
// The family a designed face is asked for by: the installed stand-in that
// InstallFontSubstitutes() found, else the designed name itself.
QString Family(const QString &designed);

// A one-line field's face.  The field lays out its text in a face only
// when the face reaches it; that waits for the field's first show (or first
// paint), so that a window not yet on screen sets up no font for it.
void SetFieldFont(QLineEdit *field, const QFont &font);

} // namespace look
