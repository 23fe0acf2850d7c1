#include "look/controls.h"

#include <QPalette>
#include <QPoint>
#include <QSize>
#include <QStyle>
#include <QVariant>

#include "look/colours.h"
#include "look/keys.h"

namespace look {

QLabel *MakeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text,
                  const QFont &font, const QColor &color, int flags, const QColor &background)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setMargin(0);
    label->setIndent(0);
    label->setWordWrap(flags & WordWrap);
    Qt::Alignment align = Qt::AlignTop;
    if (flags & Centred)
        align |= Qt::AlignHCenter;
    else if (flags & RightAligned)
        align |= Qt::AlignRight;
    else
        align |= Qt::AlignLeft;
    label->setAlignment(align);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    if (background.isValid())
        palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setGeometry(geometry);
    label->setText(text);
    if (flags & AutoSize) {
        label->setProperty("autoSize", true);
        // The width the window's design gives it, which the tests hold
        // the texts of every language to.
        label->setProperty("designedWidth", geometry.width());
    }
    SetOpaque(label, flags & Opaque);
    if (flags & AutoSize)
        Fit(label);
    return label;
}

void SetOpaque(QLabel *label, bool opaque) { label->setAutoFillBackground(opaque); }

bool IsOpaque(const QLabel *label) { return label->autoFillBackground(); }

void Fit(QLabel *label)
{
    if (!label->property("autoSize").toBool())
        return;
    const QPoint topLeft = label->pos();
    if (label->wordWrap()) {
        // Keeps its width and takes the height the text needs.
        label->resize(label->width(), label->heightForWidth(label->width()));
    } else if (label->text().isEmpty()) {
        label->adjustSize();
    } else {
        // The size the label asks for: its plain text laid out on one line,
        // measured as QLabel measures it (these labels have no margin,
        // indent or frame).  Asking the label itself would also measure the
        // minimum sizes a layout wants, twice more the text work.
        label->ensurePolished();
        const QString text = label->text();
        const Qt::Alignment align =
            QStyle::visualAlignment(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
        const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
        const QRect box = label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text);
        label->resize(box.size().expandedTo(label->minimumSize()));
    }
    label->move(topLeft);
}

QPushButton *MakeButton(QWidget *parent, const char *name, QRect geometry, const QString &caption,
                        const QFont &font, const QColor &color, Glyph glyph)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    SetTextColor(button, color);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    if (glyph != Glyph::None) {
        button->setIcon(GlyphIcon(glyph));
        button->setIconSize(QSize(16, 16));
    }
    // Installed first, so a window's own key router installed on the button
    // afterwards sees each key before it (the main window's leaves Enter
    // to this one).
    PressOnEnter(button);
    return button;
}

QFrame *MakeBevel(QWidget *parent, const char *name, QRect geometry, Bevel shape, const QString &hint)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    switch (shape) {
    case Bevel::TopLine:
        // An etched line along the top edge only.
        frame->setGeometry(geometry.x(), geometry.y(), geometry.width(), 2);
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        break;
    case Bevel::Frame:
        frame->setGeometry(geometry);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        break;
    case Bevel::SunkenBox:
        frame->setGeometry(geometry);
        frame->setFrameShape(QFrame::Panel);
        frame->setFrameShadow(QFrame::Sunken);
        break;
    }
    frame->setLineWidth(1);
    frame->setToolTip(hint);
    return frame;
}

} // namespace look
