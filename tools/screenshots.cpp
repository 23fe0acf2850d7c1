// Renders the program's own windows offscreen (run with QT_QPA_PLATFORM=offscreen).
//
//   screenshots --windows DIR        every window, and the main window in a few
//                                    game states, as DIR/<name>.png to look at
//   screenshots --help-pictures DIR  the rules window's two annotated pictures,
//                                    DIR/helpmain.png and DIR/helppanel.png
//   screenshots --controls DIR       every window's controls as text, DIR/<name>.txt:
//                                    each control's name, class, geometry, state,
//                                    text and hints, and the window's tab order
//
// From the project root, `make windows` runs the first and `make pictures`
// the second (followed by a rebuild that compiles the new pictures in).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextStream>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "engine/number.h"
#include "forms/about.h"
#include "forms/example.h"
#include "forms/help.h"
#include "forms/language.h"
#include "forms/main.h"
#include "forms/panel.h"
#include "forms/startup.h"
#include "look/controls.h"
#include "forms/texts.h"
#include "forms/welcome.h"
#include "look/colours.h"
#include "look/fonts.h"

namespace {

QDir Out;
bool Failed = false;
// The models the windows draw.
Startup::Models *Game = nullptr;
// The program's windows, as start-up makes them.
Startup::Windows *Program = nullptr;
TFormMain *Board() { return &Program->Board(); }
TFormWelcome *Welcome() { return &Program->Welcome(); }
TFormPanel *Panel() { return &Program->Panel(); }
TFormHelp *Help() { return &Program->Help(); }
TFormExample *Example() { return &Program->Example(); }
TFormAbout *About() { return &Program->About(); }

using look::Find;

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void Save(const QPixmap &pixmap, const QString &name)
{
    const QString path = Out.filePath(name + QStringLiteral(".png"));
    if (!pixmap.save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        Failed = true;
        return;
    }
    std::printf("%s  %d x %d\n", qPrintable(path), pixmap.width(), pixmap.height());
}

// Shows a window (modal dialogs too, without running their loop), grabs
// its client area (the menu bar included) and hides it again.
void Shoot(QWidget *window, const QString &name)
{
    window->show();
    Settle();
    Save(window->grab(), name);
    window->hide();
    Settle();
}

void ShootWindows()
{
    // The main window before the first game, on the Brain's first turn, and
    // with an answer given and the player's guess half keyed.
    Board()->show();
    Settle();
    Save(Board()->grab(), QStringLiteral("FormMain"));
    Board()->MenuNewClick();
    Settle();
    Save(Board()->grab(), QStringLiteral("FormMain-brain-turn"));
    // 0 bulls, 0 cows always leaves candidates, so no dialog comes up.
    Board()->ButtonClick(0);
    Board()->ButtonClick(0);
    Settle();
    Save(Board()->grab(), QStringLiteral("FormMain-answer"));
    Board()->BitBtnOKClick();
    Board()->ButtonClick(1);
    Board()->ButtonClick(2);
    Settle();
    Save(Board()->grab(), QStringLiteral("FormMain-guess"));
    Board()->hide();

    for (QWidget *dialog : Board()->OutcomeDialogs())
        Shoot(dialog, dialog->objectName());
    Shoot(Welcome(), QStringLiteral("FormWelcome"));

    // The rules window at the top, the middle and the end of its page.
    Help()->show();
    Settle();
    QScrollBar *bar = Find<QScrollArea>(Help(), "ScrollBoxHelpRules")->verticalScrollBar();
    const struct {
        const char *suffix;
        int value;
    } places[] = {{"", 0}, {"-middle", bar->maximum() / 2}, {"-end", bar->maximum()}};
    for (const auto &place : places) {
        bar->setValue(place.value);
        Settle();
        Save(Help()->grab(), QStringLiteral("FormHelp") + QString::fromLatin1(place.suffix));
    }
    bar->setValue(0);
    // And its whole page at once.
    Save(Find(Help(), "PageHelpRules")->grab(), QStringLiteral("FormHelp-page"));
    Help()->hide();

    Shoot(Example(), QStringLiteral("FormExample"));
    Shoot(About(), QStringLiteral("FormAbout"));
    Shoot(Panel(), QStringLiteral("FormPanel"));
}

// ---- The controls of every window, as text ----

// A text on one line, quoted, with its line breaks and tabs shown.
QString Quoted(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\t', QStringLiteral("\\t"));
    text.replace(u'"', QStringLiteral("\\\""));
    return u'"' + text + u'"';
}

QString Name(const QObject *object)
{
    return object->objectName().isEmpty() ? QStringLiteral("(unnamed)") : object->objectName();
}

QString FocusPolicy(Qt::FocusPolicy policy)
{
    switch (policy) {
    case Qt::NoFocus: return QStringLiteral("none");
    case Qt::TabFocus: return QStringLiteral("tab");
    case Qt::ClickFocus: return QStringLiteral("click");
    case Qt::StrongFocus: return QStringLiteral("strong");
    case Qt::WheelFocus: return QStringLiteral("wheel");
    }
    return QString::number(int(policy));
}

QString Geometry(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// One line for a control: what identifies it, where it is, its state, and
// what it shows and says.
QString ControlLine(const QWidget *w, const QWidget *window)
{
    QStringList parts{Name(w), QString::fromLatin1(w->metaObject()->className()), Geometry(w->geometry())};
    if (!w->isVisibleTo(window))
        parts << QStringLiteral("hidden");
    if (!w->isEnabled())
        parts << QStringLiteral("disabled");
    parts << QStringLiteral("focus=") + FocusPolicy(w->focusPolicy());
    if (w->testAttribute(Qt::WA_SetCursor))
        parts << QStringLiteral("cursor=%1").arg(int(w->cursor().shape()));
    if (const auto *label = qobject_cast<const QLabel *>(w))
        parts << QStringLiteral("text=") + Quoted(label->text());
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        parts << QStringLiteral("text=") + Quoted(button->text());
    else if (const auto *field = qobject_cast<const QLineEdit *>(w))
        parts << QStringLiteral("text=") + Quoted(field->text())
                     + QStringLiteral(" max=%1").arg(field->maxLength())
                     + (field->isReadOnly() ? QStringLiteral(" read-only") : QString());
    else if (const auto *menu = qobject_cast<const QMenu *>(w))
        parts << QStringLiteral("title=") + Quoted(menu->title());
    if (!w->toolTip().isEmpty())
        parts << QStringLiteral("tip=") + Quoted(w->toolTip());
    if (!w->accessibleName().isEmpty())
        parts << QStringLiteral("accessible-name=") + Quoted(w->accessibleName());
    if (!w->accessibleDescription().isEmpty())
        parts << QStringLiteral("accessible-description=") + Quoted(w->accessibleDescription());
    return parts.join(u' ');
}

void DumpTree(QTextStream &out, const QWidget *parent, const QWidget *window, int depth)
{
    for (const QObject *child : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(child);
        // The drop-down menus are windows of their own, but belong here.
        if (!w || (w->isWindow() && !qobject_cast<const QMenu *>(w)))
            continue;
        out << QString(depth * 2, u' ') << ControlLine(w, window) << u'\n';
        for (const QAction *action : w->actions()) {
            QStringList parts{QStringLiteral("action"), Name(action)};
            if (action->isSeparator())
                parts << QStringLiteral("separator");
            else
                parts << QStringLiteral("text=") + Quoted(action->text());
            if (!action->shortcut().isEmpty())
                parts << QStringLiteral("shortcut=") + action->shortcut().toString(QKeySequence::PortableText)
                             + QStringLiteral(" context=%1").arg(int(action->shortcutContext()));
            if (!action->isEnabled())
                parts << QStringLiteral("disabled");
            if (!action->isVisible())
                parts << QStringLiteral("hidden");
            out << QString(depth * 2 + 2, u' ') << parts.join(u' ') << u'\n';
        }
        DumpTree(out, w, window, depth + 1);
    }
}

// A window's controls as it stands shown: the window itself, its tab order
// (the controls that Tab visits, in the order it visits them), then every
// control, each under its parent, in the parents' stacking order.
void DumpWindow(QWidget *window)
{
    window->show();
    Settle();
    const QString path = Out.filePath(window->objectName() + QStringLiteral(".txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        Failed = true;
        window->hide();
        return;
    }
    QTextStream out(&file);
    out << QStringLiteral("window %1 %2 frame %3 client %4 title=%5 flags=0x%6 modality=%7\n")
               .arg(Name(window), QString::fromLatin1(window->metaObject()->className()),
                    Geometry(window->frameGeometry()), Geometry(window->geometry()), Quoted(window->windowTitle()))
               .arg(quint64(window->windowFlags()), 0, 16)
               .arg(int(window->windowModality()));
    QStringList order;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window))
            order << Name(w);
    out << QStringLiteral("tab order: ") << order.join(u' ') << u'\n';
    for (const QAction *action : window->actions())
        out << QStringLiteral("window action ") << Name(action) << u'\n';
    DumpTree(out, window, window, 1);
    out.flush();
    std::printf("%s\n", qPrintable(path));
    window->hide();
    Settle();
}

void DumpControls()
{
    for (QWidget *window : Program->All())
        DumpWindow(window);
}

// ---- The annotated pictures of the rules window ----

// A picture of `size` in window pixels at the screen's density: run with
// QT_SCALE_FACTOR=2, the tool draws the pictures for high-density screens.
QPixmap Canvas(QSize size)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap canvas(size * ratio);
    canvas.setDevicePixelRatio(ratio);
    return canvas;
}

int Width(const QPixmap &pixmap) { return int(pixmap.deviceIndependentSize().width()); }
int Height(const QPixmap &pixmap) { return int(pixmap.deviceIndependentSize().height()); }

// The file name of a picture drawn at the screen's density.
QString AtDensity(const QString &name)
{
    return qApp->devicePixelRatio() > 1.0 ? name + QStringLiteral("@2x") : name;
}

// A window as the desktop shows it: a raised border, a title bar with the
// icon, the caption, and the minimise and close boxes, around the client
// area that grab() gives.
QPixmap WithFrame(QWidget *window, QPoint *clientOrigin)
{
    const QPixmap client = window->grab();
    constexpr int Border = 3;
    constexpr int Title = 18;
    const QSize clientSize = client.deviceIndependentSize().toSize();
    const QRect outline(0, 0, clientSize.width() + 2 * Border, clientSize.height() + 2 * Border + Title);
    QPixmap framed = Canvas(outline.size());
    const QPalette palette = window->palette();
    framed.fill(palette.color(QPalette::Button));

    QPainter painter(&framed);
    qDrawWinPanel(&painter, outline, palette, false);

    const QRect title(Border, Border, outline.width() - 2 * Border, Title);
    QLinearGradient gradient(title.topLeft(), title.topRight());
    gradient.setColorAt(0, look::Navy);
    gradient.setColorAt(1, QColor(16, 132, 208));
    painter.fillRect(title, gradient);
    painter.drawPixmap(title.left() + 2, title.top() + 1, window->windowIcon().pixmap(QSize(16, 16)));
    painter.setPen(look::White);
    painter.setFont(look::Sans(11, true));
    painter.drawText(title.adjusted(21, 0, -40, 0), Qt::AlignLeft | Qt::AlignVCenter, window->windowTitle());

    // Close box at the right, minimise box left of it.
    const QRect close(title.right() - 17, title.top() + 2, 16, 14);
    const QRect minimise = close.translated(-18, 0);
    for (const QRect &box : {close, minimise})
        qDrawWinButton(&painter, box, palette, false, &palette.brush(QPalette::Button));
    painter.setPen(QPen(look::Black, 1));
    const QPoint c = close.center();
    painter.drawLine(c + QPoint(-3, -3), c + QPoint(3, 3));
    painter.drawLine(c + QPoint(-2, -3), c + QPoint(4, 3));
    painter.drawLine(c + QPoint(3, -3), c + QPoint(-3, 3));
    painter.drawLine(c + QPoint(4, -3), c + QPoint(-2, 3));
    painter.fillRect(minimise.left() + 4, minimise.bottom() - 4, 6, 2, look::Black);

    painter.drawPixmap(Border, Border + Title, client);
    *clientOrigin = QPoint(Border, Border + Title);
    return framed;
}

// Where a control of a window lands in the picture, the window's client
// area (its menu bar included) being drawn at `origin`.
struct Placed {
    QWidget *window;
    QPoint origin;

    QPoint at(const QWidget *control, QPoint local) const { return origin + control->mapTo(window, local); }
    QRect rect(const QWidget *control) const { return QRect(at(control, QPoint(0, 0)), control->size()); }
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
QRect NoteBox(const QLabel *note, QPoint pageToPicture) { return note->geometry().translated(pageToPicture); }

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
    const int width = widths.at(std::size_t(line));
    const int pitch = note->fontMetrics().height();
    const int y = box.top() + line * pitch + pitch / 2;
    if (note->alignment() & Qt::AlignRight)
        return QPoint(box.right() - width - 3, y);
    return QPoint(box.left() + width + 3, y);
}

// Below a note, under its text's first characters.
QPoint BelowNote(const QLabel *note, QPoint pageToPicture, int dx)
{
    const QRect box = NoteBox(note, pageToPicture);
    return QPoint(box.left() + dx, box.top() + int(LineWidths(note).size()) * note->fontMetrics().height() + 1);
}

// A thin black leader line, straight or with bends.
void Leader(QPainter &painter, std::initializer_list<QPoint> points)
{
    painter.setPen(QPen(look::Black, 1));
    const std::vector<QPoint> line(points);
    painter.drawPolyline(line.data(), int(line.size()));
}

void Leader(QPainter &painter, QPoint from, QPoint to) { Leader(painter, {from, to}); }

match::Entry Entry(const char *guess, const engine::Digits &hidden)
{
    const engine::Answer answer = engine::ScoreGuess(engine::DigitsOf(guess), hidden);
    return {guess, answer.bulls, answer.cows};
}

// The main window in the middle of a game: the Brain has shown 4186 and
// the panel's "Авто" has entered the answer 0 bulls, 4 cows for the
// player's number 6814, to be confirmed with OK.
void StageMainWindow()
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
    Game->match.load(state);
}

// The panel beside that game, as the player keeps it: their number 6814,
// a "5" in the third slot, the digits 1 to 3 marked grey, 4 lime, 5 red and
// 6 to 9 still at the first mark.
void StagePanel()
{
    match::Notepad::State state;
    state.target = match::Target::Number;
    state.number = "6814";
    state.slotValues = {"", "", "5", ""};
    for (int digit = 1; digit <= 9; ++digit)
        state.marks[std::size_t(digit - 1)] = digit <= 3 ? match::Mark::Grey
                                              : digit == 4 ? match::Mark::Lime
                                              : digit == 5 ? match::Mark::Red
                                                           : match::Mark::Navy;
    Game->notepad.load(state);
}

QPixmap HelpMain()
{
    StageMainWindow();
    Board()->show();
    Settle();
    QPoint client;
    const QPixmap window = WithFrame(Board(), &client);
    Board()->hide();

    QPixmap picture = Canvas(QSize(547, 390));
    picture.fill(look::White);
    QPainter painter(&picture);
    // Centred between the notes on either side, below the two notes on top.
    const QPoint at((547 - Width(window)) / 2, 38);
    painter.drawPixmap(at, window);
    const Placed board{Board(), at + client};

    // The picture shows centred in its frame at page 56, 480, cut by 55
    // pixels at the left and 7 at the top.
    const QPoint toPicture(-56 + 55, -480 + 7);
    // The notes by number, LabelHelpMain1 .. LabelHelpMain9, and the board's
    // controls they point at.
    const auto note = [](int n) { return Find<QLabel>(Help(), QStringLiteral("LabelHelpMain%1").arg(n)); };
    const auto control = [](const char *name) { return Find(Board(), name); };
    const int line = control("LabelH1")->fontMetrics().height();

    const QRect history = board.rect(control("LabelH1"));
    Leader(painter, BesideLine(note(1), toPicture), QPoint(history.left() + 1, history.top() + line + line / 2));
    const QRect guess = board.rect(control("BevelEditHuman"));
    Leader(painter, BesideLine(note(2), toPicture), QPoint(guess.left(), guess.center().y()));
    const QRect name = board.rect(control("LabelHuman"));
    Leader(painter, BesideLine(note(3), toPicture), QPoint(name.left() + 4, name.center().y()));
    const QRect score = board.rect(control("LabelScore"));
    Leader(painter, BelowNote(note(4), toPicture, 6), QPoint(score.center().x() + 8, score.top() + 3));
    const QRect brain = board.rect(control("LabelComputer"));
    Leader(painter, BelowNote(note(5), toPicture, 24), QPoint(brain.center().x() + 30, brain.top() + 2));
    const QRect value = board.rect(control("LabelComputerNumberValue"));
    // Under the Brain's name bar, above its column's frame, and down just
    // left of the heads "быков  коров", so the line crosses no text.
    const QRect heads = board.rect(control("LabelComputerBC"));
    const int under = (brain.bottom() + board.rect(control("BevelComputerBig")).top()) / 2 + 1;
    Leader(painter, {BesideLine(note(6), toPicture, 4), QPoint(heads.left() - 5, under),
                     QPoint(heads.left() - 5, value.top() - 2)});
    const QRect bulls = board.rect(control("Bevel1")).united(board.rect(control("Bevel2")));
    Leader(painter, BesideLine(note(7), toPicture), QPoint(bulls.right(), bulls.center().y()));
    const QRect answers = board.rect(control("LabelC1"));
    Leader(painter, BesideLine(note(8), toPicture),
           QPoint(answers.left() + 60, answers.top() + 2 * line + line / 2));
    const QRect talker = board.rect(control("BevelTalker"));
    Leader(painter, BesideLine(note(9), toPicture), QPoint(talker.right() - 6, talker.center().y()));
    return picture;
}

QPixmap HelpPanel()
{
    StageMainWindow();   // "Авто" reads the Brain's guess from here
    StagePanel();
    Panel()->show();
    Panel()->activateWindow();
    Settle();
    // The focus shows as it does after moving it with the keyboard.
    Find(Panel(), "BitBtnAuto")->setFocus(Qt::TabFocusReason);
    Panel()->setAttribute(Qt::WA_KeyboardFocusChange);
    Settle();
    QPoint client;
    const QPixmap window = WithFrame(Panel(), &client);
    Panel()->hide();

    QPixmap picture = Canvas(QSize(547, 258));
    picture.fill(look::White);
    QPainter painter(&picture);
    // Between the notes at the left (up to x 115) and those at the right
    // (from x 448), centred vertically.
    const QPoint at(115 + (448 - 115 - Width(window)) / 2, (258 - Height(window)) / 2);
    painter.drawPixmap(at, window);
    const Placed panel{Panel(), at + client};

    // The picture fills its frame at page 0, 1130.
    const QPoint toPicture(0, -1130);
    // The notes by number, LabelHelpPanel1 .. LabelHelpPanel4, and the
    // panel's controls they point at.
    const auto note = [](int n) { return Find<QLabel>(Help(), QStringLiteral("LabelHelpPanel%1").arg(n)); };
    const auto control = [](const char *name) { return Find(Panel(), name); };

    const QRect number = panel.rect(control("EditPanelYour"));
    Leader(painter, BesideLine(note(1), toPicture), QPoint(number.left() + 2, number.center().y() - 2));
    const QRect fields = panel.rect(control("EditPanel1")).united(panel.rect(control("EditPanel4")));
    // From its last line, so that the line passes right of the close box.
    Leader(painter, BesideLine(note(2), toPicture, int(LineWidths(note(2)).size()) - 1),
           QPoint(fields.right() - 4, fields.top() + 4));
    const QRect marks = panel.rect(control("BevelRamka"));
    Leader(painter, BesideLine(note(3), toPicture), QPoint(marks.right() - 2, marks.bottom() - 2));
    // The two lines of the note on "Авто" start in the wide gaps its text
    // leaves after "сравнивает" and after "с вариантом".
    const QRect button = panel.rect(control("BitBtnAuto"));
    Leader(painter, BesideLine(note(4), toPicture, 2) + QPoint(0, 2), QPoint(number.left() + 8, number.bottom()));
    Leader(painter, BesideLine(note(4), toPicture, 4), QPoint(button.left() + 4, button.center().y()));
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3
        || (arguments[1] != QStringLiteral("--windows") && arguments[1] != QStringLiteral("--help-pictures")
            && arguments[1] != QStringLiteral("--controls"))) {
        std::fprintf(stderr, "usage: screenshots --windows DIR | --help-pictures DIR | --controls DIR\n");
        return 2;
    }
    Out = QDir(arguments[2]);
    if (!Out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "screenshots: cannot create %s\n", qPrintable(arguments[2]));
        return 1;
    }

    Language::Translators translators;
    Startup::SetUpApplication(translators);
    Startup::Models models;
    Game = &models;
    Startup::Windows windows(models, translators.Current());
    Program = &windows;
    // Every window made, as start-up has them all by the time the player can
    // open them.
    Board()->Prepare();

    if (arguments[1] == QStringLiteral("--windows")) {
        ShootWindows();
    } else if (arguments[1] == QStringLiteral("--controls")) {
        DumpControls();
    } else {
        // In the language the program runs in (LANGUAGE=en for English).
        const QString &language = translators.Current();
        Save(HelpMain(), AtDensity(Language::PictureName(QStringLiteral("helpmain"), language)));
        Save(HelpPanel(), AtDensity(Language::PictureName(QStringLiteral("helppanel"), language)));
    }
    return Failed ? 1 : 0;
}
