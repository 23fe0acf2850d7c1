// Small factories for the fixed-position labels, buttons and bevels the
// windows are built of, and the looks of a label that mean something.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QString>

#include "look/pictures.h"

namespace look {

enum LabelFlag {
    Fixed = 0,    // keeps the given size
    AutoSize = 1, // sizes itself to its text (call Fit() after setText)
    WordWrap = 2,
    Centred = 4,
    RightAligned = 8,
    Opaque = 16,   // paints its background colour
    TopLeft = 32,  // a picture of a table (look/table.h): held at its box's top-left
    Link = 64,     // a label of a table: shows the pointing hand, as a link does
    InOrder = 128, // a row of a table in a run of such rows of one kind that keeps
                   // its order from left to right in a right-to-left window (look::Build)
};

// A plain-text label at a client position.  `background` is the colour
// painted while the label is opaque (SetOpaque); invalid = the parent's.
QLabel *MakeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text, const QFont &font,
                  const QColor &colour, int flags = Fixed, const QColor &background = QColor());

// Transparent labels let the parent show through; opaque ones fill their
// rectangle with the palette's Window colour.
void SetOpaque(QLabel *label, bool opaque);
bool IsOpaque(const QLabel *label);
// Re-sizes an AutoSize label to its current text, keeping its top-left (its
// top-right in a right-to-left window, where it was placed mirrored).
void Fit(QLabel *label);

// A push button with an optional glyph left of the caption.  Enter presses
// it while it has the focus, as Space does.
QPushButton *MakeButton(QWidget *parent, const char *name, QRect geometry, const QString &caption, const QFont &font,
                        const QColor &colour, Glyph glyph = Glyph::None);

class NameCheck;

// A one-line field for a name: one line of printable characters, at most
// `characters` of them as a player sees them (an emoji, a letter with its
// accents, a flag: each one character), where Qt's own length limit counts
// UTF-16 units and cuts a character in two.  Of what is typed, pasted or
// dropped, the line breaks and tabs inside it become spaces, other control
// characters go, and as much is kept as fits in whole characters; the
// rest is refused.  Every edit goes through the field's own editing, so
// undo and redo keep working.
class NameField : public QLineEdit
{
public:
    NameField(QWidget *parent, int characters);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Runs `edit`, an edit of Qt's own, then makes the edit that the check
    // kept in place of one it refused.
    template <typename Edit>
    void edited(Edit edit);
    void correct();
    // Pastes `incoming` as far as it fits.
    void pasteText(const QString &incoming);
    // What is typed next is a step of its own for undo.
    void separate();

    NameCheck *m_check;
    const int m_characters;
    bool m_editing = false;
};

enum class Bevel { TopLine, Frame, SunkenBox };
QFrame *MakeBevel(QWidget *parent, const char *name, QRect geometry, Bevel shape, const QString &hint = QString());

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

// A text the player wrote (a name), shown as a run of its own direction:
// in a right-to-left program it stands between the bidi isolates FSI and
// PDI (U+2068, U+2069), so that a Latin name, or one that starts or ends
// with a digit or a mark, keeps its order inside the right-to-left
// window; a left-to-right program shows it as it is.
QString Isolated(const QString &text);

} // namespace look
