// A window's fixed controls written down as one table, a row per control,
// and the one function that builds them.  The rows give what a control is
// and where it stands; its text comes from the window's texts by the
// window's and the control's object names, so a table holds no words.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <span>

#include "look/controls.h"
#include "look/pictures.h"

class QWidget;

namespace look {

enum class Kind {
    Label,     // plain text (MakeLabel); its text is the label's
    Button,    // a push button (MakeButton); its text is the caption
    Bevel,     // a sunken frame (Bevel::Frame); its text, if any, the tooltip
    Picture,   // the picture file `picture`; its text, if any, what it shows
    Icon,      // the program's icon at the box's size; its text as a picture's
    Drawn,     // a frame for a picture the window draws itself (SetDrawnPicture)
    SunkenBox, // a sunken box (Bevel::SunkenBox); its text, if any, the tooltip
    Note,      // a read-only one-line field in the row's face and colour, for
               // notes the window writes; its text, if any, the tooltip
    TopLine,   // a bevel of one line along its top (Bevel::TopLine); text as a Bevel's
};

// The design's sans-serif face at a character height in pixels.
struct Face {
    int pixels = 11;
    bool bold = false;
    bool underline = false;
};

struct Control {
    const char *name;      // the object name, by which the text is found too
    QRect box;             // in the parent's coordinates
    Kind kind = Kind::Label;
    Face face = {};
    QColor colour = {};    // the text's; invalid: the parent's window text
    int flags = Fixed;     // LabelFlag; Centred and TopLeft place a picture
    QColor background = {};   // painted while an Opaque label is opaque
    Glyph glyph = Glyph::None;       // a button's
    const char *picture = nullptr;   // a Picture's file
};

// The text of the control `name` of the window `window`: null where the
// window has none for it (a picture nothing describes, a bare frame).
using TextOf = QString (*)(const char *window, const char *name);

// Makes the controls of `table` on `parent`, in the table's order, which
// is the paint order: a later row is drawn over an earlier one.  The
// window reaches the controls it reads later by their names (Find).  A
// label or a button without a text ends the program, naming both.
void Build(QWidget *parent, const char *window, std::span<const Control> table, TextOf text);

// Where a control whose design box is `box` stands on `parent`: the box
// itself in a left-to-right window; in a right-to-left one (a language
// written from right to left, as Qt's translation for it says) its mirror
// image, as far from the parent's right edge as the design puts it from
// the left.  Build places every row through it, and so does every control
// a window places by hand.  The parent has its width already.
QRect Placed(const QWidget *parent, QRect box);

// The same for a box of a group that keeps its own order from left to
// right in either direction (the keypad's digits): the group's box `group`
// is mirrored as a whole, and `box` keeps its place inside it.
QRect PlacedIn(const QWidget *parent, QRect group, QRect box);

} // namespace look
