#include "look/controls.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QPalette>
#include <QPoint>
#include <QSize>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <QVariant>

#include <algorithm>
#include <optional>

#include "look/colours.h"
#include "look/fonts.h"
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

// The most UTF-16 units one character may take: the longest an emoji
// sequence of a family with its skin tones or a flag of tags takes is
// under 20.  A longer one is a heap of combining marks, refused whole.
constexpr qsizetype LongestCharacter = 32;

// Whether every character of `text` is within that size.
bool CharactersFit(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        if (next - start > LongestCharacter)
            return false;
        start = next;
    }
    return true;
}

bool LineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// A character that shows nothing of its own in a name: a control
// character, half of a character outside the basic plane, or one that
// turns the writing direction of the rest of a line.
bool Unshown(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Surrogate || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

// What a name keeps of `text`, one line of printable characters: the line
// breaks and tabs inside it become one space each run, as between the
// words of a name copied from two lines; a break at either end (the end
// of a copied line) goes; other control characters go.
QString OneLine(const QString &text)
{
    QString line;
    bool gap = false;
    for (const char32_t c : text.toUcs4()) {
        if (LineBreak(c) || c == u'\t') {
            gap = true;
            continue;
        }
        if (Unshown(c))
            continue;
        if (gap && !line.isEmpty())
            line += u' ';
        gap = false;
        line += QString::fromUcs4(&c, 1);
    }
    // A tab before the first or after the last word is a space the player
    // meant, as a space typed there is; a line break is not.
    const QList<uint> all = text.toUcs4();
    auto printable = [](char32_t c) { return !LineBreak(c) && c != u'\t' && !Unshown(c); };
    const auto first = std::find_if(all.cbegin(), all.cend(), printable);
    if (first != all.cbegin() && first != all.cend()
        && std::any_of(all.cbegin(), first, [](char32_t c) { return c == u'\t'; }))
        line.prepend(u' ');
    const auto last = std::find_if(all.crbegin(), all.crend(), printable);
    if (last != all.crbegin() && last != all.crend()
        && std::any_of(all.crbegin(), last, [](char32_t c) { return c == u'\t'; }))
        line += u' ';
    return line;
}

} // namespace

// Checks every edit of its field: what leaves one line of at most so many
// printable characters, none of them larger than a character can be, is
// taken as it is.  Any other edit is refused, so that the field keeps its
// text and its undo history as they were, and the edit that should have
// been made instead is kept for the field to make through its own editing
// (NameField::edited): of what was put in, one line of the whole
// characters that fit.  It sees the text as the edit left it, and compares
// it with the text before the edit to find what the edit put in.
class NameCheck : public QValidator
{
public:
    struct Correction {
        QString before;     // the text it applies to
        qsizetype from;     // where the refused edit put its text
        qsizetype replaced; // how much of `before` the edit replaced
        QString text;       // what to put there instead
    };

    NameCheck(QLineEdit *field, int limit) : QValidator(field), m_limit(limit), m_before(field->text())
    {
        connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
    }

    bool fits(const QString &text) const
    {
        return OneLine(text) == text && Characters(text) <= m_limit && CharactersFit(text);
    }

    State validate(QString &input, int &) const override
    {
        if (fits(input))
            return Acceptable;
        // What makes the text shorter is taken even where it joins two
        // heaps of marks into one larger character: the text was held to
        // its size as it grew, and every character can still be deleted.
        if (input.size() < m_before.size() && OneLine(input) == input && Characters(input) <= m_limit)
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
            head = std::max<qsizetype>(0, edges.toPreviousBoundary());
        edges.setPosition(input.size() - tail);
        if (!edges.isAtBoundary())
            tail = input.size() - std::max(head, edges.toNextBoundary());
        const QString left = input.left(head);
        const QString right = input.right(tail);
        const QString added = OneLine(input.mid(head, input.size() - head - tail));
        // Of what was put in, the whole characters that fit.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, added);
        qsizetype kept = 0;
        for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
            if (!fits(left + added.left(next) + right))
                break;
            kept = next;
        }
        m_correction.reset();
        if (kept > 0)
            m_correction = Correction{m_before, head, m_before.size() - head - tail, added.left(kept)};
        return Invalid;
    }

    // The edit to make instead of the one refused last, if there is one.
    std::optional<Correction> takeCorrection()
    {
        std::optional<Correction> taken;
        taken.swap(m_correction);
        return taken;
    }

private:
    const int m_limit;
    QString m_before; // the field's text before the edit
    mutable std::optional<Correction> m_correction;
};

NameField::NameField(QWidget *parent, int characters)
    : QLineEdit(parent), m_check(new NameCheck(this, characters)), m_characters(characters)
{
    setValidator(m_check);
    // An edit that reached the field another way than those below (an
    // accessibility tool's) is made good once it has been refused.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (!m_editing)
            QTimer::singleShot(0, this, [this] { correct(); });
    });
}

void NameField::correct()
{
    const std::optional<NameCheck::Correction> correction = m_check->takeCorrection();
    if (!correction || text() != correction->before)
        return;
    setSelection(int(correction->from), int(correction->replaced));
    // The refused edit took the end of the step typed before it with it.
    separate();
    insert(correction->text);
}

template <typename Edit>
void NameField::edited(Edit edit)
{
    m_check->takeCorrection();
    m_editing = true;
    edit();
    m_editing = false;
    correct();
}

void NameField::pasteText(const QString &incoming)
{
    if (isReadOnly())
        return;
    // However much is pasted, no more than the field can take is handed to
    // it: Qt would cut a long text at its own limit, even inside a
    // character.
    QString line = OneLine(incoming);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    qsizetype end = 0;
    for (int count = 0; count < m_characters; ++count) {
        const qsizetype next = characters.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    line.truncate(end);
    if (line.isEmpty())
        return;
    // A paste is one step of its own for undo, as Qt's own paste is.
    separate();
    edited([this, &line] { insert(line); });
    separate();
}

void NameField::separate()
{
    // Moving the cursor ends the step being typed; it comes back at once,
    // with the selection it had.
    if (text().isEmpty())
        return;
    const int at = cursorPosition();
    const int start = selectionStart();
    const int length = int(selectedText().size());
    setCursorPosition(at == 0 ? 1 : 0);
    if (start < 0 || length == 0)
        setCursorPosition(at);
    else if (at == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

void NameField::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        event->accept();
        return;
    }
    edited([this, event] { QLineEdit::keyPressEvent(event); });
}

void NameField::inputMethodEvent(QInputMethodEvent *event)
{
    // What an input method commits is checked as typed text is (NameCheck),
    // and what it is still composing is shown only as far as the name has
    // room for it, in whole characters, so that the field never shows more
    // than its characters nor half of one.
    const QString composing = event->preeditString();
    if (composing.isEmpty() || isReadOnly()) {
        edited([this, event] { QLineEdit::inputMethodEvent(event); });
        return;
    }
    // The text as the event leaves it, without what is being composed: the
    // selection goes (the field takes it out for any input), then the
    // event replaces its part of the text with what it commits.
    QString after = text();
    qsizetype at = cursorPosition();
    if (hasSelectedText()) {
        at = selectionStart();
        after.remove(at, selectedText().size());
    }
    const qsizetype from = std::clamp<qsizetype>(at + event->replacementStart(), 0, after.size());
    after.replace(from, std::min<qsizetype>(event->replacementLength(), after.size() - from), event->commitString());
    const int room = std::max(0, m_characters - Characters(after));
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, composing);
    qsizetype shown = 0;
    for (int count = 0; count < room; ++count) {
        const qsizetype next = characters.toNextBoundary();
        if (next < 0)
            break;
        shown = next;
    }
    if (shown == composing.size()) {
        edited([this, event] { QLineEdit::inputMethodEvent(event); });
        return;
    }
    // The same event with the composition cut, and its cursor and formats
    // (positions in the composition) kept inside what is shown; its
    // selection is a place in the text and stays.
    QList<QInputMethodEvent::Attribute> attributes;
    for (QInputMethodEvent::Attribute attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            attribute.start = int(std::min<qsizetype>(attribute.start, shown));
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const qsizetype start = std::min<qsizetype>(attribute.start, shown);
            attribute.length = int(std::min<qsizetype>(attribute.start + attribute.length, shown) - start);
            attribute.start = int(start);
            if (attribute.length <= 0)
                continue;
        }
        attributes << attribute;
    }
    QInputMethodEvent cut(composing.left(shown), attributes);
    cut.setCommitString(event->commitString(), event->replacementStart(), event->replacementLength());
    edited([this, &cut] { QLineEdit::inputMethodEvent(&cut); });
    event->accept();
}

void NameField::dropEvent(QDropEvent *event)
{
    edited([this, event] { QLineEdit::dropEvent(event); });
}

void NameField::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X11 selection.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && rect().contains(event->position().toPoint())) {
        deselect();
        pasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NameField::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu's Paste pastes as the keys do.  Qt names its actions only by
    // their texts, which end in their shortcuts.
    QMenu *menu = createStandardContextMenu();
    const QString paste = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *action : menu->actions()) {
        if (!paste.isEmpty() && action->text().endsWith(paste)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { pasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QLabel *MakeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text, const QFont &font,
                  const QColor &colour, int flags, const QColor &background)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(Legible(font, text));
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
    palette.setColor(QPalette::WindowText, colour);
    if (background.isValid())
        palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setGeometry(geometry);
    label->setText(text);
    if (flags & AutoSize)
        label->setProperty("autoSize", true);
    SetOpaque(label, flags & Opaque);
    if (flags & AutoSize)
        Fit(label);
    return label;
}

void SetOpaque(QLabel *label, bool opaque)
{
    label->setAutoFillBackground(opaque);
}

bool IsOpaque(const QLabel *label)
{
    return label->autoFillBackground();
}

void Fit(QLabel *label)
{
    if (!label->property("autoSize").toBool())
        return;
    const QPoint topLeft = label->pos();
    // A label placed in a right-to-left window keeps its right edge
    // instead, as its mirror image would keep the left one.
    const int rightEdge = label->x() + label->width();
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
    if (label->parentWidget() && label->parentWidget()->isRightToLeft())
        label->move(rightEdge - label->width(), topLeft.y());
    else
        label->move(topLeft);
}

QPushButton *MakeButton(QWidget *parent, const char *name, QRect geometry, const QString &caption, const QFont &font,
                        const QColor &colour, Glyph glyph)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(Legible(font, caption));
    SetTextColour(button, colour);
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

QString Isolated(const QString &text)
{
    if (!QGuiApplication::isRightToLeft())
        return text;
    return QChar(0x2068) + text + QChar(0x2069);
}

} // namespace look
