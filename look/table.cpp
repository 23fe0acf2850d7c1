#include "look/table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "look/fonts.h"

namespace look {

namespace {

QLabel *makePicture(QWidget *parent, const Control &row)
{
    auto *image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(row.name));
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
        break;   // the window draws it
    }
    return image;
}

QLineEdit *makeNote(QWidget *parent, const Control &row, const QFont &font, const QString &hint)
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

} // namespace

void Build(QWidget *parent, const char *window, std::span<const Control> table, TextOf text)
{
    // A run of rows of one kind marked InOrder (a keypad, a row of digits)
    // is mirrored as a whole, each row keeping its place inside the run's
    // box.
    const auto sameRun = [](const Control &one, const Control &other) {
        return (one.flags & InOrder) && (other.flags & InOrder) && one.kind == other.kind;
    };
    QRect group;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Control &designed = table[i];
        if (i == 0 || !sameRun(designed, table[i - 1]))
            group = QRect();
        if ((designed.flags & InOrder) && group.isNull())
            for (std::size_t j = i; j < table.size() && sameRun(table[j], designed); ++j)
                group |= table[j].box;
        Control row = designed;
        row.box = group.isNull() ? Placed(parent, designed.box) : PlacedIn(parent, group, designed.box);
        const QString words = text(window, row.name);
        const bool needsText = row.kind == Kind::Label || row.kind == Kind::Button;
        if (needsText && words.isNull())
            qFatal("%s has no text for its %s", window, row.name);
        const QFont font = Sans(row.face.pixels, row.face.bold, row.face.underline);
        const QColor colour = row.colour.isValid() ? row.colour : parent->palette().color(QPalette::WindowText);
        switch (row.kind) {
        case Kind::Label: {
            QLabel *label = MakeLabel(parent, row.name, row.box, words, font, colour, row.flags, row.background);
            if (row.flags & Link)
                label->setCursor(Qt::PointingHandCursor);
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
            makeNote(parent, row, font, words);
            break;
        case Kind::TopLine:
            MakeBevel(parent, row.name, row.box, Bevel::TopLine, words);
            break;
        case Kind::Picture:
        case Kind::Icon:
        case Kind::Drawn: {
            QLabel *image = makePicture(parent, row);
            if (!words.isNull())
                image->setAccessibleName(words);
            break;
        }
        }
    }
}

QRect Placed(const QWidget *parent, QRect box)
{
    if (!parent->isRightToLeft())
        return box;
    return QRect(parent->width() - box.x() - box.width(), box.y(), box.width(), box.height());
}

QRect PlacedIn(const QWidget *parent, QRect group, QRect box)
{
    return box.translated(Placed(parent, group).topLeft() - group.topLeft());
}

} // namespace look
