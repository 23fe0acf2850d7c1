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
    for (const Control &row : table) {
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
            makeNote(parent, row, Legible(font, words), words);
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

} // namespace look
