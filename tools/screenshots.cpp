// Renders the program's own windows offscreen (run with QT_QPA_PLATFORM=offscreen).
//
//   screenshots --windows DIR        every window, and the main window in a few
//                                    game states, as DIR/<name>.png to look at
//   screenshots --controls DIR       every window's controls as text, DIR/<name>.txt:
//                                    each control's name, class, geometry, state,
//                                    text and hints, and the window's tab order
//
// From the project root, `make windows` runs the first.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

#include "forms/language.h"
#include "look/controls.h"
#include "tests/world.h"

namespace {

QDir Out;
bool Failed = false;
// The program's windows, as start-up makes them.
using world::About;
using world::Board;
using world::Example;
using world::Help;
using world::Panel;
using world::Settle;
using world::Welcome;

using look::Find;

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

    for (QWidget *dialog : Board()->outcomeDialogs())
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
    case Qt::NoFocus:
        return QStringLiteral("none");
    case Qt::TabFocus:
        return QStringLiteral("tab");
    case Qt::ClickFocus:
        return QStringLiteral("click");
    case Qt::StrongFocus:
        return QStringLiteral("strong");
    case Qt::WheelFocus:
        return QStringLiteral("wheel");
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
        parts << QStringLiteral("text=") + Quoted(field->text()) + QStringLiteral(" max=%1").arg(field->maxLength())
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
    for (QWidget *window : world::Windows())
        DumpWindow(window);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3
        || (arguments[1] != QStringLiteral("--windows") && arguments[1] != QStringLiteral("--controls"))) {
        std::fprintf(stderr, "usage: screenshots --windows DIR | --controls DIR\n");
        return 2;
    }
    Out = QDir(arguments[2]);
    if (!Out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "screenshots: cannot create %s\n", qPrintable(arguments[2]));
        return 1;
    }

    Language::Translators translators;
    Startup::SetUpApplication(translators);
    world::FreshWorld();

    if (arguments[1] == QStringLiteral("--windows")) {
        ShootWindows();
    } else {
        DumpControls();
    }
    // The windows go while the application that shows them still exists.
    world::EndWorld();
    return Failed ? 1 : 0;
}
