// Small factories for the fixed-position labels, buttons and bevels the
// windows are built of, and the looks of a label that mean something.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QString>

#include "look/pictures.h"

class QLineEdit;

namespace look {

enum LabelFlag {
    Fixed = 0,        // keeps the given size
    AutoSize = 1,     // sizes itself to its text (call Fit() after setText)
    WordWrap = 2,
    Centred = 4,
    RightAligned = 8,
    Opaque = 16,      // paints its background colour
};

// A plain-text label at a client position.  `background` is the colour
// painted while the label is opaque (SetOpaque); invalid = the parent's.
QLabel *MakeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text,
                  const QFont &font, const QColor &color, int flags = Fixed,
                  const QColor &background = QColor());

// Transparent labels let the parent show through; opaque ones fill their
// rectangle with the palette's Window colour.
void SetOpaque(QLabel *label, bool opaque);
bool IsOpaque(const QLabel *label);
// Re-sizes an AutoSize label to its current text, keeping its top-left.
void Fit(QLabel *label);

// A push button with an optional glyph left of the caption.  Enter presses
// it while it has the focus, as Space does.
QPushButton *MakeButton(QWidget *parent, const char *name, QRect geometry, const QString &caption,
                        const QFont &font, const QColor &color, Glyph glyph = Glyph::None);

// Holds a one-line field to `characters` characters as a player sees them
// (an emoji, a letter with its accents, a flag: each one character), where
// Qt's own length limit counts UTF-16 units and cuts a character in two.
// Of what is typed or pasted beyond the limit, as much is kept as fits in
// whole characters; the rest is refused.
void LimitCharacters(QLineEdit *field, int characters);

enum class Bevel { TopLine, Frame, SunkenBox };
QFrame *MakeBevel(QWidget *parent, const char *name, QRect geometry, Bevel shape,
                  const QString &hint = QString());

// The control of `window` with the object name `name`, at any depth: a
// widget, a menu or a menu's action.  For the test programs and the tools,
// which reach controls by their object names: a name the window does not
// hold ends the program at once, naming both, rather than failing later on
// a null pointer.
template <typename T = QWidget>
T *Find(const QObject *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("%s holds no %s named %s", qPrintable(window->objectName()), T::staticMetaObject.className(),
               qPrintable(name));
    return found;
}

template <typename T = QWidget>
T *Find(const QObject *window, const char *name)
{
    return Find<T>(window, QString::fromLatin1(name));
}

} // namespace look
