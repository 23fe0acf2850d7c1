#include "forms/annotated.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/number.h"
#include "forms/announce.h"
#include "forms/main.h"
#include "forms/panel.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "match/match.h"
#include "match/notepad.h"
#include "match/opponent.h"

namespace Annotated {

namespace {

using look::Find;

// The pictures' match is loaded whole and never played: its opponent is
// never asked anything.
class Still : public match::Opponent
{
public:
    void newGame(engine::Number &, engine::Number &) override {}
    bool hear(const engine::Digits &, engine::Answer) override { return true; }
    bool nextGuess(engine::Number &) override { return false; }
    bool sure() const override { return false; }
    void forget() override {}
};

// A picture of `size` window pixels at `ratio`.
QPixmap Canvas(QSize size, qreal ratio)
{
    QPixmap canvas(size * ratio);
    canvas.setDevicePixelRatio(ratio);
    return canvas;
}

// The window frame drawn around a client area.
constexpr int Border = 3;
constexpr int Title = 18;

// A window laid out as its first show would lay it out, though it is never
// shown; the size of its frame around it.
QSize Framed(QWidget *window)
{
    window->ensurePolished();
    window->adjustSize();
    return window->size() + QSize(2 * Border, 2 * Border + Title);
}

// A window as the desktop shows it, drawn by `painter` at `at`: a raised
// border, a title bar with the icon, the caption, and the minimise and
// close boxes, around its client area (its menu bar included), which the
// window draws as it would on the screen.  Returns where the client area
// is.
QPoint WithFrame(QPainter &painter, QWidget *window, QPoint at, qreal ratio)
{
    const QRect outline(at, Framed(window));
    const QPalette palette = window->palette();
    painter.fillRect(outline, palette.color(QPalette::Button));
    qDrawWinPanel(&painter, outline, palette, false);

    const QRect title(outline.left() + Border, outline.top() + Border, outline.width() - 2 * Border, Title);
    // A right-to-left desktop mirrors the title bar as it mirrors the
    // window: the icon and the caption at the right, the boxes at the left.
    const bool mirrored = window->isRightToLeft();
    const auto side = [&title, mirrored](QRect box) {
        return mirrored ? QRect(title.left() + title.right() - box.right(), box.top(), box.width(), box.height()) : box;
    };
    QLinearGradient gradient(mirrored ? title.topRight() : title.topLeft(),
                             mirrored ? title.topLeft() : title.topRight());
    gradient.setColorAt(0, look::Navy);
    gradient.setColorAt(1, QColor(16, 132, 208));
    painter.fillRect(title, gradient);
    painter.drawPixmap(side(QRect(title.left() + 2, title.top() + 1, 16, 16)).topLeft(),
                       window->windowIcon().pixmap(QSize(16, 16), ratio));
    painter.setPen(look::White);
    painter.setFont(look::Legible(look::Sans(11, true), window->windowTitle()));
    painter.drawText(side(title.adjusted(21, 0, -40, 0)),
                     (mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, window->windowTitle());

    // Close box at the right, minimise box left of it.
    const QRect close = side(QRect(title.right() - 17, title.top() + 2, 16, 14));
    const QRect minimise = close.translated(mirrored ? 18 : -18, 0);
    for (const QRect &box : {close, minimise})
        qDrawWinButton(&painter, box, palette, false, &palette.brush(QPalette::Button));
    painter.setPen(QPen(look::Black, 1));
    const QPoint c = close.center();
    painter.drawLine(c + QPoint(-3, -3), c + QPoint(3, 3));
    painter.drawLine(c + QPoint(-2, -3), c + QPoint(4, 3));
    painter.drawLine(c + QPoint(3, -3), c + QPoint(-3, 3));
    painter.drawLine(c + QPoint(4, -3), c + QPoint(-2, 3));
    painter.fillRect(minimise.left() + 4, minimise.bottom() - 4, 6, 2, look::Black);

    // The client area drawn on its own first, as the window draws it into
    // its own backing store, and then put in.
    QPixmap drawn = Canvas(window->size(), ratio);
    drawn.fill(Qt::transparent);
    window->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const QPoint client = at + QPoint(Border, Border + Title);
    painter.drawPixmap(client, drawn);
    return client;
}

// Where a control of a window lands in the picture, the window's client
// area (its menu bar included) being drawn at `origin`.
struct Placed {
    QWidget *window;
    QPoint origin;

    QPoint at(const QWidget *control, QPoint local) const { return origin + control->mapTo(window, local); }
    QRect rect(const QWidget *control) const { return QRect(at(control, QPoint(0, 0)), control->size()); }
    // A point that a leader line ends at on the control whose box is
    // `box`, given as the left-to-right window has it: in a right-to-left
    // window, whose controls stand mirrored, the point mirrored inside the
    // box, so that the line meets the same part of the control from the
    // side its note now stands on.
    QPoint on(QRect box, QPoint point) const
    {
        return window->isRightToLeft() ? QPoint(box.left() + box.right() - point.x(), point.y()) : point;
    }
};

// The widths of the lines a word-wrapped label lays its text out in.
std::vector<int> LineWidths(const QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<int> widths;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        widths.push_back(int(line.naturalTextWidth() + 0.5));
    }
    layout.endLayout();
    return widths;
}

// A note's page box moved into picture coordinates.
QRect NoteBox(const QLabel *note, QPoint pageToPicture)
{
    return note->geometry().translated(pageToPicture);
}

// The point a leader line ends at beside a line of a note: just right of
// the text for a note left of the window, just left of it for a
// right-aligned note right of the window.  By default the longest line,
// the one that reaches nearest to the window.
QPoint BesideLine(const QLabel *note, QPoint pageToPicture, int line = -1)
{
    const QRect box = NoteBox(note, pageToPicture);
    const std::vector<int> widths = LineWidths(note);
    if (line < 0)
        line = int(std::max_element(widths.begin(), widths.end()) - widths.begin());
    // A translation whose note wraps into fewer lines than the Russian one
    // has its line drawn from the note's last line.
    line = std::clamp(line, 0, std::max(int(widths.size()) - 1, 0));
    const int width = widths.empty() ? 0 : widths[std::size_t(line)];
    const int pitch = note->fontMetrics().height();
    const int y = box.top() + line * pitch + pitch / 2;
    // Aligned as QLabel aligns it: mirrored for a right-to-left text.
    const Qt::LayoutDirection direction = note->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (QStyle::visualAlignment(direction, note->alignment()) & Qt::AlignRight)
        return QPoint(box.right() - width - 3, y);
    return QPoint(box.left() + width + 3, y);
}

// Below a note, under its text's first characters.
QPoint BelowNote(const QLabel *note, QPoint pageToPicture, int dx)
{
    const QRect box = NoteBox(note, pageToPicture);
    const int x = note->isRightToLeft() ? box.right() - dx : box.left() + dx;
    return QPoint(x, box.top() + int(LineWidths(note).size()) * note->fontMetrics().height() + 1);
}

// A thin black leader line, straight or with bends.
void Leader(QPainter &painter, std::initializer_list<QPoint> points)
{
    painter.setPen(QPen(look::Black, 1));
    const std::vector<QPoint> line(points);
    painter.drawPolyline(line.data(), int(line.size()));
}

void Leader(QPainter &painter, QPoint from, QPoint to)
{
    Leader(painter, {from, to});
}

match::Entry Entry(const char *guess, const engine::Digits &hidden)
{
    const engine::Answer answer = engine::ScoreGuess(engine::DigitsOf(guess), hidden);
    return {guess, answer.bulls, answer.cows};
}

// The main window in the middle of a game: the Brain has shown 4186 and
// the panel's "Авто" has entered the answer 0 bulls, 4 cows for the
// player's number 6814, to be confirmed with OK.
match::State MiddleOfAGame()
{
    match::State state;
    state.turn = match::Side::Brain;
    state.playerName = Texts::DefaultPlayerName().toStdString();
    state.highlighted = match::Side::Brain;
    state.brainGuess.set(engine::DigitsOf("4186"));
    state.shownGuess = "4186";
    state.bulls = 0;
    state.cows = 4;
    // The Brain's earlier guesses, answered for 6814; each leaves 4186 possible.
    const engine::Digits mine = engine::DigitsOf("6814");
    for (const char *guess : {"5492", "2768", "8231", "6389"})
        state.brainHistory.push_back(Entry(guess, mine));
    // The player's guesses, answered by the Brain for its number 3915.
    const engine::Digits its = engine::DigitsOf("3915");
    for (const char *guess : {"1234", "5678", "3192", "3517"})
        state.playerHistory.push_back(Entry(guess, its));
    state.message = match::Message::BrainAsks;
    state.ok = true;
    state.cancel = true;
    return state;
}

// The panel beside that game, as the player keeps it: their number 6814,
// a "5" in the third slot, the digits 1 to 3 marked grey, 4 lime, 5 red and
// 6 to 9 still at the first mark.
match::Notepad::State NotesOfThatGame()
{
    match::Notepad::State state;
    state.target = match::Target::Number;
    state.number = "6814";
    state.slotValues = {"", "", "5", ""};
    for (int digit = 1; digit <= 9; ++digit)
        state.marks[std::size_t(digit - 1)] = digit <= 3   ? match::Mark::Grey
                                              : digit == 4 ? match::Mark::Lime
                                              : digit == 5 ? match::Mark::Red
                                                           : match::Mark::Navy;
    return state;
}

// Draws a push button as it looks with the keyboard's focus on it, though
// its window, never shown, has no focus to give: the picture shows the
// button the player reaches with Tab.
class FocusedLook : public QObject
{
public:
    explicit FocusedLook(QPushButton *button) : QObject(button), m_button(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_button || event->type() != QEvent::Paint)
            return false;
        // QPushButton's own painting, with the focus in its state.
        struct Options : QPushButton {
            using QPushButton::initStyleOption;
        };
        QStyleOptionButton option;
        (m_button->*(&Options::initStyleOption))(&option);
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        QStylePainter painter(m_button);
        painter.drawControl(QStyle::CE_PushButton, option);
        return true;
    }

private:
    QPushButton *m_button;
};

// The program's windows for the pictures: their own match and notepad,
// loaded with the game above, their own screen-reader control, which no
// one hears, and an opponent that never plays.
struct Staged {
    Still opponent;
    match::Notepad notepad;
    match::Match match{opponent, notepad};
    Announce::Announcer announcer{match};
    std::unique_ptr<TFormMain> board;
    std::unique_ptr<TFormPanel> panel;

    Staged()
    {
        match.load(MiddleOfAGame());
        notepad.load(NotesOfThatGame());
        board = std::make_unique<TFormMain>(match, notepad, announcer);
        panel = std::make_unique<TFormPanel>(notepad, match, announcer);
    }
    // The windows go before the announcer they tell of their labels.
    ~Staged()
    {
        panel.reset();
        board.reset();
    }
};

QPixmap HelpMain(const QWidget *help, TFormMain *board, qreal ratio)
{
    QPixmap picture = Canvas(MainSize, ratio);
    picture.fill(look::White);
    QPainter painter(&picture);
    // Centred between the notes on either side, below the two notes on top.
    const int margin = (MainSize.width() - Framed(board).width()) / 2;
    const QPoint at(board->isRightToLeft() ? MainSize.width() - Framed(board).width() - margin : margin, 38);
    const Placed placed{board, WithFrame(painter, board, at, ratio)};

    // The picture shows centred in its frame (at page 56, 480 from left to
    // right), cut by 55 pixels at either side and 7 at the top.
    const QPoint toPicture = QPoint(55, 7) - Find<QLabel>(help, QStringLiteral("ImageHelpMain"))->pos();
    // The notes by number, LabelHelpMain1 .. LabelHelpMain9, and the board's
    // controls they point at.
    const auto note = [help](int n) { return Find<QLabel>(help, QStringLiteral("LabelHelpMain%1").arg(n)); };
    const auto control = [board](const char *name) { return Find(board, name); };
    const int line = control("LabelH1")->fontMetrics().height();

    const QRect history = placed.rect(control("LabelH1"));
    Leader(painter, BesideLine(note(1), toPicture),
           placed.on(history, QPoint(history.left() + 1, history.top() + line + line / 2)));
    const QRect guess = placed.rect(control("BevelEditHuman"));
    Leader(painter, BesideLine(note(2), toPicture), placed.on(guess, QPoint(guess.left(), guess.center().y())));
    const QRect name = placed.rect(control("LabelHuman"));
    Leader(painter, BesideLine(note(3), toPicture), placed.on(name, QPoint(name.left() + 4, name.center().y())));
    const QRect score = placed.rect(control("LabelScore"));
    Leader(painter, BelowNote(note(4), toPicture, 6),
           placed.on(score, QPoint(score.center().x() + 8, score.top() + 3)));
    const QRect brain = placed.rect(control("LabelComputer"));
    Leader(painter, BelowNote(note(5), toPicture, 24),
           placed.on(brain, QPoint(brain.center().x() + 30, brain.top() + 2)));
    const QRect value = placed.rect(control("LabelComputerNumberValue"));
    // Under the Brain's name bar, above its column's frame, and down just
    // left of the heads "быков  коров", so the line crosses no text.
    const QRect heads = placed.rect(control("LabelComputerBC"));
    const int under = (brain.bottom() + placed.rect(control("BevelComputerBig")).top()) / 2 + 1;
    Leader(painter, {BesideLine(note(6), toPicture, 4), placed.on(heads, QPoint(heads.left() - 5, under)),
                     placed.on(heads, QPoint(heads.left() - 5, value.top() - 2))});
    const QRect bulls = placed.rect(control("Bevel1")).united(placed.rect(control("Bevel2")));
    Leader(painter, BesideLine(note(7), toPicture), placed.on(bulls, QPoint(bulls.right(), bulls.center().y())));
    const QRect answers = placed.rect(control("LabelC1"));
    Leader(painter, BesideLine(note(8), toPicture),
           placed.on(answers, QPoint(answers.left() + 60, answers.top() + 2 * line + line / 2)));
    const QRect talker = placed.rect(control("BevelTalker"));
    Leader(painter, BesideLine(note(9), toPicture), placed.on(talker, QPoint(talker.right() - 6, talker.center().y())));
    return picture;
}

QPixmap HelpPanel(const QWidget *help, TFormPanel *panel, qreal ratio)
{
    // The focus shows on "Авто" as it does after moving it there with the
    // keyboard.
    new FocusedLook(Find<QPushButton>(panel, "BitBtnAuto"));
    QPixmap picture = Canvas(PanelSize, ratio);
    picture.fill(look::White);
    QPainter painter(&picture);
    // Between the notes at the left (up to x 115) and those at the right
    // (from x 448), centred vertically.
    const QSize framed = Framed(panel);
    const int left = 115 + (448 - 115 - framed.width()) / 2;
    const QPoint at(panel->isRightToLeft() ? PanelSize.width() - framed.width() - left : left,
                    (PanelSize.height() - framed.height()) / 2);
    const Placed placed{panel, WithFrame(painter, panel, at, ratio)};

    // The picture fills its frame (at page 0, 1130).
    const QPoint toPicture = -Find<QLabel>(help, QStringLiteral("ImageHelpPanel"))->pos();
    // The notes by number, LabelHelpPanel1 .. LabelHelpPanel4, and the
    // panel's controls they point at.
    const auto note = [help](int n) { return Find<QLabel>(help, QStringLiteral("LabelHelpPanel%1").arg(n)); };
    const auto control = [panel](const char *name) { return Find(panel, name); };

    const QRect number = placed.rect(control("EditPanelYour"));
    Leader(painter, BesideLine(note(1), toPicture),
           placed.on(number, QPoint(number.left() + 2, number.center().y() - 2)));
    const QRect fields = placed.rect(control("EditPanel1")).united(placed.rect(control("EditPanel4")));
    // From its last line, so that the line passes right of the close box.
    Leader(painter, BesideLine(note(2), toPicture, int(LineWidths(note(2)).size()) - 1),
           placed.on(fields, QPoint(fields.right() - 4, fields.top() + 4)));
    const QRect marks = placed.rect(control("BevelRamka"));
    Leader(painter, BesideLine(note(3), toPicture), placed.on(marks, QPoint(marks.right() - 2, marks.bottom() - 2)));
    // The two lines of the note on "Авто" start in the wide gaps its text
    // leaves after "сравнивает" and after "с вариантом".
    const QRect button = placed.rect(control("BitBtnAuto"));
    Leader(painter, BesideLine(note(4), toPicture, 2) + QPoint(0, 2),
           placed.on(number, QPoint(number.left() + 8, number.bottom())));
    Leader(painter, BesideLine(note(4), toPicture, 4),
           placed.on(button, QPoint(button.left() + 4, button.center().y())));
    return picture;
}

} // namespace

Pictures Draw(const QWidget *help, qreal ratio)
{
    Staged staged;
    Pictures pictures;
    pictures.main = HelpMain(help, staged.board.get(), ratio);
    pictures.panel = HelpPanel(help, staged.panel.get(), ratio);
    return pictures;
}

} // namespace Annotated
