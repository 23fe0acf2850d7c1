#include "look/controls.h"

#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QSize>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <QVariant>

#include "look/colours.h"
#include "look/keys.h"

namespace look {

namespace {

// How many characters a player sees in `text`.
int Characters(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Checks every edit of its field against the limit.  It sees the text as
// the edit left it, and compares it with the text before the edit to find
// what the edit put in.
class CharacterLimit : public QValidator
{
public:
    CharacterLimit(QLineEdit *field, int limit) : QValidator(field), m_limit(limit), m_before(field->text())
    {
        connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
    }

    State validate(QString &input, int &pos) const override
    {
        if (Characters(input) <= m_limit)
            return Acceptable;
        // The text before the edit and after it share a beginning and an
        // end; what lies between them in the new text is what was put in.
        // Both ends are moved to the edges of whole characters.
        qsizetype head = 0;
        while (head < m_before.size() && head < input.size() && m_before[head] == input[head])
            ++head;
        qsizetype tail = 0;
        while (tail < m_before.size() - head && tail < input.size() - head
               && m_before[m_before.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        QTextBoundaryFinder edges(QTextBoundaryFinder::Grapheme, input);
        edges.setPosition(head);
        if (!edges.isAtBoundary())
            head = edges.toPreviousBoundary();
        edges.setPosition(input.size() - tail);
        if (!edges.isAtBoundary())
            tail = input.size() - edges.toNextBoundary();
        const QString left = input.left(head);
        const QString right = input.right(tail);
        const QString added = input.mid(head, input.size() - head - tail);
        // Of what was put in, the whole characters that fit.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, added);
        qsizetype kept = 0;
        for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
            if (Characters(left + added.left(next) + right) > m_limit)
                break;
            kept = next;
        }
        if (kept == 0 && Characters(left + right) > m_limit)
            return Invalid;
        input = left + added.left(kept) + right;
        pos = int(head + kept);
        return Acceptable;
    }

private:
    const int m_limit;
    QString m_before;   // the field's text before the edit
};

} // namespace

void LimitCharacters(QLineEdit *field, int characters)
{
    field->setValidator(new CharacterLimit(field, characters));
}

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
