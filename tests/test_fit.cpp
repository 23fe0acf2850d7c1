// Every text where a player sees it: inside its control's box, each line
// that must stand alone on a line of its own, no text running into the
// next one, no leader line of the rules pictures through a note's words,
// and every window's caption whole in its title bar.  CTest runs it once
// per built-in language (LANGUAGE) at scale 1 and at scale 2 on the
// offscreen platform, where the captions are not drawn, and runs the
// captions on an X server with a window manager.

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QGlyphRun>
#include <QStyle>
#include <QSet>
#include <QTextLayout>
#include <QWindow>
#include <QtTest>

#include "forms/language.h"
#include "forms/tables.h"
#include "forms/texts.h"
#include "look/fonts.h"
#include "look/table.h"
#include "tests/harness.h"

using namespace Qt::StringLiterals;

namespace {

using harness::AllMessages;
using harness::Entry;
using harness::MiddleOfGame;

// The board in every message, its histories full of the widest answers.
QList<match::State> BoardStates()
{
    QList<match::State> states;
    for (match::Message message : AllMessages) {
        match::State state = MiddleOfGame(message);
        state.brainHistory.assign(5, Entry("4444", 4, 0));
        state.playerHistory.assign(5, Entry("4444", 0, 4));
        states << state;
    }
    return states;
}

// ---- A label's text as the label lays it out ----

// One line of a label's text: what it holds and where its words stand, in
// the label's own pixels: each word's box the line's height, and its body,
// from the height of a capital down to the line the letters stand on (the
// tails of letters below it left out).
struct Line {
    QString text;
    QList<QRectF> words;
    QList<QRectF> bodies;
};

// The lines a label draws its text in, laid out as QLabel paints plain
// text (QPainter::drawText in the label's font, on the label's screen):
// wrapped at its width where it wraps, each line placed by the label's
// alignment, the block of lines placed in the label by its vertical
// alignment.  A label of a right-to-left window lays its lines out from
// right to left; as QLabel does, it mirrors its alignment (left stands for
// right) for a text that is itself right-to-left, a text of digits and
// Latin letters keeping it.
QList<Line> LinesOf(const QLabel *label)
{
    const QString text = label->text();
    QTextLayout layout(text, label->font(), const_cast<QLabel *>(label));
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTextDirection(label->layoutDirection());
    // Each line from its own left end; the lines are placed below.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    const QRect box = label->contentsRect();
    const QFontMetricsF metrics(label->font(), const_cast<QLabel *>(label));
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->wordWrap() ? box.width() : 100000);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    const Qt::Alignment align =
        QStyle::visualAlignment(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    qreal top = box.top();
    if (align & Qt::AlignBottom)
        top = box.bottom() + 1 - height;
    else if (align & Qt::AlignVCenter)
        top = box.top() + (box.height() - height) / 2;
    QList<Line> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal left = box.left();
        if (align & Qt::AlignRight)
            left = box.right() + 1 - line.naturalTextWidth();
        else if (align & Qt::AlignHCenter)
            left = box.left() + (box.width() - line.naturalTextWidth()) / 2;
        Line shown{text.mid(line.textStart(), line.textLength()), {}, {}};
        // The words: runs of letters between spaces, each from the start
        // of its first character to the end of its last.
        const int end = line.textStart() + line.textLength();
        for (int at = line.textStart(); at < end;) {
            if (text.at(at).isSpace()) {
                ++at;
                continue;
            }
            int after = at;
            while (after < end && !text.at(after).isSpace())
                ++after;
            qreal x0 = line.cursorToX(at);
            qreal x1 = line.cursorToX(after);
            if (label->isRightToLeft()) {
                // A right-to-left line may hold runs of either direction,
                // and a word's edges are where its glyphs stand, whatever
                // the order of its runs.
                QRectF glyphs;
                for (const QGlyphRun &run : layout.glyphRuns(at, after - at))
                    glyphs |= run.boundingRect();
                x0 = glyphs.left();
                x1 = glyphs.right();
            }
            shown.words << QRectF(left + x0, top + line.y(), x1 - x0, metrics.height());
            const qreal base = top + line.y() + line.ascent();
            shown.bodies << QRectF(left + x0, base - metrics.capHeight(), x1 - x0, metrics.capHeight());
            at = after;
        }
        lines << shown;
    }
    return lines;
}

// The words of a label in the coordinates of `window`, their boxes or
// their bodies.
enum class Part { Box, Body };
QList<QRectF> WordsIn(const QLabel *label, const QWidget *window, Part part = Part::Box)
{
    const QPointF offset = label->mapTo(window, QPoint(0, 0));
    QList<QRectF> words;
    for (const Line &line : LinesOf(label))
        for (const QRectF &word : part == Part::Box ? line.words : line.bodies)
            words << word.translated(offset);
    return words;
}

// The labels of a window that show a text, as the player sees it shown.
QList<QLabel *> TextLabels(QWidget *window)
{
    QList<QLabel *> labels;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().trimmed().isEmpty() && label->pixmap().isNull() && label->isVisibleTo(window))
            labels << label;
    return labels;
}

// ---- The boxes the designs give ----

// The widest line a word-wrapped label lays its text out in; a single word
// wider than the box sticks out of it.
int WidestLine(const QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        widest = std::max(widest, int(std::ceil(line.naturalTextWidth())));
    }
    layout.endLayout();
    return widest;
}

// How wide the Russian text of a fixed label of `window` stands in the
// label's face, measured as the label measures itself.
int RussianWidth(const QWidget *window, const QLabel *label)
{
    static QHash<QString, int> widths;
    const QString key = window->objectName() + u'.' + label->objectName();
    const auto known = widths.constFind(key);
    if (known != widths.constEnd())
        return *known;
    const QString language = harness::Translators().current();
    harness::Translators().install(Language::Default);
    const QString russian = Texts::Of(qPrintable(window->objectName()), qPrintable(label->objectName()));
    harness::Translators().install(language);
    const int width =
        label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, russian).width();
    widths.insert(key, width);
    return width;
}

// The width within which a label of `window` that sizes itself to its text
// stays: its box in the window's table.  The about window's lines in the
// window's own face, which the Russian program already draws wider than
// their boxes, may be as wide in another language as in Russian.  0 for a
// label without a width of its own (a number's on the board).
int DesignedWidth(const QWidget *window, const QLabel *label)
{
    static const QSet<QString> wideInRussian{
        u"FormAbout.LabelVersion"_s,    u"FormAbout.LabelAboutWorker1"_s, u"FormAbout.LabelAboutWorker2"_s,
        u"FormAbout.LabelAboutEmail"_s, u"FormAbout.LabelAboutICQ"_s,
    };
    const look::Control *row = look::RowOf(Tables::Of(window->objectName()), label->objectName());
    if (!row || !(row->flags & look::AutoSize))
        return 0;
    if (wideInRussian.contains(window->objectName() + u'.' + label->objectName()))
        return std::max(row->box.width(), RussianWidth(window, label));
    return row->box.width();
}

// What of a window's texts does not fit its control's box, measured in the
// control's own font; empty when everything fits.
QStringList Overflows(QWidget *window)
{
    QStringList wrong;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QString name = window->objectName() + u'.' + label->objectName() + u": "_s + label->text();
        const QFontMetrics metrics(label->font());
        // A line too wide both in advance and in ink overflows: a label
        // sized to its text measures its advance, the rules' full stop has
        // a box as wide as its ink.
        const int oneLine =
            std::min(metrics.horizontalAdvance(label->text()), metrics.boundingRect(label->text()).width());
        // A language whose letters come from a font of their own after the
        // stand-in (Arabic's) fills the lines its box holds: those letters
        // stand up to a pixel higher on a line than the stand-in's.
        const bool ownLetters = label->font().families().size() > 1;
        const int high =
            ownLetters ? int(LinesOf(label).size()) * metrics.lineSpacing() : label->heightForWidth(label->width());
        if (label->wordWrap() ? high > label->height() || WidestLine(label) > label->width()
                              : oneLine > label->width() || metrics.height() > label->height())
            wrong << name;
        // A label that sizes itself to its text stays inside the box its
        // window gives it (the numbers' labels have none), and inside the
        // window.
        const int designed = DesignedWidth(window, label);
        if (designed > 0 && label->width() > designed)
            wrong << name + u" (wider than %1)"_s.arg(designed);
        if (label->parentWidget() == window && !window->rect().contains(label->geometry()))
            wrong << name + u" (outside its window)"_s;
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text().trimmed().isEmpty())
            continue;
        // The caption and its glyph inside the button's bevel (2 pixels a side).
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QFontMetrics metrics(button->font());
        if (metrics.horizontalAdvance(button->text().trimmed()) + glyph > button->width() - 4
            || metrics.height() > button->height() - 4)
            wrong << window->objectName() + u'.' + button->objectName() + u": "_s + button->text();
    }
    return wrong;
}

// Where the words of a window's labels leave their boxes or run into the
// words of another label: each word stands inside its label (a line too
// many, or a word wider than the box, does not) and apart from every word
// of every other label of the window.
QStringList Crowded(QWidget *window)
{
    struct Placed {
        const QLabel *label;
        QList<QRectF> words;
    };
    QList<Placed> placed;
    QStringList wrong;
    const auto name = [window](const QLabel *label) {
        return window->objectName() + u'.' + label->objectName() + u" \""_s + label->text() + u'"';
    };
    for (QLabel *label : TextLabels(window)) {
        const QList<QRectF> words = WordsIn(label, window);
        const QRectF box = QRectF(label->rect()).translated(label->mapTo(window, QPoint(0, 0)));
        for (const QRectF &word : words)
            if (label->wordWrap() && !box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word)) {
                wrong << name(label) + u" runs out of its box"_s;
                break;
            }
        placed << Placed{label, words};
    }
    for (qsizetype i = 0; i < placed.size(); ++i)
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            const auto touches = [&] {
                for (const QRectF &a : placed[i].words)
                    for (const QRectF &b : placed[j].words)
                        if (a.intersects(b))
                            return true;
                return false;
            };
            if (touches())
                wrong << name(placed[i].label) + u" runs into "_s + name(placed[j].label);
        }
    return wrong;
}

// Where a wrapped line of a window's labels ends in a word that cannot
// stand alone there: a number (parted from the word it counts or names)
// or a word of one letter (a preposition or a conjunction parted from
// what it joins).  A number that ends a clause, with its comma or full
// stop, may end a line.  Translations keep such a word with the next one
// by a no-break space.
QStringList LoneLineEnds(QWidget *window)
{
    QStringList wrong;
    for (QLabel *label : TextLabels(window)) {
        if (!label->wordWrap())
            continue;
        const QList<Line> lines = LinesOf(label);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString line = lines[i].text.trimmed();
            QString last = line.mid(line.lastIndexOf(QRegularExpression(u"\\s"_s)) + 1);
            // Opening quotes and brackets belong to the word they open.
            while (!last.isEmpty()
                   && (last.front().category() == QChar::Punctuation_Open
                       || last.front().category() == QChar::Punctuation_InitialQuote))
                last.remove(0, 1);
            static const QRegularExpression lone(u"^(\\d+|\\p{L})$"_s);
            if (lone.match(last).hasMatch())
                wrong << window->objectName() + u'.' + label->objectName() + u": \""_s + line + u"\" ends in \""_s
                             + last + u"\" before \""_s + lines[i + 1].text.trimmed() + u'"';
        }
    }
    return wrong;
}

// ---- East Asian words ----

bool EastAsian(uint c)
{
    const QChar::Script script = QChar::script(char32_t(c));
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
           || script == QChar::Script_Hangul;
}

// Every text a window shows with the font it is drawn in: its labels',
// buttons' and fields' and its menus'.
QList<std::pair<QString, QFont>> ShownTexts(QWidget *window)
{
    QList<std::pair<QString, QFont>> shown;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->pixmap().isNull())
            shown.append({label->text(), label->font()});
    for (QPushButton *button : window->findChildren<QPushButton *>())
        shown.append({button->text(), button->font()});
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        shown.append({field->text(), field->font()});
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *menu : bar->actions()) {
            shown.append({menu->text(), bar->font()});
            // A drop-down menu takes its font as it is first shown.
            if (QMenu *items = menu->menu()) {
                items->ensurePolished();
                for (QAction *item : items->actions())
                    shown.append({item->text(), items->font()});
            }
        }
    return shown;
}

// Where a window draws a Chinese character, a kana or a Hangul syllable
// smaller than they stay legible, or in no face its font names (one
// installed and holding the character), left to whatever face the
// desktop falls back on.  `seen` counts the texts of East Asian words.
QStringList Illegible(QWidget *window, int &seen)
{
    const auto drawnBy = [](const QFont &font, uint c) {
        for (const QString &family : font.families()) {
            QFont face = font;
            face.setFamilies({family});
            if (QFontInfo(face).family() == family && QRawFont::fromFont(face).supportsCharacter(c))
                return family;
        }
        return QString();
    };
    QStringList wrong;
    for (const auto &[text, font] : ShownTexts(window)) {
        const QList<uint> characters = text.toUcs4();
        if (std::none_of(characters.cbegin(), characters.cend(), EastAsian))
            continue;
        ++seen;
        const QString name = window->objectName() + u": \""_s + text + u'"';
        if (font.pixelSize() < look::LegibleEastAsian)
            wrong << name + u" at %1 pixels"_s.arg(font.pixelSize());
        for (uint c : characters)
            if (EastAsian(c) && drawnBy(font, c).isEmpty()) {
                wrong << name + u": none of "_s + font.families().join(u", "_s) + u" draws "_s
                             + QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
                break;
            }
    }
    return wrong;
}

// Where a wrapped line of a window's labels starts with what may not
// start a line (a closing bracket or quote, a full stop or comma, the
// kana's small letters and mark of a long sound), or ends with what may
// not end one (an opening bracket or quote).  A quotation mark is told
// opening or closing by the letters beside it.
QStringList BadLineBreaks(QWidget *window)
{
    static const QString neverFirst = u"、。，．,.：；:;！？!?ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"_s;
    const auto closing = [](QChar c) {
        return neverFirst.contains(c) || c.category() == QChar::Punctuation_Close
               || c.category() == QChar::Punctuation_FinalQuote;
    };
    const auto opening = [](QChar c) {
        return c.category() == QChar::Punctuation_Open || c.category() == QChar::Punctuation_InitialQuote;
    };
    // A quotation mark opens or closes by where it stands, as languages
    // differ on which mark is which (Danish opens with », French with «):
    // one that a letter or digit follows (past spaces) opens, one that
    // follows a letter or digit closes.
    const auto quote = [](QChar c) {
        return c.category() == QChar::Punctuation_InitialQuote || c.category() == QChar::Punctuation_FinalQuote;
    };
    const auto letterBeside = [](const QString &line, qsizetype at, int step) {
        for (at += step; at >= 0 && at < line.size(); at += step)
            if (!line.at(at).isSpace())
                return line.at(at).isLetterOrNumber();
        return false;
    };
    const auto startsWrong = [&](const QString &line) {
        if (quote(line.front()))
            return !letterBeside(line, 0, 1);
        return closing(line.front());
    };
    const auto endsWrong = [&](const QString &line) {
        if (quote(line.back()))
            return !letterBeside(line, line.size() - 1, -1);
        return opening(line.back());
    };
    QStringList wrong;
    for (QLabel *label : TextLabels(window)) {
        if (!label->wordWrap())
            continue;
        const QList<Line> lines = LinesOf(label);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString line = lines[i].text.trimmed();
            const QString next = lines[i + 1].text.trimmed();
            if ((!line.isEmpty() && endsWrong(line)) || (!next.isEmpty() && startsWrong(next)))
                wrong << window->objectName() + u'.' + label->objectName() + u": \""_s + line + u"\" | \""_s + next
                             + u'"';
        }
    }
    return wrong;
}

// ---- The captions in a window manager's title bars ----

// The title bar of a framed window on the screen, as the screen shows it.
QImage TitleBar(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect bar(frame.left(), frame.top(), frame.width(), window->geometry().top() - frame.top());
    return window->screen()
        ->grabWindow(0, bar.x(), bar.y(), bar.width(), bar.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The title bar once the window manager has done drawing it: the same in
// five looks in a row.
QImage SettledTitleBar(const QWidget *window)
{
    QImage last = TitleBar(window);
    int same = 0;
    (void)QTest::qWaitFor(
        [&] {
            const QImage next = TitleBar(window);
            same = next == last ? same + 1 : 0;
            last = next;
            return same >= 5;
        },
        3000);
    return last;
}

// How wide `caption` stands in the title bar of `window`: from the first
// to the last column the caption changes, against the same bar under a
// caption of one full stop.  A caption cut short stands narrower than
// the whole caption in a wider window.
int CaptionSpan(QWidget *window, const QString &caption)
{
    const auto shown = [window](const QString &title) {
        const QImage before = SettledTitleBar(window);
        window->setWindowTitle(title);
        // The window manager draws the new caption in its own time.
        (void)QTest::qWaitFor([&] { return TitleBar(window) != before; }, 5000);
        return SettledTitleBar(window);
    };
    QImage dot = shown(u"."_s);
    QImage full = shown(caption);
    // A bar drawn late for the first caption: once more.
    for (int again = 0; again < 2 && dot == full; ++again) {
        dot = shown(u"."_s);
        full = shown(caption);
    }
    if (dot.size() != full.size())
        return -1;
    int first = -1, last = -1;
    for (int x = 0; x < full.width(); ++x)
        for (int y = 0; y < full.height(); ++y)
            if (full.pixel(x, y) != dot.pixel(x, y)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// Shows a window framed on the X server, and active where the window
// manager lets it be: a bar is only ever compared with itself, in the same
// state.
bool ShowFramed(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    const bool framed = QTest::qWaitFor(
        [window] {
            return window->windowHandle() && window->windowHandle()->isExposed()
                   && window->frameGeometry().top() < window->geometry().top();
        },
        10000);
    (void)QTest::qWaitFor([window] { return window->isActiveWindow(); }, 3000);
    return framed;
}

// The windows whose caption a title bar cuts short, each with what it
// shows of it.
QHash<QString, QString> CaptionsCut()
{
    QHash<QString, QString> cut;
    for (QWidget *window : harness::Windows()) {
        const QString caption = window->windowTitle();
        if (!ShowFramed(window)) {
            window->hide();
            cut.insert(window->objectName(), window->objectName() + u" never came up framed"_s);
            continue;
        }
        const int shown = CaptionSpan(window, caption);
        window->setWindowTitle(caption);
        window->hide();
        // The same caption on a window wide enough for any caption.
        QWidget probe;
        probe.setWindowFlags(window->windowFlags());
        probe.setFixedSize(900, 40);
        probe.setWindowTitle(caption);
        const int needed = ShowFramed(&probe) ? CaptionSpan(&probe, caption) : -1;
        probe.hide();
        qInfo("%s: \"%s\" %d of %d pixels", qPrintable(window->objectName()), qPrintable(caption), shown, needed);
        if (shown <= 0 || needed <= 0 || shown < needed - 1)
            cut.insert(window->objectName(),
                       window->objectName() + u" \""_s + caption + u"\" (%1 of %2 pixels)"_s.arg(shown).arg(needed));
    }
    return cut;
}

// What `check` finds wrong in every window, and in the board in every
// state of BoardStates(), each fault once.
template <typename Check>
QStringList InEveryWindow(Check check)
{
    QStringList wrong;
    for (QWidget *window : harness::Windows())
        wrong << check(window);
    for (const match::State &state : BoardStates()) {
        harness::Game().match.load(state);
        wrong << check(harness::Board());
    }
    wrong.removeDuplicates();
    return wrong;
}

} // namespace

class TestFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::CreateProgramWindows(); }

    // Every test starts from a fresh world: windows never shown, a match
    // before its first game under the default name, an empty notepad.
    void init() { harness::FreshWorld(); }

    // Every label's and button's text inside its box in the control's own
    // font, the board in every message and with full histories.
    void textsFitTheirBoxes()
    {
        const QStringList wrong = InEveryWindow(Overflows);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // Texts that must each stand on one line: a history entry (a number
    // and its answer), the example's scored numbers, and the two notes of
    // the rules picture that are one word wide.
    void oneLineTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("entries"); // one line per four-digit number, starting with it
        const auto row = [](const char *window, const char *label, bool entries) {
            QTest::addRow("%s %s", window, label)
                << QString::fromLatin1(window) << QString::fromLatin1(label) << entries;
        };
        row("FormMain", "LabelC1", true);
        row("FormMain", "LabelH1", true);
        for (const char *label : {"Label3", "Label5", "Label7", "Label9", "Label11"})
            row("FormExample", label, true);
        row("FormHelp", "LabelHelpMain3", false);
        row("FormHelp", "LabelHelpMain4", false);
    }

    void oneLineTexts()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(bool, entries);
        QList<match::State> states{match::State{}};
        if (window == u"FormMain")
            states = BoardStates();
        static const QRegularExpression number(u"\\b\\d{4}\\b"_s);
        for (const match::State &state : std::as_const(states)) {
            if (window == u"FormMain") {
                // Every answer the game can give, once each.
                match::State filled = state;
                filled.brainHistory.clear();
                filled.playerHistory.clear();
                for (int bulls = 0; bulls <= 4; ++bulls)
                    for (int cows = 0; bulls + cows <= 4; ++cows) {
                        filled.brainHistory.push_back(Entry("4444", bulls, cows));
                        filled.playerHistory.push_back(Entry("4444", bulls, cows));
                    }
                harness::Game().match.load(filled);
            }
            const QLabel *shown = harness::Find<QLabel>(harness::Window(window), label);
            QVERIFY(shown);
            const QList<Line> lines = LinesOf(shown);
            QStringList texts;
            for (const Line &line : lines)
                texts << line.text.trimmed();
            const QString seen = texts.join(u" | "_s);
            if (!entries) {
                QVERIFY2(lines.size() == 1, qPrintable(seen));
                continue;
            }
            QCOMPARE(lines.size(), shown->text().count(number));
            for (const QString &line : std::as_const(texts))
                QVERIFY2(line.count(number) == 1 && number.match(line).capturedStart() == 0, qPrintable(seen));
        }
    }

    // No wrapped text runs out of its box, and no label's words run into
    // another's, in every window and the board in every message.
    void textsStayApart()
    {
        const QStringList wrong = InEveryWindow([](QWidget *window) {
            window->ensurePolished();
            return Crowded(window);
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // No wrapped line ends in a lone number or a word of one letter, in
    // every window and the board in every message.  The Russian texts are
    // the design's, line breaks and all, and stay as they are.
    void noLoneWordEndsALine()
    {
        const QStringList wrong = InEveryWindow([](QWidget *window) {
            window->ensurePolished();
            return LoneLineEnds(window);
        });
        if (harness::Translators().current() == Language::Default) {
            qInfo("the design's Russian texts: %s", qPrintable(wrong.join(u"; "_s)));
            return;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // In Japanese, Korean and Chinese no character is drawn smaller than
    // the size at which it stays legible, and each is drawn in a face the
    // font names, which has it; every other language shows none.
    void eastAsianWordsLegible()
    {
        int seen = 0;
        const QStringList wrong = InEveryWindow([&seen](QWidget *window) { return Illegible(window, seen); });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        static const QList<QLocale::Script> eastAsian{QLocale::JapaneseScript, QLocale::KoreanScript,
                                                      QLocale::SimplifiedHanScript, QLocale::TraditionalHanScript};
        if (eastAsian.contains(QLocale(harness::Translators().current()).script()))
            QVERIFY2(seen > 100, qPrintable(QString::number(seen)));
        else
            QCOMPARE(seen, 0);
    }

    // Wrapped lines break where the language lets them: none starts with
    // a closing mark or a small kana, none ends with an opening mark.  The
    // Russian texts are the design's, line breaks and all.
    void linesBreakWhereTheLanguageAllows()
    {
        const QStringList wrong = InEveryWindow([](QWidget *window) {
            window->ensurePolished();
            return BadLineBreaks(window);
        });
        if (harness::Translators().current() == Language::Default) {
            qInfo("the design's Russian texts: %s", qPrintable(wrong.join(u"; "_s)));
            return;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The rules pictures as the page shows them, with the notes over them:
    // where a note's words stand on a picture, the picture is bare white
    // there, so that neither a leader line nor the window drawn in it
    // crosses a word.
    void leadersCrossNoWords_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("notes");
        QTest::newRow("main window") << u"ImageHelpMain"_s << u"LabelHelpMain"_s;
        QTest::newRow("panel") << u"ImageHelpPanel"_s << u"LabelHelpPanel"_s;
    }

    void leadersCrossNoWords()
    {
        QFETCH(QString, picture);
        QFETCH(QString, notes);
        QWidget *help = harness::Help();
        help->show();
        QWidget *page = harness::Find(help, "PageHelpRules");
        auto *image = harness::Find<QLabel>(page, picture);
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shown.devicePixelRatio();
        QStringList wrong;
        int seen = 0;
        for (QLabel *note : page->findChildren<QLabel *>()) {
            if (!note->objectName().startsWith(notes))
                continue;
            // The note's words in the picture's own pixels, the two being
            // controls of the same page.
            const QPointF toPicture = QPointF(note->pos() - image->pos());
            for (const QRectF &placed : WordsIn(note, note, Part::Body)) {
                const QRectF word = placed.translated(toPicture);
                const QRect pixels =
                    QRectF(word.topLeft() * ratio, word.size() * ratio).toAlignedRect().intersected(shown.rect());
                if (pixels.isEmpty())
                    continue;
                ++seen;
                bool bare = true;
                for (int y = pixels.top(); y <= pixels.bottom() && bare; ++y)
                    for (int x = pixels.left(); x <= pixels.right() && bare; ++x)
                        bare = shown.pixel(x, y) == qRgb(255, 255, 255);
                if (!bare)
                    wrong << note->objectName()
                                 + u": a line crosses the word at %1,%2 of \""_s.arg(placed.x()).arg(placed.y())
                                 + note->text() + u'"';
            }
        }
        help->hide();
        QVERIFY2(seen > 0, "no note stands on the picture");
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // On an X server with a window manager: every window's caption stands
    // whole in its title bar.  Three of the design's captions are wider
    // than the title bars of their small fixed windows, and Russian keeps
    // them as designed; every other language's caption is its own, made to
    // fit, and is never excused.
    void captionsFitTheirTitleBars()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("the window manager's title bars are on an X server (the x11 run)");
        static const QStringList designedCut{u"FormWelcome"_s, u"FormYourNumber"_s, u"FormYourError"_s};
        const bool russian = harness::Translators().current() == Language::Default;
        const QHash<QString, QString> cut = CaptionsCut();
        QStringList wrong, excused;
        for (auto it = cut.cbegin(); it != cut.cend(); ++it)
            (russian && designedCut.contains(it.key()) ? excused : wrong) << it.value();
        wrong.sort();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        if (!excused.isEmpty())
            qInfo("the design's captions, cut in Russian: %s", qPrintable(excused.join(u"; "_s)));
    }
};

QTEST_MAIN(TestFit)
#include "test_fit.moc"
