/*
 * Turns a table of control rows into child widgets of a window, and answers where a design box
 * stands on a window of either reading direction. Build walks the rows once: for each it works out
 * the placed box, looks up the text, settles font and colour, then hands a changed copy of the row
 * to the maker for its kind. Nothing is kept between calls; the widgets belong to the parent,
 * which needs its final width beforehand, since mirroring is measured from its right edge.
 */
#include "look/table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "look/fonts.h"

namespace look {

namespace {

// Expects a row whose box is already placed, as Build passes it. A Drawn row leaves here as an
// empty label with its name, frame and alignment set.
QLabel *MakePicture(QWidget *parent, const Control &row)
{
    auto *image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(row.name));
    // Shows a picture, never a text taken for markup.
    image->setTextFormat(Qt::PlainText);
    image->setGeometry(row.box);
    // A pixmap that differs in size from its frame is cut evenly on both
    // sides when centred; a picture that fills its frame keeps QLabel's own
    // alignment.
    if (row.flags & Centred)
        image->setAlignment(Qt::AlignCenter);
    else if (row.flags & TopLeft)
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    switch (row.kind) {
    case Kind::Picture:
        SetPicture(image, QString::fromLatin1(row.picture));
        break;
    case Kind::Icon:
        SetIconPicture(image, row.box.size());
        break;
    default:
        break; // the window draws it
    }
    return image;
}

// Build passes the row's text as `hint`, so it becomes the tooltip and the field itself starts
// empty. Without a valid row colour the field keeps its own palette, not the window text colour
// Build works out for labels.
QLineEdit *MakeNote(QWidget *parent, const Control &row, const QFont &font, const QString &hint)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(row.name));
    edit->setGeometry(row.box);
    edit->setReadOnly(true);
    // After the settings above, which measure the field in its face.
    SetFieldFont(edit, font);
    if (!hint.isNull())
        edit->setToolTip(hint);
    if (row.colour.isValid()) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, row.colour);
        edit->setPalette(palette);
    }
    return edit;
}

// Underline reaches only the sans-serif face; a Times or Arial row that sets it is drawn without.
QFont FontOf(const Face &face)
{
    switch (face.typeface) {
    case Typeface::Times:
        return Times(face.pixels, face.bold);
    case Typeface::Arial:
        return Arial(face.pixels, face.bold);
    case Typeface::Sans:
        break;
    }
    return Sans(face.pixels, face.bold, face.underline);
}

// A Told label made without its text: the window tells of it, then it
// shows its text.
void ShowTold(QLabel *label, const Control &row, const QString &words, const Tell &tell)
{
    // `tell` must come before setText, while the label is still empty; Fit comes last because it
    // needs the text in place.
    tell(label, row.told);
    label->setText(words);
    Fit(label);
}

} // namespace

void Build(QWidget *parent, const char *window, std::span<const Control> table, TextOf text, const Tell &tell)
{
    // A run of rows of one kind marked InOrder (a keypad, a row of digits)
    // is mirrored as a whole, each row keeping its place inside the run's
    // box.
    const auto sameRun = [](const Control &one, const Control &other) {
        // Only neighbouring rows are compared, so a row of another kind or without InOrder ends a
        // run.
        return (one.flags & InOrder) && (other.flags & InOrder) && one.kind == other.kind;
    };
    QRect group;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Control &designed = table[i];
        if (i == 0 || !sameRun(designed, table[i - 1]))
            group = QRect();
        // The first row of a run unites the boxes of the whole run, and later rows reuse that
        // group. With a parent 200 wide, boxes 20 wide at x 10 and 40 give a group 50 wide,
        // mirrored to x 140: the boxes land at 140 and 170, still in order, where mirroring each
        // alone would swap them.
        if ((designed.flags & InOrder) && group.isNull())
            for (std::size_t j = i; j < table.size() && sameRun(table[j], designed); ++j)
                group |= table[j].box;
        Control row = designed;
        row.box = group.isNull() ? Placed(parent, designed.box) : PlacedIn(parent, group, designed.box);
        const QString words = text(window, row.name);
        const bool needsText = row.kind == Kind::Label || row.kind == Kind::Button;
        // Only a null text is refused; an empty one that is not null passes.
        if (needsText && words.isNull())
            qFatal("%s has no text for its %s", window, row.name);
        const QFont font = FontOf(row.face);
        const QColor colour =
            row.colour.isValid()
                ? row.colour
                : parent->palette().color(row.kind == Kind::Button ? QPalette::ButtonText : QPalette::WindowText);
        switch (row.kind) {
        case Kind::Label: {
            // With an empty `tell` a Told label is made with its words at once, like an ordinary
            // one.
            const bool told = (row.flags & Told) && tell;
            QLabel *label =
                MakeLabel(parent, row.name, row.box, told ? QString() : words, font, colour, row.flags, row.background);
            if (row.flags & Link)
                label->setCursor(Qt::PointingHandCursor);
            if (told)
                ShowTold(label, row, words, tell);
            break;
        }
        case Kind::Button:
            MakeButton(parent, row.name, row.box, words, font, colour, row.glyph);
            break;
        case Kind::Bevel:
            MakeBevel(parent, row.name, row.box, Bevel::Frame, words);
            break;
        case Kind::SunkenBox:
            MakeBevel(parent, row.name, row.box, Bevel::SunkenBox, words);
            break;
        case Kind::Note:
            MakeNote(parent, row, Legible(font, words), words);
            break;
        case Kind::TopLine:
            MakeBevel(parent, row.name, row.box, Bevel::TopLine, words);
            break;
        case Kind::Picture:
        case Kind::Icon:
        case Kind::Drawn: {
            QLabel *image = MakePicture(parent, row);
            if (!words.isNull())
                image->setAccessibleName(words);
            break;
        }
        case Kind::Written: {
            QLabel *label = MakeLabel(parent, row.name, row.box, QString(), font, colour, row.flags, row.background);
            if ((row.flags & Told) && tell)
                tell(label, row.told);
            if (!words.isNull())
                label->setToolTip(words);
            break;
        }
        }
    }
}

void Build(QWidget *parent, const char *window, std::span<const Control> table, TextOf text)
{
    Build(parent, window, table, text, Tell());
}

// Where names repeat, the first row wins. The pointer leads into the caller's table and is good
// only as long as those rows are.
const Control *RowOf(std::span<const Control> table, const QString &name)
{
    for (const Control &row : table)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

QRect Placed(const QWidget *parent, QRect box)
{
    if (!parent->isRightToLeft())
        return box;
    // On a parent 300 wide, a box at x 10 of width 50 moves to 300 - 10 - 50 = 240, leaving 10 at
    // the right.
    return QRect(parent->width() - box.x() - box.width(), box.y(), box.width(), box.height());
}

// Shifts the box by the distance its group moves, which is zero in a left-to-right window.
QRect PlacedIn(const QWidget *parent, QRect group, QRect box)
{
    return box.translated(Placed(parent, group).topLeft() - group.topLeft());
}

} // namespace look
