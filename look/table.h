// A window's fixed controls written down as one table, a row per control,
// and the one function that builds them.  The rows give what a control is
// and where it stands; its text comes from the window's texts by the
// window's and the control's object names, so a table holds no words.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>
#include <span>

#include "look/controls.h"
#include "look/pictures.h"

class QLabel;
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
    Written,   // a label that shows what the window writes on it, empty until
               // then (MakeLabel); its text, if any, the tooltip
};

// The design's typefaces (look/fonts.h).
enum class Typeface { Sans, Times, Arial };

// A face of the design at a character height in pixels.
struct Face {
    int pixels = 11;
    bool bold = false;
    bool underline = false; // the sans-serif face's only
    Typeface typeface = Typeface::Sans;
};

struct Control {
    const char *name; // the object name, by which the text is found too
    QRect box;        // in the parent's coordinates
    Kind kind = Kind::Label;
    Face face = {};
    QColor colour = {};            // the text's; invalid: the parent's window text,
                                   // a button's the parent's button text
    int flags = Fixed;             // LabelFlag, and Told; Centred and TopLeft place a picture
    QColor background = {};        // painted while an Opaque label is opaque
    Glyph glyph = Glyph::None;     // a button's
    const char *picture = nullptr; // a Picture's file
    int told = 0;                  // what a Told label shows, in the window's own terms
};

// The text of the control `name` of the window `window`: null where the
// window has none for it (a picture nothing describes, a bare frame).
using TextOf = QString (*)(const char *window, const char *name);

// Makes the controls of `table` on `parent`, in the table's order, which
// is the paint order: a later row is drawn over an earlier one.  The
// window reaches the controls it reads later by their names (Find).  A
// label or a button without a text ends the program, naming both.
void Build(QWidget *parent, const char *window, std::span<const Control> table, TextOf text);

// A flag of a row beside the LabelFlag ones: a label the window tells its
// announcer of (Build's `tell`).
inline constexpr int Told = 1 << 16;

// What a window does with each of its Told labels as Build makes it,
// before the label shows any text: it tells the screen-reader announcer
// what the label shows (the row's `told`), so that a screen reader meets
// the label's spoken name from the first.
using Tell = std::function<void(QLabel *label, int told)>;

// Build, with `tell` run for each Told label as it is made.
void Build(QWidget *parent, const char *window, std::span<const Control> table, TextOf text, const Tell &tell);

// `row` as a Told label that shows `what`, a value of the window's own
// (what its announcer hears the label as).
template <typename What>
Control Spoken(Control row, What what)
{
    row.flags |= Told;
    row.told = int(what);
    return row;
}

// The row of `table` for the control `name`; nullptr where it has none.
const Control *RowOf(std::span<const Control> table, const QString &name);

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
