// A long seeded run of random player input against the real windows: keys
// and clicks on the board and on the panel, new games at any moment, the
// panel's Auto button, and the outcome dialogs answered at random.  After
// every event the board is checked against the rules of move entry and of a
// game; a failure prints the seed that replays the whole run.  The run ends
// with a digest of everything it showed and said: after every event, the
// texts, fills and focus of the board, every control's enabled state, the
// panel's fields and marks, the dialogs that opened and every announcement
// made to the screen reader.  One seed gives one digest for as long as the
// program looks, behaves and speaks the same.  It runs on Qt's offscreen
// platform, and on a Wayland compositor too (tests/wayland_session.sh),
// where the compositor places and activates the windows, so that a run
// there ends with a digest of its own.
//
//   VERDOLIN_SOAK_EVENTS  how many events to run (default 20000)
//   VERDOLIN_SOAK_SEED    the seed (default: taken from the clock; always printed)
//   VERDOLIN_SOAK_TRACE   a file to write what the digest takes in, line by line
//   VERDOLIN_SOAK_DIGEST  the digest the run must end with (a pinned replay of a seed)
// On Wayland the soak activates the windows itself (harness::FocusWindow),
// with a call that Qt deprecated in 6.5.
#undef QT_DISABLE_DEPRECATED_UP_TO
#define QT_DISABLE_DEPRECATED_UP_TO 0x060400
#undef QT_DISABLE_DEPRECATED_BEFORE
#define QT_DISABLE_DEPRECATED_BEFORE 0x060400
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <deque>
#include <random>
#include <vector>

#include "engine/candidates.h"
#include "engine/number.h"
#include "forms/main.h"
#include "forms/panel.h"
#include "forms/startup.h"
#include "look/colours.h"
#include "look/controls.h"
#include "tests/harness.h"

namespace {

using harness::BrainAsks;
using harness::Confirm;
using harness::DrawMessage;
using harness::ErrorMessage;
using harness::FoundMessage;
using harness::HumanPrompt;
using harness::IsNumber;
using harness::LostMessage;
using harness::RepeatRefusal;
using harness::Score;
using harness::StartMessage;
using harness::SumRefusal;
using harness::WonMessage;

const QString ClaimTail = QStringLiteral("   4б.0к. ");
const QString PanelChars = QStringLiteral("123456789?!*");

constexpr unsigned OkBit = 1u << 10;
constexpr unsigned CancelBit = 1u << 11;

// The panel's four mark colours, navy first, in the order a press cycles
// through them.
constexpr QRgb MarkCycle[] = {qRgb(0, 0, 128), qRgb(128, 128, 128), qRgb(0, 255, 0), qRgb(255, 0, 0)};

// ---------------------------------------------------------------------------
// The rules, from the shared oracle, and a faster form of scoring for the
// many candidates the checks walk.

using Counts = engine::Answer;

// A number of four different digits 1 to 9, with the set of its digits.
struct Code {
    std::array<char16_t, 4> digits{};
    unsigned mask = 0;
};

Code CodeOf(QStringView text)
{
    Code code;
    for (int i = 0; i < 4; ++i) {
        code.digits[i] = text[i].unicode();
        code.mask |= 1u << (code.digits[i] - u'0');
    }
    return code;
}

Counts Score(const Code &a, const Code &b)
{
    int bulls = 0;
    for (int i = 0; i < 4; ++i)
        bulls += a.digits[i] == b.digits[i];
    return {bulls, std::popcount(a.mask & b.mask) - bulls};
}

const std::vector<Code> &AllCodes()
{
    static const std::vector<Code> all = [] {
        std::vector<Code> codes;
        for (const engine::Digits &number : harness::AllNumbers())
            codes.push_back(CodeOf(harness::Text(number)));
        return codes;
    }();
    return all;
}

QString TextOf(const Code &code)
{
    return QString(reinterpret_cast<const QChar *>(code.digits.data()), 4);
}

// One entry of a history column: a guess and its answer.
struct Entry {
    QString guess;
    Counts counts;
};

// Splits a history into its entries: the guess, `gap` spaces, then
// "<bulls>б.<cows>к. ".  Returns an empty text when every entry is well
// formed, otherwise what is wrong.
QString ParseHistory(const QString &text, int gap, QList<Entry> &entries)
{
    entries.clear();
    const qsizetype length = 4 + gap + 7;
    if (text.size() % length != 0)
        return QStringLiteral("the column's length is not a whole number of entries");
    for (qsizetype at = 0; at < text.size(); at += length) {
        const QStringView e = QStringView(text).mid(at, length);
        const QStringView tail = e.mid(4 + gap);
        bool spaces = true;
        for (int i = 0; i < gap; ++i)
            spaces = spaces && e[4 + i] == u' ';
        const auto count = [](QChar c) { return c >= u'0' && c <= u'4'; };
        const bool answer = count(tail[0]) && tail.mid(1, 2) == QStringView(u"б.") && count(tail[3])
                            && tail.mid(4, 3) == QStringView(u"к. ");
        if (!IsNumber(e.left(4)) || !spaces || !answer)
            return QStringLiteral("malformed entry \"%1\"").arg(e.toString());
        const Counts counts{tail[0].digitValue(), tail[3].digitValue()};
        if (counts.bulls + counts.cows > 4)
            return QStringLiteral("entry with more than four bulls and cows \"%1\"").arg(e.toString());
        entries.append({e.left(4).toString(), counts});
    }
    return QString();
}

// ---------------------------------------------------------------------------
// What the windows show, read back in one go.

struct Board {
    QString turn, lastChance, restart;
    QString bulls, cows, guess, shown, c1, h1, talker, score;
    bool alert = false, humanLit = false, computerLit = false;
    unsigned enabled = 0; // bit d: Button d; OkBit, CancelBit
    const QWidget *focus = nullptr;
    int humanWins = 0, brainWins = 0;
    QString secret, brainGuess;
    int candidates = 0;
    bool panelShown = false;
    QString panelNumber, target;
    std::array<QString, 5> panelSlots; // 1 .. 4
    std::array<QRgb, 10> marks{};      // 1 .. 9
};

// The match's state in the words the checks below use: whose move
// ("computer", "human", empty before the first game), the last chance
// ("Yes", "No"), and whether an outcome is still waiting for its dialog
// between events ("Yes" would be a fault).
const QString Computer = QStringLiteral("computer");
const QString Human = QStringLiteral("human");
const QString Yes = QStringLiteral("Yes");
const QString No = QStringLiteral("No");

const match::State &Match()
{
    return harness::Game().match.state();
}

QString TargetName(match::Target target)
{
    return target == match::Target::Number ? QStringLiteral("Your") : QString::number(int(target));
}

// The controls of the board and the panel that the soak reads and presses,
// found by their object names inside their own window once per world: the
// soak looks at them after every one of its many events.
struct Controls {
    // The board.
    QLabel *bulls = nullptr, *cows = nullptr, *guess = nullptr, *shown = nullptr;
    QLabel *c1 = nullptr, *h1 = nullptr, *talker = nullptr, *score = nullptr;
    QLabel *human = nullptr, *computer = nullptr;
    std::array<QPushButton *, 10> digits{}; // Button0 .. Button9
    QPushButton *ok = nullptr, *cancel = nullptr;
    QAction *menuNew = nullptr, *menuPanel = nullptr;
    // The panel.
    QLineEdit *number = nullptr;
    std::array<QLineEdit *, 5> fields{};         // EditPanel1 .. EditPanel4
    std::array<QLabel *, 10> marks{};            // LabelPanel1 .. LabelPanel9
    std::array<QPushButton *, 10> panelDigits{}; // ButtonPanel1 .. ButtonPanel9
    QPushButton *question = nullptr, *oh = nullptr, *point = nullptr, *erase = nullptr;
    QPushButton *autoAnswer = nullptr, *close = nullptr;
};

Controls ControlsOf(TFormMain *board, TFormPanel *panel)
{
    using harness::Find;
    Controls c;
    c.bulls = Find<QLabel>(board, "LabelEditComputer1");
    c.cows = Find<QLabel>(board, "LabelEditComputer2");
    c.guess = Find<QLabel>(board, "LabelEditHuman");
    c.shown = Find<QLabel>(board, "LabelComputerNumberValue");
    c.c1 = Find<QLabel>(board, "LabelC1");
    c.h1 = Find<QLabel>(board, "LabelH1");
    c.talker = Find<QLabel>(board, "LabelTalker");
    c.score = Find<QLabel>(board, "LabelScore");
    c.human = Find<QLabel>(board, "LabelHuman");
    c.computer = Find<QLabel>(board, "LabelComputer");
    for (int d = 0; d <= 9; ++d)
        c.digits[d] = Find<QPushButton>(board, QStringLiteral("Button%1").arg(d));
    c.ok = Find<QPushButton>(board, "BitBtnOK");
    c.cancel = Find<QPushButton>(board, "BitBtnNo");
    c.menuNew = Find<QAction>(board, "MenuNew");
    c.menuPanel = Find<QAction>(board, "MenuPanel");
    c.number = Find<QLineEdit>(panel, "EditPanelYour");
    for (int slot = 1; slot <= 4; ++slot)
        c.fields[slot] = Find<QLineEdit>(panel, QStringLiteral("EditPanel%1").arg(slot));
    for (int d = 1; d <= 9; ++d) {
        c.marks[d] = Find<QLabel>(panel, QStringLiteral("LabelPanel%1").arg(d));
        c.panelDigits[d] = Find<QPushButton>(panel, QStringLiteral("ButtonPanel%1").arg(d));
    }
    c.question = Find<QPushButton>(panel, "BitBtnQuestion");
    c.oh = Find<QPushButton>(panel, "BitBtnPanelOh");
    c.point = Find<QPushButton>(panel, "BitBtnPanelPoint");
    c.erase = Find<QPushButton>(panel, "BitBtnDelete");
    c.autoAnswer = Find<QPushButton>(panel, "BitBtnAuto");
    c.close = Find<QPushButton>(panel, "BitBtnPanelClose");
    return c;
}

// The controls of the current world's windows, found again when the world
// is a new one.
const Controls &Ui()
{
    static Controls controls;
    static QPointer<TFormMain> of;
    if (!of || of.data() != harness::Board()) {
        controls = ControlsOf(harness::Board(), harness::Panel());
        of = harness::Board();
    }
    return controls;
}

Board Snap()
{
    Board b;
    const match::State &m = Match();
    const Controls &ui = Ui();
    b.turn = m.turn == match::Side::Brain ? Computer : m.turn == match::Side::Player ? Human : QString();
    b.lastChance = m.lastChance ? Yes : No;
    b.restart = harness::Game().match.outcome() != match::Outcome::None ? Yes : No;
    b.bulls = ui.bulls->text();
    b.cows = ui.cows->text();
    b.guess = ui.guess->text();
    b.shown = ui.shown->text();
    b.c1 = ui.c1->text();
    b.h1 = ui.h1->text();
    b.talker = ui.talker->text();
    b.score = ui.score->text();
    b.alert = look::IsOpaque(ui.talker);
    b.humanLit = look::IsOpaque(ui.human);
    b.computerLit = look::IsOpaque(ui.computer);
    for (int d = 0; d <= 9; ++d)
        if (ui.digits[d]->isEnabled())
            b.enabled |= 1u << d;
    if (ui.ok->isEnabled())
        b.enabled |= OkBit;
    if (ui.cancel->isEnabled())
        b.enabled |= CancelBit;
    b.focus = harness::Board()->focusWidget();
    b.humanWins = m.playerWins;
    b.brainWins = m.brainWins;
    b.secret = QString::fromStdString(m.brainSecret.text);
    b.brainGuess = QString::fromStdString(m.brainGuess.text);
    b.candidates = harness::Game().table.count;
    b.panelShown = harness::Panel()->isVisible();
    b.panelNumber = ui.number->text();
    b.target = TargetName(harness::Game().notepad.target());
    for (int slot = 1; slot <= 4; ++slot)
        b.panelSlots[slot] = ui.fields[slot]->text();
    for (int d = 1; d <= 9; ++d)
        b.marks[d] = look::TextColour(ui.marks[d]).rgb();
    return b;
}

// Everything of the main window that an event may change.
bool SameBoard(const Board &a, const Board &b)
{
    return a.turn == b.turn && a.lastChance == b.lastChance && a.bulls == b.bulls && a.cows == b.cows
           && a.guess == b.guess && a.shown == b.shown && a.c1 == b.c1 && a.h1 == b.h1 && a.talker == b.talker
           && a.score == b.score && a.alert == b.alert && a.humanLit == b.humanLit && a.computerLit == b.computerLit
           && a.enabled == b.enabled && a.focus == b.focus;
}

bool SamePanel(const Board &a, const Board &b)
{
    return a.panelNumber == b.panelNumber && a.panelSlots == b.panelSlots && a.marks == b.marks;
}

QString Name(const QWidget *w)
{
    return w ? w->objectName() : QStringLiteral("-");
}

// One line of the board for the event log.
QString Brief(const Board &b)
{
    return QStringLiteral("turn=%1 last=%2 shown=%3 b=%4 c=%5 g=%6 C1=[%7] H1=[%8] score=%9 focus=%10 panel=%11:%12")
        .arg(b.turn.isEmpty() ? QStringLiteral("-") : b.turn, b.lastChance, b.shown, b.bulls, b.cows, b.guess, b.c1,
             b.h1, b.score)
        .arg(Name(b.focus), b.panelShown ? QStringLiteral("shown") : QStringLiteral("hidden"), b.panelNumber);
}

QString Dump(const Board &b)
{
    QString enabled;
    for (int d = 0; d <= 9; ++d)
        if (b.enabled & (1u << d))
            enabled += QString::number(d);
    if (b.enabled & OkBit)
        enabled += QStringLiteral(" OK");
    if (b.enabled & CancelBit)
        enabled += QStringLiteral(" Cancel");
    return Brief(b)
           + QStringLiteral("\n      enabled=[%1] talker=\"%2\"%3 lit=%4%5 secret=%6 candidates=%7 target=%8"
                            " slots=[%9]")
                 .arg(enabled, b.talker, b.alert ? QStringLiteral(" (alert)") : QString(),
                      b.humanLit ? QStringLiteral("H") : QString(), b.computerLit ? QStringLiteral("C") : QString(),
                      b.secret)
                 .arg(b.candidates)
                 .arg(b.target, QStringList(b.panelSlots.begin() + 1, b.panelSlots.end()).join(u'|'));
}

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// On Wayland every event is drawn: the frames the compositor is sent and
// shows are what a window hides between there, and a fault of the
// platform's in that handshake shows only when windows are drawn as a
// player sees them.
void SetPainting(bool on)
{
    if (OnWayland())
        on = true;
    harness::Board()->setUpdatesEnabled(on);
    harness::Panel()->setUpdatesEnabled(on);
}

// ---------------------------------------------------------------------------
// What an event amounts to for the board, worked out before it is sent.

enum class Act {
    Nothing, // must leave the board and the panel as they are
    Digit,   // a digit of the answer or the guess
    Ok,      // OK pressed while enabled
    Cancel,  // Cancel pressed, or Esc / Backspace typed
    NewGame,
    Auto,        // the panel's Auto with `number` in the panel
    Mark,        // a mark label of the panel pressed
    PanelOnly,   // anything else on the panel: the board stays as it is
    TogglePanel, // shows or hides the panel
};

struct Action {
    Action() = default;
    Action(Act kind, int d = -1, bool key = false, const QString &panelNumber = QString())
        : act(kind), digit(d), byKey(key), number(panelNumber)
    {
    }
    Act act = Act::Nothing;
    int digit = -1;     // Digit: which; Mark: which label
    bool byKey = false; // Digit: typed rather than pressed
    QString number;     // Auto: the panel's number
};

// One outcome or find dialog as it stood while open.
struct Seen {
    QDialog *dialog = nullptr;
    Board board;
    QString shown;   // the number the dialog shows, where it has one
    QString outside; // the windows' state as seen from outside
};

QString DialogName(const QDialog *d)
{
    return d ? d->objectName() : QStringLiteral("none");
}

// Whether `d` is the dialog of that object name.
bool IsDialog(const QDialog *d, const char *name)
{
    return d && d->objectName() == QLatin1String(name);
}

#define EXPECT(cond, what)                                                                                             \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            return QString::fromUtf8(what " [" #cond "]");                                                             \
    } while (false)

// Deterministic digest of the run, so that two runs of one seed can be
// compared.  With a trace file, every text taken in is also written there,
// one to a line, so that two runs whose digests differ can be compared line
// by line.
struct Digest {
    quint64 value = 14695981039346656037ull;
    QFile *trace = nullptr;
    void add(const QString &text)
    {
        for (QChar c : text) {
            value ^= c.unicode();
            value *= 1099511628211ull;
        }
        if (trace) {
            trace->write(text.toUtf8());
            trace->write("\n");
        }
    }
};

// ---------------------------------------------------------------------------
// What the run shows and says, as the digest takes it in.  Only what can be
// seen and heard from outside the program is read: controls found by their
// window's and their own object names, with their texts, fills, colours,
// enabled states and the focus, and what the screen reader is told, in
// order.  So one seed gives one digest for as long as the program looks,
// behaves and speaks the same, however it is built inside.
//
// Without a desktop's accessibility bus Qt passes no accessibility event
// on, so an announcement is heard here as a screen reader would read it
// back: the accessible name of the hidden control named Announcer, which
// is the last announcement made.  It is listened to at every turn of the
// event loop and as every dialog opens, the points at which the program
// can have said something; one sentence said twice in a row is heard once.

class Outside
{
public:
    Outside();

    // Every control of every window, by name: the names, once, for the
    // digest to start with.
    QString inventory() const;
    // The state of the windows now, in one line.
    QString state() const;
    // What was announced, and which dialogs opened, since the last call,
    // in the order it happened.
    QString heard();
    // A dialog opening, in its place among the announcements.
    void opened(const QDialog *dialog);
    // Takes in a new announcement, if one was made since the last call.
    void listen();

private:
    struct Control {
        QString name; // Window/Control
        QPointer<QObject> object;
    };
    QList<Control> m_controls; // buttons, fields and menu commands, by name
    QWidget *m_main = nullptr;
    QWidget *m_panel = nullptr;
    QList<QPointer<QLabel>> m_boardLabels; // every named label of the main window, by name
    QList<QPointer<QLineEdit>> m_panelFields;
    QList<QPointer<QLabel>> m_marks; // LabelPanel1 .. LabelPanel9
    QList<QPointer<QWidget>> m_windows;
    QPointer<QWidget> m_announcer;
    QString m_last; // the announcer's name when last listened to
    QStringList m_heard;
};

// Named by the program: Qt names some parts of its own ("qt_...").
bool OwnName(const QObject *object)
{
    return !object->objectName().isEmpty() && !object->objectName().startsWith(QLatin1String("qt_"));
}

template <typename T>
QList<T *> NamedChildren(QWidget *window)
{
    QList<T *> found;
    for (T *child : window->findChildren<T *>())
        if (OwnName(child))
            found << child;
    std::stable_sort(found.begin(), found.end(),
                     [](const T *a, const T *b) { return a->objectName() < b->objectName(); });
    return found;
}

Outside::Outside()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("Form")))
            windows << w;
    std::sort(windows.begin(), windows.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    for (QWidget *window : windows) {
        m_windows << window;
        const QString prefix = window->objectName() + u'/';
        for (QAbstractButton *button : NamedChildren<QAbstractButton>(window))
            m_controls.append({prefix + button->objectName(), button});
        for (QLineEdit *field : NamedChildren<QLineEdit>(window))
            m_controls.append({prefix + field->objectName(), field});
        QList<QAction *> actions;
        for (QAction *action : window->findChildren<QAction *>())
            if (OwnName(action))
                actions << action;
        std::stable_sort(actions.begin(), actions.end(),
                         [](const QAction *a, const QAction *b) { return a->objectName() < b->objectName(); });
        for (QAction *action : actions)
            m_controls.append({prefix + action->objectName(), action});
        if (window->objectName() == QLatin1String("FormMain")) {
            m_main = window;
            for (QLabel *label : NamedChildren<QLabel>(window))
                m_boardLabels << label;
        } else if (window->objectName() == QLatin1String("FormPanel")) {
            m_panel = window;
            for (QLineEdit *field : NamedChildren<QLineEdit>(window))
                m_panelFields << field;
            for (int d = 1; d <= 9; ++d)
                m_marks << harness::Find<QLabel>(window, QStringLiteral("LabelPanel%1").arg(d));
        }
    }
    listen();
    m_heard.clear(); // what was said before the run
}

void Outside::listen()
{
    if (!m_announcer) {
        for (QWidget *window : std::as_const(m_windows))
            if (window)
                if (auto *found = window->findChild<QWidget *>(QStringLiteral("Announcer")))
                    m_announcer = found;
        if (!m_announcer)
            return;
    }
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_announcer);
    const QString name = iface ? iface->text(QAccessible::Name) : QString();
    if (name != m_last) {
        m_last = name;
        m_heard << u'"' + name + u'"';
    }
}

void Outside::opened(const QDialog *dialog)
{
    listen();
    m_heard << QStringLiteral("<%1>").arg(dialog->objectName());
}

QString Outside::heard()
{
    listen();
    const QString heard = m_heard.join(u' ');
    m_heard.clear();
    return heard;
}

QString Outside::inventory() const
{
    QStringList names;
    for (const Control &c : m_controls)
        names << c.name;
    return names.join(u' ');
}

QString Outside::state() const
{
    QString line;
    line.reserve(1024);
    // The main window's labels: text, and a mark for an opaque one (the
    // lit name of the side to move, the alert of the message line).
    for (const QLabel *label : m_boardLabels) {
        line += label->text();
        line += label->autoFillBackground() ? u'#' : u'|';
    }
    const auto focusName = [](const QWidget *window) {
        const QWidget *focus = window ? window->focusWidget() : nullptr;
        return focus ? focus->objectName() : QStringLiteral("-");
    };
    line += QStringLiteral(" focus=") + focusName(m_main);
    // Which controls are enabled, in the order of the inventory.
    line += QStringLiteral(" on=");
    for (const Control &c : m_controls) {
        bool enabled = false;
        if (const auto *w = qobject_cast<const QWidget *>(c.object.data()))
            enabled = w->isEnabled();
        else if (const auto *a = qobject_cast<const QAction *>(c.object.data()))
            enabled = a->isEnabled();
        line += enabled ? u'1' : u'0';
    }
    line += QStringLiteral(" shown=");
    for (const QWidget *window : m_windows)
        if (window && window->isVisible())
            line += window->objectName() + u',';
    // The panel: its fields (the number and the four slots), its focus
    // and the colour of each mark.
    line += QStringLiteral(" panel=");
    for (const QLineEdit *field : m_panelFields) {
        line += field->text();
        line += u'|';
    }
    line += QStringLiteral(" focus=") + focusName(m_panel) + QStringLiteral(" marks=");
    for (const QLabel *mark : m_marks)
        line += mark ? mark->palette().color(QPalette::Active, QPalette::WindowText).name() : QStringLiteral("?");
    return line;
}

// ---------------------------------------------------------------------------
// The soak itself: a weighted table of events, a simulated player who
// mostly tells the truth, and one check after every event.

class Soak
{
public:
    explicit Soak(quint64 seed);

    // Runs `events` events; an empty text when all went well.
    QString run(qint64 events);
    // The last event: No in an outcome dialog ends the program.
    QString endWithNo();
    QString summary(double seconds) const;
    QString recent() const;

    qint64 done = 0;
    Digest digest;

private:
    struct EventKind {
        const char *name;
        int weight;
        Action (Soak::*run)();
    };
    static const EventKind Events[];

    // Events.
    Action advance();
    Action digitKey();
    Action cancelKey();
    Action pressKey();
    Action otherKey();
    Action clickMain();
    Action newGame();
    Action togglePanel();
    Action showPanel();
    Action panelKey();
    Action panelClick();
    Action autoAnswer();

    // Means.
    Action typeMain(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = {});
    Action clickMainButton(QPushButton *button);
    Action pressDigit(int digit);
    Action confirmEntry();
    void clickPanel(QWidget *control, Qt::MouseButton button = Qt::LeftButton);

    // The simulated player.
    void plan(const Board &b);
    QString randomNumber();

    // Checks.
    QString check(const Board &before, const Action &action, const Board &after);
    QString checkBoard(const Board &x);
    QString checkSubmit(const Board &before, const Board &after);
    QString checkGuess(const Board &before, const Board &after);
    QString checkFresh(const Board &after);
    QString checkDialog(const Seen &seen);
    const std::vector<Code> &survivors(const QString &c1, const QList<Entry> &entries);

    // Dialogs.
    void poll();
    // Runs what the event queued, as the idle event loop between two acts
    // of a player does: what is to be announced, and an outcome's dialog,
    // which the board opens once the act is done.  A dialog's answer may
    // queue the next outcome's dialog and the next game's announcement,
    // which take another round each.
    void settle();

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(int percent) { return below(100) < percent; }

    std::mt19937_64 m_random;
    Outside m_outside;
    QTimer m_poll;
    QString m_detail;
    std::deque<QString> m_recent;

    // The player's side of the current game.
    qint64 m_game = 0;
    qint64 m_plannedGame = -1;
    QString m_planKey;
    QString m_mine;
    QString m_answer; // two digits: bulls, cows
    QString m_guessPlan;

    // Dialogs seen during the current event.
    QList<Seen> m_seen;
    QDialog *m_open = nullptr;
    QString m_pendingError; // found while an event ran, reported after it
    bool m_answerNo = false;

    // Expected score: counted from the dialogs.
    int m_humanWins = 0;
    int m_brainWins = 0;

    // Survivors of the Brain's column, kept for the column last asked about.
    QString m_survivorsFor;
    std::vector<Code> m_survivors;
    // Columns already found well formed.
    QString m_goodC1, m_goodH1;
    QList<Entry> m_c1Entries, m_h1Entries;

    // Tallies.
    qint64 m_wins = 0, m_losses = 0, m_draws = 0, m_errors = 0, m_finds = 0, m_newGames = 0;
    qint64 m_answers = 0, m_guesses = 0, m_refusals = 0, m_autos = 0, m_dialogEscapes = 0;
};

const Soak::EventKind Soak::Events[] = {
    {"advance", 340, &Soak::advance},         // the next key of a planned answer or guess
    {"digit-key", 90, &Soak::digitKey},       // any digit typed on the board
    {"cancel-key", 30, &Soak::cancelKey},     // Esc or Backspace on the board
    {"press-key", 40, &Soak::pressKey},       // Enter or Space on the board's focused control
    {"other-key", 30, &Soak::otherKey},       // characters the board ignores
    {"click-main", 90, &Soak::clickMain},     // any of the board's twelve buttons, enabled or not
    {"new-game", 3, &Soak::newGame},          // menu or Ctrl+N, at any moment
    {"toggle-panel", 10, &Soak::togglePanel}, // F2, the menu, the panel's close button or box
    {"panel-key", 40, &Soak::panelKey},       // characters typed on the panel
    {"panel-click", 50, &Soak::panelClick},   // any control of the panel, the marks included
    {"auto", 25, &Soak::autoAnswer},          // a number into the panel, then Auto
};

Soak::Soak(quint64 seed)
{
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), 0x736f616bu};
    m_random.seed(sequence);
    harness::Game().random.setFixedSeed(seed);
    m_survivors = AllCodes();
    m_poll.setInterval(0);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
    m_poll.start();
}

QString Soak::run(qint64 events)
{
    int total = 0;
    for (const EventKind &kind : Events)
        total += kind.weight;
    SetPainting(false);
    Board before = Snap();
    if (const QString error = checkBoard(before); !error.isEmpty())
        return error;
    digest.add(m_outside.inventory());
    digest.add(m_outside.state());
    for (; done < events; ++done) {
        int pick = below(total);
        const EventKind *kind = Events;
        while (pick >= kind->weight)
            pick -= (kind++)->weight;

        m_seen.clear();
        m_detail.clear();
        plan(before);
        const Action action = (this->*kind->run)();
        // Let queued work (activation, what is to be announced, an outcome's
        // dialog) run, as the idle event loop between two acts of a player
        // does.  A button press repaints its window at once, which would cost
        // more than all the rest of an event, so the two windows are painted
        // every 256 events instead.
        if (done % 256 == 255) {
            SetPainting(true);
            settle();
            SetPainting(false);
        } else {
            settle();
        }
        const Board after = Snap();

        QString line = QStringLiteral("#%1 %2 %3").arg(done).arg(QLatin1String(kind->name), m_detail);
        QString seen;
        for (const Seen &s : m_seen) {
            line += QStringLiteral(" <%1>").arg(DialogName(s.dialog));
            seen += QStringLiteral(" <%1 %2> %3").arg(DialogName(s.dialog), s.shown, s.outside);
        }
        digest.add(line + seen + QStringLiteral(" -> ") + m_outside.state() + QStringLiteral(" heard: ")
                   + m_outside.heard());
        line += QStringLiteral("\n      -> ") + Brief(after);
        m_recent.push_back(line);
        if (m_recent.size() > 20)
            m_recent.pop_front();

        QString error = m_pendingError;
        if (error.isEmpty())
            error = check(before, action, after);
        if (!error.isEmpty())
            return error + QStringLiteral("\n  before: ") + Dump(before) + QStringLiteral("\n  after:  ") + Dump(after);
        before = after;
    }
    SetPainting(true);
    return QString();
}

// ---------------------------------------------------------------------------
// The simulated player.

QString Soak::randomNumber()
{
    QString digits = QStringLiteral("123456789");
    QString number;
    while (number.size() < 4) {
        const QChar c = digits.at(below(int(digits.size())));
        number += c;
        digits.remove(c);
    }
    return number;
}

// Makes the player's plan for the move on the board: a number of their own
// for each game, an answer to the Brain's guess that is mostly the truth,
// and a guess that is sometimes the Brain's hidden number.
void Soak::plan(const Board &b)
{
    if (m_plannedGame != m_game) {
        m_plannedGame = m_game;
        m_mine = randomNumber();
    }
    const QString key = QString::number(m_game) + b.turn + b.shown + b.c1 + u'|' + b.h1;
    if (key == m_planKey)
        return;
    m_planKey = key;
    if (b.turn == Computer) {
        if (chance(95) && IsNumber(b.shown)) {
            const Counts truth = Score(b.shown, m_mine);
            m_answer = QString::number(truth.bulls) + QString::number(truth.cows);
        } else {
            m_answer = QString::number(below(5)) + QString::number(below(5));
        }
    } else if (b.turn == Human) {
        m_guessPlan = chance(b.lastChance == Yes ? 40 : 12) ? b.secret : randomNumber();
    }
}

// ---------------------------------------------------------------------------
// Means of input.  A user who types on or clicks a window activates it
// first (harness::FocusWindow).

// A key as the event log shows it.
QString KeyName(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    QString name = QLatin1Char('\'') + text + QLatin1Char('\'');
    switch (key) {
    case Qt::Key_Escape:
        name = QStringLiteral("Esc");
        break;
    case Qt::Key_Backspace:
        name = QStringLiteral("Backspace");
        break;
    case Qt::Key_Delete:
        name = QStringLiteral("Delete");
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        name = QStringLiteral("Enter");
        break;
    case Qt::Key_Space:
        name = QStringLiteral("Space");
        break;
    case Qt::Key_Tab:
        name = QStringLiteral("Tab");
        break;
    case Qt::Key_Backtab:
        name = QStringLiteral("Shift+Tab");
        break;
    default:
        break;
    }
    return (modifiers & Qt::ControlModifier) ? QStringLiteral("Ctrl+") + name : name;
}

QWidget *MainFocus()
{
    return harness::Board()->focusWidget() ? harness::Board()->focusWidget() : harness::Board();
}

QWidget *PanelFocus()
{
    return harness::Panel()->focusWidget() ? harness::Panel()->focusWidget() : harness::Panel();
}

// What a press of `w` does when it is one of the board's buttons.
Action ButtonAction(const QWidget *w)
{
    const auto *button = qobject_cast<const QPushButton *>(w);
    if (!button || !button->isEnabled())
        return {};
    if (button == Ui().ok)
        return {Act::Ok};
    if (button == Ui().cancel)
        return {Act::Cancel};
    for (int d = 0; d <= 9; ++d)
        if (button == Ui().digits[d])
            return {Act::Digit, d, false};
    return {};
}

Action Soak::typeMain(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    harness::FocusWindow(harness::Board());
    QWidget *focus = MainFocus();
    Action action;
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && (key == Qt::Key_Escape || key == Qt::Key_Backspace))
        action = {Act::Cancel};
    else if (plain && text.size() == 1 && harness::WesternDigits(text)[0] >= u'0'
             && harness::WesternDigits(text)[0] <= u'9')
        action = {Act::Digit, harness::WesternDigits(text)[0].digitValue(), true};
    else if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space))
        action = ButtonAction(focus);
    m_detail = QStringLiteral("%1 on %2").arg(KeyName(key, text, modifiers), Name(focus));
    QTest::sendKeyEvent(QTest::Click, focus, key, text, modifiers);
    return action;
}

Action Soak::clickMainButton(QPushButton *button)
{
    harness::FocusWindow(harness::Board());
    const Action action = ButtonAction(button);
    m_detail = QStringLiteral("click %1%2")
                   .arg(button->objectName(), button->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    QTest::mouseClick(button, Qt::LeftButton);
    return action;
}

Action Soak::pressDigit(int digit)
{
    if (chance(75))
        return typeMain(Qt::Key(Qt::Key_0 + digit), QString::number(digit));
    return clickMainButton(Ui().digits[digit]);
}

Action Soak::confirmEntry()
{
    const int how = below(100);
    if (how < 45)
        return typeMain(chance(50) ? Qt::Key_Return : Qt::Key_Enter, QStringLiteral("\r"));
    if (how < 65)
        return typeMain(Qt::Key_Space, QStringLiteral(" "));
    return clickMainButton(Ui().ok);
}

void Soak::clickPanel(QWidget *control, Qt::MouseButton button)
{
    harness::FocusWindow(harness::Panel());
    QTest::mouseClick(control, button);
}

// ---------------------------------------------------------------------------
// Events.

// The player's next step: the next digit of the planned answer or guess,
// or confirming a complete entry.
Action Soak::advance()
{
    const QString turn = Snap().turn;
    if (turn.isEmpty())
        return chance(30) ? newGame() : digitKey();
    if (turn == Computer) {
        const QString bulls = Ui().bulls->text();
        const QString cows = Ui().cows->text();
        if (!bulls.isEmpty() && !cows.isEmpty()) {
            // Other keys got in between: mostly the player notices.
            if (bulls + cows != m_answer && chance(70))
                return typeMain(Qt::Key_Escape, QStringLiteral("\x1b"));
            return confirmEntry();
        }
        if (bulls.isEmpty())
            return pressDigit(m_answer[0].digitValue());
        // A slip of the finger: mostly start the answer again.
        if (bulls != m_answer.left(1) && chance(50))
            return typeMain(Qt::Key_Escape, QStringLiteral("\x1b"));
        return pressDigit(m_answer[1].digitValue());
    }
    const QString guess = Ui().guess->text();
    if (guess.size() == 4)
        return confirmEntry();
    if (!m_guessPlan.startsWith(guess)) {
        // Other keys got in between: the player goes on from what stands.
        QString rest = QStringLiteral("123456789");
        for (QChar c : guess)
            rest.remove(c);
        m_guessPlan = guess;
        while (m_guessPlan.size() < 4) {
            const QChar c = rest.at(below(int(rest.size())));
            m_guessPlan += c;
            rest.remove(c);
        }
    }
    return pressDigit(m_guessPlan.at(guess.size()).digitValue());
}

Action Soak::digitKey()
{
    const int d = below(10);
    return typeMain(Qt::Key(Qt::Key_0 + d), QString::number(d));
}

Action Soak::cancelKey()
{
    return chance(50) ? typeMain(Qt::Key_Escape, QStringLiteral("\x1b"))
                      : typeMain(Qt::Key_Backspace, QStringLiteral("\b"));
}

Action Soak::pressKey()
{
    switch (below(3)) {
    case 0:
        return typeMain(Qt::Key_Return, QStringLiteral("\r"));
    case 1:
        return typeMain(Qt::Key_Enter, QStringLiteral("\r"));
    default:
        return typeMain(Qt::Key_Space, QStringLiteral(" "));
    }
}

// Characters that are no answer and no guess: letters, marks, digits of
// scripts whose keyboards type Western digits, and digits with Ctrl held.
Action Soak::otherKey()
{
    static const QString others = QStringLiteral("aZжЯ?*!-+.,/=é३５²");
    const int pick = below(int(others.size()) + 2);
    if (pick == others.size()) {
        const int d = below(10);
        return typeMain(Qt::Key(Qt::Key_0 + d), QString::number(d), Qt::ControlModifier);
    }
    if (pick > others.size())
        return typeMain(Qt::Key_Delete, QString(QChar(127)));
    return typeMain(Qt::Key_unknown, QString(others.at(pick)));
}

Action Soak::clickMain()
{
    const int pick = below(12);
    QPushButton *button = pick < 10 ? Ui().digits[pick] : pick == 10 ? Ui().ok : Ui().cancel;
    return clickMainButton(button);
}

Action Soak::newGame()
{
    const int how = below(3);
    if (how == 0 || (how == 2 && !harness::Panel()->isVisible())) {
        harness::FocusWindow(harness::Board());
        m_detail = QStringLiteral("Ctrl+N on %1").arg(Name(MainFocus()));
        QTest::keyClick(MainFocus(), Qt::Key_N, Qt::ControlModifier);
    } else if (how == 1) {
        m_detail = QStringLiteral("menu New");
        Ui().menuNew->trigger();
    } else {
        harness::FocusWindow(harness::Panel());
        m_detail = QStringLiteral("Ctrl+N on the panel's %1").arg(Name(PanelFocus()));
        QTest::keyClick(PanelFocus(), Qt::Key_N, Qt::ControlModifier);
    }
    return {Act::NewGame};
}

// A panel event while the panel is hidden: the player opens it first.
Action Soak::showPanel()
{
    const Action action = togglePanel();
    m_detail.prepend(QStringLiteral("(panel hidden) "));
    return action;
}

Action Soak::togglePanel()
{
    const bool shown = harness::Panel()->isVisible();
    switch (below(4)) {
    case 0:
        harness::FocusWindow(harness::Board());
        m_detail = QStringLiteral("F2 on %1").arg(Name(MainFocus()));
        QTest::keyClick(MainFocus(), Qt::Key_F2);
        break;
    case 1:
        m_detail = QStringLiteral("menu Panel");
        Ui().menuPanel->trigger();
        break;
    default:
        if (!shown) {
            m_detail = QStringLiteral("MenuPanelClick");
            harness::Board()->MenuPanelClick();
        } else if (chance(50)) {
            m_detail = QStringLiteral("F2 on the panel's %1").arg(Name(PanelFocus()));
            harness::FocusWindow(harness::Panel());
            QTest::keyClick(PanelFocus(), Qt::Key_F2);
        } else if (chance(50)) {
            m_detail = QStringLiteral("click BitBtnPanelClose");
            clickPanel(Ui().close);
        } else {
            m_detail = QStringLiteral("the panel's close box");
            harness::Panel()->close();
        }
        break;
    }
    return {Act::TogglePanel};
}

Action Soak::panelKey()
{
    if (!harness::Panel()->isVisible())
        return showPanel();
    harness::FocusWindow(harness::Panel());
    QWidget *focus = PanelFocus();
    static const QString typed = QStringLiteral("0123456789?!*a ж");
    const int pick = below(int(typed.size()) + 6);
    Qt::Key key = Qt::Key_unknown;
    QString text;
    if (pick < typed.size()) {
        text = typed.at(pick);
        const QChar c = text[0];
        key = c.unicode() >= 0x80 ? Qt::Key(c.unicode())
              : c.isDigit()       ? Qt::Key(Qt::Key_0 + c.digitValue())
              : c == u' '         ? Qt::Key_Space
                                  : Qt::Key_unknown;
    } else {
        switch (pick - typed.size()) {
        case 0:
            key = Qt::Key_Escape;
            text = QStringLiteral("\x1b");
            break;
        case 1:
            key = Qt::Key_Backspace;
            text = QStringLiteral("\b");
            break;
        case 2:
            key = Qt::Key_Delete;
            text = QString(QChar(127));
            break;
        case 3:
            key = Qt::Key_Return;
            text = QStringLiteral("\r");
            break;
        case 4:
            key = Qt::Key_Tab;
            text = QStringLiteral("\t");
            break;
        default:
            key = Qt::Key_Backtab;
            break;
        }
    }
    m_detail = QStringLiteral("%1 on the panel's %2").arg(KeyName(key, text, {}), Name(focus));
    Action action{Act::PanelOnly};
    if (key == Qt::Key_Space || key == Qt::Key_Return) {
        if (focus == Ui().autoAnswer)
            action = {Act::Auto, -1, true, Ui().number->text()};
        else if (focus == Ui().close)
            action = {Act::TogglePanel};
    }
    QTest::sendKeyEvent(QTest::Click, focus, key, text, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    return action;
}

Action Soak::panelClick()
{
    if (!harness::Panel()->isVisible())
        return showPanel();
    const Controls &p = Ui();
    const int pick = below(27);
    QWidget *control = nullptr;
    Action action{Act::PanelOnly};
    Qt::MouseButton button = Qt::LeftButton;
    if (pick < 9) {
        control = p.marks[pick + 1];
        action = {Act::Mark, pick + 1};
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        button = buttons[below(3)];
    } else if (pick < 18) {
        control = p.panelDigits[pick - 8];
    } else {
        QWidget *others[] = {p.number,   p.fields[1], p.fields[2], p.fields[3], p.fields[4],
                             p.question, p.oh,        p.point,     p.erase};
        control = others[pick - 18];
    }
    if (chance(6)) {
        control = p.autoAnswer;
        button = Qt::LeftButton;
        action = {Act::Auto, -1, false, p.number->text()};
    } else if (chance(2)) {
        control = p.close;
        button = Qt::LeftButton;
        action = {Act::TogglePanel};
    }
    m_detail = QStringLiteral("click%1 the panel's %2")
                   .arg(button == Qt::LeftButton ? QString() : QStringLiteral(" (other button)"), Name(control));
    clickPanel(control, button);
    return action;
}

// Puts a number into the panel with its own buttons, then presses Auto:
// mostly the player's real number, sometimes any four characters.
Action Soak::autoAnswer()
{
    if (!harness::Panel()->isVisible())
        return showPanel();
    QString number = m_mine;
    if (chance(15)) {
        number.clear();
        const int length = 1 + below(4);
        while (number.size() < length)
            number += PanelChars.at(below(int(PanelChars.size())));
    }
    clickPanel(Ui().number);
    clickPanel(Ui().erase);
    for (QChar c : number) {
        QWidget *button = c == u'?'   ? Ui().question
                          : c == u'!' ? Ui().oh
                          : c == u'*' ? Ui().point
                                      : Ui().panelDigits[c.digitValue()];
        clickPanel(button);
    }
    m_detail = QStringLiteral("number %1, then Auto").arg(number);
    if (Ui().number->text() != number) {
        m_pendingError = QStringLiteral("the panel's number reads \"%1\" after keying \"%2\" with its buttons")
                             .arg(Ui().number->text(), number);
    }
    clickPanel(Ui().autoAnswer);
    ++m_autos;
    return {Act::Auto, -1, false, number};
}

// ---------------------------------------------------------------------------
// Outcome dialogs: answered Yes (by click, Enter or Space) or closed with
// the close box; Escape first now and then, which must leave them open.

void Soak::settle()
{
    qsizetype dialogs = -1;
    while (dialogs != m_seen.size()) {
        dialogs = m_seen.size();
        QCoreApplication::processEvents();
    }
}

void Soak::poll()
{
    m_outside.listen();
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    if (m_open != dialog) {
        m_open = dialog;
        m_outside.opened(dialog);
        Seen seen{dialog, Snap(), QString(), m_outside.state()};
        if (IsDialog(dialog, "FormYourNumber"))
            seen.shown = harness::Find<QLabel>(dialog, "LabelYourNumber")->text();
        else if (IsDialog(dialog, "FormOver"))
            seen.shown = harness::Find<QLabel>(dialog, "LabelNumber")->text();
        m_seen.append(seen);
        if (IsDialog(dialog, "FormWin")) {
            ++m_wins;
            ++m_humanWins;
        } else if (IsDialog(dialog, "FormOver")) {
            ++m_losses;
            ++m_brainWins;
        } else if (IsDialog(dialog, "FormCompromis")) {
            ++m_draws;
        } else if (IsDialog(dialog, "FormYourError")) {
            ++m_errors;
        } else if (IsDialog(dialog, "FormYourNumber")) {
            ++m_finds;
        }
        if (!IsDialog(dialog, "FormYourNumber"))
            ++m_game; // the next game is set up as soon as this one closes
        if (m_pendingError.isEmpty())
            m_pendingError = checkDialog(seen);
    }

    struct Buttons {
        const char *dialog;
        const char *yes;
        const char *no;
    };
    const Buttons all[] = {
        {"FormYourNumber", "BitBtnYourNumberOK", nullptr},
        {"FormWin", "BitBtnWinYes", "BitBtnWinNo"},
        {"FormOver", "BitBtnOverYes", "BitBtnOverNo"},
        {"FormCompromis", "BitBtnCompromisYes", "BitBtnCompromisNo"},
        {"FormYourError", "BitBtnYourErrorYes", "BitBtnYourErrorNo"},
    };
    QPushButton *yes = nullptr;
    QPushButton *no = nullptr;
    for (const Buttons &b : all) {
        if (IsDialog(dialog, b.dialog)) {
            yes = harness::Find<QPushButton>(dialog, b.yes);
            no = b.no ? harness::Find<QPushButton>(dialog, b.no) : nullptr;
        }
    }
    if (!yes) {
        if (m_pendingError.isEmpty())
            m_pendingError = QStringLiteral("an unexpected modal window %1").arg(DialogName(dialog));
        dialog->close();
        m_open = nullptr;
        return;
    }
    if (m_answerNo) {
        (no ? no : yes)->click();
        m_open = nullptr;
        return;
    }

    const int how = below(100);
    if (how < 10) {
        ++m_dialogEscapes;
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        if (!dialog->isVisible() && m_pendingError.isEmpty())
            m_pendingError = QStringLiteral("Escape closed %1").arg(DialogName(dialog));
        if (dialog->isVisible())
            return; // asked again at the next turn of the loop
    } else if (how < 45) {
        QTest::mouseClick(yes, Qt::LeftButton);
    } else if (how < 70) {
        QWidget *focus = dialog->focusWidget();
        if (focus != yes && m_pendingError.isEmpty())
            m_pendingError = QStringLiteral("%1 opened with the focus on %2").arg(DialogName(dialog), Name(focus));
        QTest::keyClick(focus ? focus : dialog, chance(50) ? Qt::Key_Return : Qt::Key_Space);
    } else {
        dialog->close();
    }
    if (dialog->isVisible()) {
        if (m_pendingError.isEmpty())
            m_pendingError = QStringLiteral("%1 stayed open after being answered").arg(DialogName(dialog));
        dialog->close();
    }
    m_open = nullptr;
}

// ---------------------------------------------------------------------------
// Checks.

const std::vector<Code> &Soak::survivors(const QString &c1, const QList<Entry> &entries)
{
    constexpr qsizetype EntryLength = 14;
    if (!c1.startsWith(m_survivorsFor)) {
        m_survivors = AllCodes();
        m_survivorsFor.clear();
    }
    for (qsizetype i = m_survivorsFor.size() / EntryLength; i < entries.size(); ++i) {
        const Code guess = CodeOf(entries[i].guess);
        std::erase_if(m_survivors, [&](const Code &c) { return Score(c, guess) != entries[i].counts; });
    }
    m_survivorsFor = c1;
    return m_survivors;
}

// What must hold of the board at rest, whatever came before.
QString Soak::checkBoard(const Board &x)
{
    EXPECT(x.humanWins == m_humanWins && x.brainWins == m_brainWins, "the score counts every win and loss once");
    EXPECT(x.score == QStringLiteral("%1 : %2").arg(x.humanWins).arg(x.brainWins), "the score shows the counts");
    EXPECT(x.panelNumber.size() <= 4, "the panel's number holds at most four characters");
    for (QChar c : x.panelNumber)
        EXPECT(PanelChars.contains(c), "the panel's number holds digits 1 to 9 and marks only");
    for (int slot = 1; slot <= 4; ++slot) {
        const QString &text = x.panelSlots[slot];
        EXPECT(text.isEmpty() || (text.size() == 2 && text[0] == u' ' && PanelChars.contains(text[1])),
               "a panel slot is empty or a space and one character");
    }
    for (int d = 1; d <= 9; ++d) {
        const QRgb m = x.marks[d];
        EXPECT(std::find(std::begin(MarkCycle), std::end(MarkCycle), m) != std::end(MarkCycle),
               "a mark is one of the four colours");
    }
    EXPECT(x.target == QLatin1String("Your") || (x.target.size() == 1 && x.target[0] >= u'1' && x.target[0] <= u'4'),
           "the panel's target names one of its fields");
    EXPECT(harness::BoardMessages.contains(x.talker), "the message line shows one of the board's messages");

    if (x.turn.isEmpty()) {
        EXPECT(x.enabled == 0, "before the first game no button is enabled");
        EXPECT(x.bulls.isEmpty() && x.cows.isEmpty() && x.guess.isEmpty() && x.shown.isEmpty() && x.c1.isEmpty()
                   && x.h1.isEmpty(),
               "before the first game the board is empty");
        EXPECT(x.talker == StartMessage && !x.alert, "before the first game the start message stands");
        return QString();
    }

    EXPECT(x.turn == Computer || x.turn == Human, "Turn is computer or human");
    EXPECT(x.lastChance == Yes || x.lastChance == No, "LastChance is Yes or No");
    EXPECT(x.restart == No, "no outcome waits between events");
    EXPECT(x.enabled & CancelBit, "Cancel is enabled from the first game on");
    EXPECT(x.alert == (x.talker == SumRefusal || x.talker == RepeatRefusal), "the alert stands exactly with a refusal");

    // The two columns.
    if (x.c1 != m_goodC1) {
        const QString why = ParseHistory(x.c1, 3, m_c1Entries);
        if (!why.isEmpty())
            return QStringLiteral("the Brain's column: ") + why;
        for (qsizetype k = 0; k < m_c1Entries.size(); ++k) {
            const Code guess = CodeOf(m_c1Entries[k].guess);
            for (qsizetype j = 0; j < k; ++j) {
                EXPECT(m_c1Entries[k].guess != m_c1Entries[j].guess, "the Brain never repeats a guess in a game");
                EXPECT(Score(guess, CodeOf(m_c1Entries[j].guess)) == m_c1Entries[j].counts,
                       "every Brain guess fits every earlier answer of its game");
            }
        }
        m_goodC1 = x.c1;
    }
    if (x.h1 != m_goodH1) {
        const QString why = ParseHistory(x.h1, 2, m_h1Entries);
        if (!why.isEmpty())
            return QStringLiteral("the player's column: ") + why;
        m_goodH1 = x.h1;
    }
    for (const Entry &e : m_h1Entries) {
        EXPECT(e.counts == Score(e.guess, x.secret),
               "the player's column scores each guess against the Brain's number");
        EXPECT(e.counts.bulls < 4, "a hit never stays in the player's column");
    }
    const std::vector<Code> &fit = survivors(x.c1, m_c1Entries);
    EXPECT(x.candidates == int(fit.size()), "the Brain keeps exactly the numbers that fit its column");
    EXPECT(!fit.empty(), "a game in play has a number that fits every answer");

    const auto digitsEnabled = [&](int d) { return bool(x.enabled & (1u << d)); };
    const bool ok = x.enabled & OkBit;
    if (x.turn == Computer) {
        EXPECT(x.lastChance == No, "the Brain asks only before it has found the number");
        EXPECT(m_c1Entries.size() == m_h1Entries.size(), "the Brain asks after as many guesses as the player's");
        EXPECT(x.guess.isEmpty(), "no guess is keyed on the Brain's turn");
        EXPECT(IsNumber(x.shown) && x.shown == x.brainGuess, "the Brain's guess stands on the board");
        const Code shown = CodeOf(x.shown);
        for (const Entry &e : m_c1Entries) {
            EXPECT(e.guess != x.shown, "the Brain never repeats a guess in a game");
            EXPECT(Score(shown, CodeOf(e.guess)) == e.counts, "the Brain's guess fits every earlier answer");
        }
        EXPECT(x.computerLit && !x.humanLit, "the Brain's name is lit on its turn");
        EXPECT(x.bulls.isEmpty() || (x.bulls.size() == 1 && x.bulls[0] >= u'0' && x.bulls[0] <= u'4'),
               "the bulls field is empty or one digit 0 to 4");
        EXPECT(x.cows.isEmpty() || (x.cows.size() == 1 && x.cows[0] >= u'0' && x.cows[0] <= u'4'),
               "the cows field is empty or one digit 0 to 4");
        EXPECT(x.bulls.size() >= x.cows.size(), "the cows come only after the bulls");
        const bool complete = !x.cows.isEmpty();
        for (int d = 5; d <= 9; ++d)
            EXPECT(!digitsEnabled(d), "on the Brain's turn only Button0 to Button4 may be enabled");
        for (int d = 0; d <= 4; ++d)
            EXPECT(digitsEnabled(d) == !complete,
                   "Button0 to Button4 are enabled exactly while the answer is incomplete");
        EXPECT(ok == complete, "OK is enabled exactly when both answer fields hold a digit");
        EXPECT(!complete || x.focus == Ui().ok, "a complete answer puts the focus on OK");
        EXPECT(x.talker == BrainAsks || x.talker == Confirm || x.talker == SumRefusal,
               "the Brain's turn shows its prompt, the confirm prompt or the sum refusal");
    } else {
        EXPECT(m_c1Entries.size() == m_h1Entries.size() + 1, "the player guesses after the Brain's entry");
        EXPECT(x.bulls.isEmpty() && x.cows.isEmpty() && x.shown.isEmpty(), "the Brain's guess has left the board");
        EXPECT(x.humanLit && !x.computerLit, "the player's name is lit on the player's turn");
        EXPECT(x.guess.size() <= 4, "a guess holds at most four digits");
        for (qsizetype i = 0; i < x.guess.size(); ++i) {
            EXPECT(x.guess[i] >= u'1' && x.guess[i] <= u'9', "a guess holds the digits 1 to 9 only");
            EXPECT(x.guess.indexOf(x.guess[i]) == i, "a guess never repeats a digit");
        }
        EXPECT(!digitsEnabled(0), "Button0 stays disabled on the player's turn");
        for (int d = 1; d <= 9; ++d)
            EXPECT(digitsEnabled(d) == !(x.guess.contains(QChar(u'0' + d)) || x.guess.size() == 4),
                   "a digit button is disabled exactly when its digit is used or the guess is complete");
        EXPECT(ok == (x.guess.size() == 4), "OK is enabled exactly at four digits");
        EXPECT(x.guess.size() < 4 || x.focus == Ui().ok, "a complete guess puts the focus on OK");
        EXPECT(x.talker == HumanPrompt || x.talker == RepeatRefusal, "the player's turn shows the player's prompt");
        const bool found = m_c1Entries.last().counts == Counts{4, 0};
        EXPECT((x.lastChance == Yes) == found, "the last move comes exactly after the Brain has found a number");
        EXPECT(!found || fit.size() == 1, "a found number is the only one left");
    }
    return QString();
}

// A new game on the board, the Brain to move.
QString Soak::checkFresh(const Board &a)
{
    EXPECT(a.turn == Computer && a.lastChance == No, "a new game starts with the Brain to move");
    EXPECT(a.c1.isEmpty() && a.h1.isEmpty(), "a new game starts with empty columns");
    EXPECT(a.bulls.isEmpty() && a.cows.isEmpty() && a.guess.isEmpty(), "a new game starts with empty entry fields");
    EXPECT(a.candidates == engine::CandidateCapacity, "a new game starts with every number possible");
    EXPECT(a.talker == BrainAsks && !a.alert, "a new game shows the Brain's prompt");
    EXPECT(a.focus == Ui().cancel, "a new game puts the focus on Cancel");
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT(a.panelSlots[slot].isEmpty(), "a new game empties the panel's slots");
    for (int d = 1; d <= 9; ++d)
        EXPECT(a.marks[d] == MarkCycle[0], "a new game turns every mark navy");
    return QString();
}

// An answer handed to the match flow.
QString Soak::checkSubmit(const Board &b, const Board &a)
{
    ++m_answers;
    const QString entry =
        b.shown + QStringLiteral("   ") + b.bulls + QStringLiteral("б.") + b.cows + QStringLiteral("к. ");
    const QString c1 = m_seen.isEmpty() ? a.c1 : m_seen.first().board.c1;
    EXPECT(c1 == b.c1 + entry, "the answer is entered in the Brain's column");
    QList<Entry> entries;
    const QString why = ParseHistory(c1, 3, entries);
    if (!why.isEmpty())
        return QStringLiteral("the Brain's column: ") + why;
    const qsizetype left = qsizetype(survivors(c1, entries).size());
    const QDialog *first = m_seen.isEmpty() ? nullptr : m_seen.first().dialog;
    if (b.bulls == QLatin1String("4") && b.cows == QLatin1String("0")) {
        EXPECT(m_seen.size() == 1 && IsDialog(first, "FormYourNumber"), "4 bulls 0 cows: the Brain announces its find");
        EXPECT(m_seen.first().shown == b.shown, "the find shows the Brain's guess");
        EXPECT(a.turn == Human && a.lastChance == Yes, "after the find the player has the last move");
        EXPECT(a.c1 == c1 && a.h1 == b.h1, "the columns stand after the find");
    } else if (left == 0) {
        EXPECT(m_seen.size() == 1 && IsDialog(first, "FormYourError"), "answers that fit no number end the game");
        return checkFresh(a);
    } else {
        EXPECT(m_seen.isEmpty(), "an answer that some number fits shows no dialog");
        EXPECT(a.turn == Human && a.lastChance == No, "after the answer the player guesses");
        EXPECT(a.c1 == c1 && a.h1 == b.h1, "the columns stand after the answer");
    }
    EXPECT(a.guess.isEmpty() && a.talker == HumanPrompt && a.focus == Ui().cancel,
           "the player's turn starts with an empty guess, the prompt and the focus on Cancel");
    return QString();
}

// A guess handed to the match flow.
QString Soak::checkGuess(const Board &b, const Board &a)
{
    ++m_guesses;
    EXPECT(IsNumber(b.guess), "OK takes four different digits");
    const Counts score = Score(b.guess, b.secret);
    const QString entry = b.guess + QStringLiteral("  ") + QString::number(score.bulls) + QStringLiteral("б.")
                          + QString::number(score.cows) + QStringLiteral("к. ");
    const QString h1 = m_seen.isEmpty() ? a.h1 : m_seen.first().board.h1;
    EXPECT(h1 == b.h1 + entry, "the guess is entered in the player's column with its score");
    const QDialog *first = m_seen.isEmpty() ? nullptr : m_seen.first().dialog;
    if (b.lastChance == Yes) {
        EXPECT(m_seen.size() == 1, "the last move ends the game");
        if (score.bulls == 4) {
            EXPECT(IsDialog(first, "FormCompromis"), "a hit in the last move is a draw");
        } else {
            EXPECT(IsDialog(first, "FormOver"), "a miss in the last move loses");
            EXPECT(m_seen.first().shown == b.secret, "the loss shows the Brain's number");
        }
        return checkFresh(a);
    }
    if (score.bulls == 4) {
        EXPECT(m_seen.size() == 1 && IsDialog(first, "FormWin"), "a hit wins");
        return checkFresh(a);
    }
    QList<Entry> entries;
    const QString why = ParseHistory(b.c1, 3, entries);
    if (!why.isEmpty())
        return QStringLiteral("the Brain's column: ") + why;
    const std::vector<Code> &fit = survivors(b.c1, entries);
    if (fit.size() == 1) {
        const QString only = TextOf(fit.front());
        EXPECT(m_seen.size() == 1 && IsDialog(first, "FormYourNumber"), "one number left: the Brain claims it");
        EXPECT(m_seen.first().shown == only, "the claim names the one number left");
        EXPECT(a.c1 == b.c1 + only + ClaimTail, "the claim is entered in the Brain's column");
        EXPECT(a.turn == Human && a.lastChance == Yes, "after the claim the player has the last move");
        EXPECT(a.h1 == h1, "the player's column stands after the claim");
        EXPECT(a.talker == HumanPrompt && a.focus == Ui().cancel, "the last move starts with the player's prompt");
        return QString();
    }
    EXPECT(m_seen.isEmpty(), "a miss with more than one number left shows no dialog");
    EXPECT(a.turn == Computer && a.c1 == b.c1 && a.h1 == h1, "after a miss the Brain asks again");
    EXPECT(a.talker == BrainAsks && !a.alert && a.focus == Ui().cancel,
           "the Brain's turn starts with its prompt and the focus on Cancel");
    return QString();
}

// The board while a dialog is open.
QString Soak::checkDialog(const Seen &s)
{
    const Board &x = s.board;
    QList<Entry> c1, h1;
    QString why = ParseHistory(x.c1, 3, c1);
    if (!why.isEmpty())
        return QStringLiteral("the Brain's column under a dialog: ") + why;
    why = ParseHistory(x.h1, 2, h1);
    if (!why.isEmpty())
        return QStringLiteral("the player's column under a dialog: ") + why;
    EXPECT(x.score == QStringLiteral("%1 : %2").arg(x.humanWins).arg(x.brainWins), "the score shows the counts");
    EXPECT(!x.alert, "no alert stands under a dialog");
    if (IsDialog(s.dialog, "FormYourNumber")) {
        EXPECT(x.talker == FoundMessage, "the find comes with its message");
        EXPECT(!c1.isEmpty() && c1.last().guess == s.shown && c1.last().counts == Counts({4, 0}),
               "the find shows the number just entered with 4 bulls");
        return QString();
    }
    if (IsDialog(s.dialog, "FormYourError")) {
        EXPECT(x.talker == ErrorMessage, "contradictory answers come with their message");
        EXPECT(survivors(x.c1, c1).empty(), "contradictory answers fit no number");
        return QString();
    }
    EXPECT(!x.humanLit && !x.computerLit, "an ended game lights no name");
    EXPECT(!h1.isEmpty(), "a game ends on a guess of the player's");
    const Entry &last = h1.last();
    if (IsDialog(s.dialog, "FormWin")) {
        EXPECT(x.talker == WonMessage, "a win comes with its message");
        EXPECT(last.counts == Counts({4, 0}), "a win ends on a hit");
    } else if (IsDialog(s.dialog, "FormCompromis")) {
        EXPECT(x.talker == DrawMessage, "a draw comes with its message");
        EXPECT(last.counts == Counts({4, 0}), "a draw ends on a hit");
    } else if (IsDialog(s.dialog, "FormOver")) {
        EXPECT(x.talker == LostMessage, "a loss comes with its message");
        EXPECT(IsNumber(s.shown), "the loss shows a number");
        for (const Entry &e : h1)
            EXPECT(Score(e.guess, s.shown) == e.counts, "the Brain's number shown fits every answer it gave");
    }
    return QString();
}

// The one check after every event: the board at rest, then what this event
// must have done to it.
QString Soak::check(const Board &b, const Action &action, const Board &a)
{
    QString error = checkBoard(a);
    if (!error.isEmpty())
        return error;
    EXPECT(a.humanWins >= b.humanWins && a.brainWins >= b.brainWins, "the score never decreases");

    switch (action.act) {
    case Act::Nothing:
        EXPECT(m_seen.isEmpty() && SameBoard(b, a) && SamePanel(b, a), "this event leaves everything as it was");
        return QString();
    case Act::PanelOnly:
        EXPECT(m_seen.isEmpty() && SameBoard(b, a), "the panel leaves the board alone");
        return QString();
    case Act::Mark: {
        int at = 0;
        while (at < 3 && MarkCycle[at] != b.marks[action.digit])
            ++at;
        EXPECT(a.marks[action.digit] == MarkCycle[(at + 1) % 4], "a press on a mark advances its colour one step");
        EXPECT(m_seen.isEmpty() && SameBoard(b, a), "the panel leaves the board alone");
        return QString();
    }
    case Act::TogglePanel:
        EXPECT(a.panelShown != b.panelShown, "the panel command shows a hidden panel and hides a shown one");
        EXPECT(m_seen.isEmpty() && SameBoard(b, a) && SamePanel(b, a),
               "showing or hiding the panel changes nothing else");
        return QString();
    case Act::NewGame:
        ++m_newGames;
        ++m_game;
        EXPECT(m_seen.isEmpty(), "a new game asks nothing");
        EXPECT(a.score == b.score, "a new game keeps the score");
        EXPECT(a.panelNumber == b.panelNumber, "a new game keeps the panel's number");
        return checkFresh(a);
    case Act::Auto: {
        EXPECT(m_seen.isEmpty(), "Auto shows no dialog");
        if (b.turn != Computer || action.number.isEmpty()) {
            EXPECT(SameBoard(b, a), "Auto without a guess or a number changes nothing");
            return QString();
        }
        const Counts answer = Score(b.shown, action.number);
        EXPECT(a.bulls == QString::number(answer.bulls) && a.cows == QString::number(answer.cows),
               "Auto enters the counts of the panel's number against the Brain's guess");
        EXPECT((a.enabled & 0x3ffu) == 0 && (a.enabled & OkBit) && (a.enabled & CancelBit),
               "after Auto the digits are off and OK is on");
        EXPECT(a.focus == Ui().ok, "Auto makes OK the board's focused control");
        EXPECT(a.talker == b.talker && a.alert == b.alert, "Auto leaves the message line alone");
        EXPECT(a.turn == b.turn && a.c1 == b.c1 && a.h1 == b.h1 && a.shown == b.shown, "Auto submits nothing");
        return QString();
    }
    case Act::Digit: {
        EXPECT(m_seen.isEmpty(), "a digit shows no dialog");
        EXPECT(a.turn == b.turn && a.c1 == b.c1 && a.h1 == b.h1 && a.shown == b.shown, "a digit submits nothing");
        const int d = action.digit;
        const bool buttonOn = b.enabled & (1u << d);
        QString bulls = b.bulls, cows = b.cows, guess = b.guess;
        if (b.turn == Computer && d <= 4 && (action.byKey || buttonOn)) {
            if (bulls.isEmpty())
                bulls = QString::number(d);
            else if (cows.isEmpty())
                cows = QString::number(d);
        } else if (b.turn == Human && d >= 1 && buttonOn) {
            guess += QString::number(d);
        }
        EXPECT(a.bulls == bulls && a.cows == cows && a.guess == guess, "a digit enters exactly as move entry says");
        if (b.cows.isEmpty() && !cows.isEmpty())
            EXPECT(a.talker == Confirm && !a.alert, "a complete answer asks for confirmation");
        else if (a.bulls == b.bulls && a.cows == b.cows && a.guess == b.guess)
            EXPECT(a.enabled == b.enabled && a.talker == b.talker, "a digit that enters nothing changes nothing");
        else
            EXPECT(a.talker == b.talker && a.alert == b.alert, "a digit leaves the message alone");
        return QString();
    }
    case Act::Cancel:
        EXPECT(m_seen.isEmpty(), "Cancel shows no dialog");
        if (b.turn.isEmpty()) {
            EXPECT(SameBoard(b, a), "Cancel before the first game does nothing");
            return QString();
        }
        EXPECT(a.turn == b.turn && a.c1 == b.c1 && a.h1 == b.h1 && a.shown == b.shown, "Cancel submits nothing");
        EXPECT(a.bulls.isEmpty() && a.cows.isEmpty() && a.guess.isEmpty(), "Cancel discards the whole entry");
        EXPECT(a.focus == Ui().cancel, "Cancel keeps the focus on Cancel");
        EXPECT(a.talker == (b.turn == Computer ? BrainAsks : HumanPrompt), "Cancel brings back the prompt");
        return QString();
    case Act::Ok:
        if (b.turn == Computer) {
            if (b.bulls.toInt() + b.cows.toInt() > 4) {
                ++m_refusals;
                EXPECT(m_seen.isEmpty() && a.c1 == b.c1 && a.turn == b.turn, "an answer above 4 is refused");
                EXPECT(a.bulls.isEmpty() && a.cows.isEmpty(), "a refused answer is cleared");
                EXPECT(a.talker == SumRefusal && a.alert, "a refused answer raises the alert");
                EXPECT(a.focus == Ui().cancel, "a refused answer puts the focus on Cancel");
                return QString();
            }
            return checkSubmit(b, a);
        }
        return checkGuess(b, a);
    }
    return QString();
}

// ---------------------------------------------------------------------------
// The last event, and the report.

QString Soak::endWithNo()
{
    m_seen.clear();
    m_answerNo = true;
    QString error;
    QTimer::singleShot(0, harness::Board(), [this, &error] {
        harness::FocusWindow(harness::Board());
        harness::Board()->MenuNewClick();
        QTest::keyClicks(MainFocus(), QStringLiteral("40"));
        QTest::keyClick(MainFocus(), Qt::Key_Return); // the Brain has found it: the last move
        settle();
        QTest::keyClicks(MainFocus(), QString::fromStdString(Match().brainSecret.text));
        QTest::keyClick(MainFocus(), Qt::Key_Return); // a draw, answered No
        settle();
        if (harness::Board()->isVisible())
            error = QStringLiteral("No in the outcome dialog left the main window open");
    });
    // Only a guard against hanging; the loop ends at once when No works.
    QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(99); });
    const int status = QApplication::exec();
    m_recent.push_back(QStringLiteral("#%1 last event: a drawn game answered No").arg(done));
    QStringList names;
    QString seen;
    for (const Seen &s : m_seen) {
        names << DialogName(s.dialog);
        seen += QStringLiteral(" <%1 %2> %3").arg(DialogName(s.dialog), s.shown, s.outside);
    }
    digest.add(QStringLiteral("#%1 end%2 -> %3 heard: %4").arg(done).arg(seen, m_outside.state(), m_outside.heard()));
    if (!error.isEmpty())
        return error;
    if (!m_pendingError.isEmpty())
        return m_pendingError;
    if (status != 0)
        return QStringLiteral("the program did not end after No (status %1)").arg(status);
    if (names != QStringList{QStringLiteral("FormYourNumber"), QStringLiteral("FormCompromis")})
        return QStringLiteral("after No the dialogs were %1").arg(names.join(u','));
    if (harness::Board()->isVisible())
        return QStringLiteral("the main window is still shown after No");
    return QString();
}

QString Soak::summary(double seconds) const
{
    return QStringLiteral("%1 events in %2 s (%3 events/s); games ended: %4 won, %5 lost, %6 drawn, %7 contradicted, "
                          "%8 abandoned by a new game; %9 finds by the Brain")
               .arg(done)
               .arg(seconds, 0, 'f', 1)
               .arg(seconds > 0 ? double(done) / seconds : 0.0, 0, 'f', 0)
               .arg(m_wins)
               .arg(m_losses)
               .arg(m_draws)
               .arg(m_errors)
               .arg(m_newGames)
               .arg(m_finds)
           + QStringLiteral("; %1 answers and %2 guesses taken, %3 answers refused, %4 Auto runs,"
                            " %5 Escapes in dialogs")
                 .arg(m_answers)
                 .arg(m_guesses)
                 .arg(m_refusals)
                 .arg(m_autos)
                 .arg(m_dialogEscapes);
}

QString Soak::recent() const
{
    QStringList lines(m_recent.begin(), m_recent.end());
    return lines.join(u'\n');
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void soak();
};

void TestSoak::initTestCase()
{
    // The test library's own notes about clicks on disabled buttons and keys
    // no control takes: the soak sends those on purpose.
    harness::SetUpProgram(
        {QStringLiteral("Mouse event \""), QStringLiteral("Keyboard event not accepted by receiving widget")});
}

// A session is one long game of the program's: it starts in a world of its
// own, the board shown and active before the first game.
void TestSoak::init()
{
    harness::FreshWorld();
    harness::Board()->show();
    harness::Board()->activateWindow();
    // A Wayland compositor gives the keyboard to a window as it maps it,
    // and no client can ask it for the keyboard there (harness::FocusWindow).
    if (OnWayland())
        QVERIFY(QTest::qWaitForWindowExposed(harness::Board()));
    else
        QVERIFY(QTest::qWaitForWindowActive(harness::Board()));
}

void TestSoak::soak()
{
    bool ok = true;
    qint64 events = 20000;
    if (qEnvironmentVariableIsSet("VERDOLIN_SOAK_EVENTS")) {
        events = qEnvironmentVariable("VERDOLIN_SOAK_EVENTS").toLongLong(&ok);
        QVERIFY2(ok && events >= 0, "VERDOLIN_SOAK_EVENTS is not a number of events");
    }
    quint64 seed = 0;
    if (qEnvironmentVariableIsSet("VERDOLIN_SOAK_SEED")) {
        seed = qEnvironmentVariable("VERDOLIN_SOAK_SEED").toULongLong(&ok);
        QVERIFY2(ok, "VERDOLIN_SOAK_SEED is not a number");
    } else {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        seed = quint64(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) % 1000000000ull;
    }
    qInfo("soak: seed %llu, %lld events (replay with VERDOLIN_SOAK_SEED=%llu VERDOLIN_SOAK_EVENTS=%lld)", seed, events,
          seed, events);

    Soak soak(seed);
    QFile trace(qEnvironmentVariable("VERDOLIN_SOAK_TRACE"));
    if (!trace.fileName().isEmpty()) {
        QVERIFY2(trace.open(QIODevice::WriteOnly | QIODevice::Truncate), "VERDOLIN_SOAK_TRACE cannot be written");
        soak.digest.trace = &trace;
    }
    QElapsedTimer clock;
    clock.start();
    QString error = soak.run(events);
    const double seconds = double(clock.elapsed()) / 1000.0;
    if (error.isEmpty())
        error = soak.endWithNo();
    qInfo("soak: %s", qPrintable(soak.summary(seconds)));
    const QString digest = QStringLiteral("%1").arg(soak.digest.value, 16, 16, QLatin1Char('0'));
    qInfo("soak: digest %s", qPrintable(digest));
    if (!error.isEmpty()) {
        qInfo("soak: FAILED with seed %llu at event #%lld: %s", seed, soak.done, qPrintable(error));
        qInfo("soak: the last events:\n%s", qPrintable(soak.recent()));
        qInfo("soak: replay with VERDOLIN_SOAK_SEED=%llu VERDOLIN_SOAK_EVENTS=%lld", seed, soak.done + 1);
        QFAIL(qPrintable(error.section(u'\n', 0, 0)));
    }
    if (qEnvironmentVariableIsSet("VERDOLIN_SOAK_DIGEST")) {
        // What the windows showed or said differs from the pinned run; the
        // traces of both (VERDOLIN_SOAK_TRACE) show the first difference.
        QVERIFY2(digest == qEnvironmentVariable("VERDOLIN_SOAK_DIGEST"),
                 qPrintable(QStringLiteral("seed %1 ends with the digest %2 instead of the pinned %3")
                                .arg(seed)
                                .arg(digest, qEnvironmentVariable("VERDOLIN_SOAK_DIGEST"))));
    }
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
