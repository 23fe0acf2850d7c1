// What the test programs of the windows share: the program's world
// (world.h), the texts the board shows, finding and activating windows, and
// quiet logs.  The rules of the game for checking the program
// against are in oracle.h.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <functional>

#include "forms/language.h"
#include "forms/texts.h"
#include "look/controls.h"
#include "look/window.h"
#include "tests/oracle.h"
#include "tests/world.h"

// AWAIT(condition[, ms]) and AWAIT_COMPARE(actual, expected[, ms]) wait,
// handing out events, until the condition holds or `ms` milliseconds (5000
// unless given) run out, then check it.  (The QTRY_ macros of Qt 6.8 narrow
// their timeouts from long to int inside, which the build's conversion
// warnings refuse.)
#define AWAIT(condition, ...)                                                                                          \
    QVERIFY2(QTest::qWaitFor([&] { return bool(condition); }, harness::Timeout(__VA_ARGS__)), #condition)
#define AWAIT_COMPARE(actual, expected, ...)                                                                           \
    do {                                                                                                               \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, harness::Timeout(__VA_ARGS__));                  \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)

namespace harness {

// The waiting time of AWAIT and AWAIT_COMPARE, in milliseconds.
constexpr int Timeout(int ms = 5000)
{
    return ms;
}

// Every message of the board's message line, written out here.
inline const QString StartMessage = QStringLiteral("Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\".");
inline const QString BrainAsks = QStringLiteral("Мозг выдал свой вариант числа. Сколько в нем быков и коров?");
inline const QString Confirm = QStringLiteral("Уверены?  Тогда нажмите \"ОК\".  Иначе нажмите \"Отмена\".");
inline const QString SumRefusal =
    QStringLiteral("Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.");
inline const QString HumanPrompt =
    QStringLiteral("Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.");
inline const QString RepeatRefusal = QStringLiteral("Цифры не должны повторяться!");
inline const QString FoundMessage = QStringLiteral("Мозг отгадал ваше число.");
inline const QString WonMessage = QStringLiteral("Мозг проиграл - вы общипали его как цыпленка!");
inline const QString LostMessage = QStringLiteral("В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...");
inline const QString DrawMessage = QStringLiteral("Ничья - Победила Дружба!");
inline const QString ErrorMessage = QStringLiteral("Вы где-то неправильно сообщили количество быков и коров.");

// All eleven of them.
inline const QStringList BoardMessages{
    StartMessage, BrainAsks,  Confirm,     SumRefusal,  HumanPrompt,  RepeatRefusal,
    FoundMessage, WonMessage, LostMessage, DrawMessage, ErrorMessage,
};

// Notes that the test logs leave out: the offscreen platform lacks a few
// window-manager features (raising, size hints) and says so at every use,
// which is no fault of the program.  A test that provokes other notes on
// purpose adds their beginnings with QuietNotes.
inline QStringList &QuietNoteBeginnings()
{
    static QStringList beginnings{QStringLiteral("This plugin does not support")};
    return beginnings;
}

// The one message handler of the tests: it drops the quiet notes and hands
// everything else on.
inline void QuietNotes(const QStringList &beginnings = {})
{
    QuietNoteBeginnings() << beginnings;
    static const QtMessageHandler next =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtWarningMsg)
                for (const QString &beginning : std::as_const(QuietNoteBeginnings()))
                    if (message.startsWith(beginning))
                        return;
            next(type, context, message);
        });
}

// The translators of the test program, which start-up's set-up fills.  Kept
// where the test program's end can still reach them, like the world.
inline Language::Translators &Translators()
{
    static Language::Translators *translators = new Language::Translators;
    return *translators;
}

// The world the test works in (world.h): its models, its windows and the
// ways to reach them.
using world::World;
using world::EndWorld;
using world::FreshWorld;
using world::Current;
using world::Game;
using world::Board;
using world::Welcome;
using world::Panel;
using world::Help;
using world::Example;
using world::About;
using world::Announcer;
using world::Windows;
using world::Window;
using world::Settle;

// The application as start-up sets it up, in the test's translators, with
// the test's own quiet notes (QuietNotes) left out of its log: what every
// test program does first.
inline void SetUpProgram(const QStringList &quietNotes = {})
{
    QuietNotes(quietNotes);
    Startup::SetUpApplication(Translators());
}

// The application as start-up sets it up, and the program's windows in a
// fresh world.
inline void CreateProgramWindows()
{
    SetUpProgram();
    FreshWorld();
}

// Every window's first show comes anew: the windows that centre themselves
// only when first shown will do so again.
inline void ForgetFirstShows()
{
    look::ForgetFirstShows();
}

// A window's control by its object name (look/controls.h).
using look::Find;

// Makes a visible window the application's active window, whose focused
// control takes the keys, as a window manager does when the user clicks
// into it.  The offscreen platform has no window manager to do that, and
// it keeps a window that was hidden as its focus window: activating that
// window again changes nothing there, and the application never hears of
// it.  A small window of the harness takes the focus first, as a click
// elsewhere would, so that the window's activation is a change again.
// Says whether the window is active.
inline bool FocusWindow(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return true;
    // On Wayland the compositor alone gives a window the keyboard (as it
    // maps the window, or when it is clicked), and a client cannot ask for
    // it where the compositor lacks the activation protocol (weston).  A
    // test that runs there (the soak) makes the window the application's
    // active one itself, as the compositor's keyboard focus would, through
    // QApplication::setActiveWindow, which Qt 6.5 deprecated: such a test
    // lets its own file see what Qt deprecated since 6.5
    // (QT_DISABLE_DEPRECATED_UP_TO 0x060400, before any Qt header).
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0) || QT_DEPRECATED_SINCE(6, 5)
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
#endif
        return QApplication::activeWindow() == window;
    }
    if (QGuiApplication::focusWindow() == window->windowHandle()) {
        static QWindow *const elsewhere = [] {
            auto *other = new QWindow;
            other->setObjectName(QStringLiteral("HarnessElsewhere"));
            other->setFlags(Qt::FramelessWindowHint);
            other->setGeometry(0, 0, 1, 1);
            return other;
        }();
        elsewhere->show();
        elsewhere->requestActivate();
        const bool moved = QTest::qWaitForWindowActive(elsewhere);
        elsewhere->hide();
        if (!moved)
            return false;
    }
    // The activation arrives as a queued event.  This hands out the events
    // waiting one round at a time until it is there, without the pauses of
    // QTest::qWaitFor: the soak test switches windows all the time.
    window->activateWindow();
    const QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != window && !deadline.hasExpired())
        QCoreApplication::processEvents();
    return QApplication::activeWindow() == window;
}

// Shows a window and makes it the active one, as a click on it would, and
// says whether it is.
inline bool Activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    // The offscreen platform keeps a hidden window as its focus window and
    // does not announce it again when the window is shown.
    FocusWindow(window);
    return QApplication::activeWindow() == window;
}

// A fresh world whose board is on the screen and active, before its first
// game, as most tests start; says whether the board is active.
inline bool FreshBoard()
{
    FreshWorld();
    return Activate(Board());
}

// Hides every window of the application, the program's and the toolkit's
// (menus, hints), as a test leaves the screen for the next.
inline void HideAll()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->hide();
}

// Answers every modal dialog the code under test opens, from inside the
// dialog's own event loop: once `ready(dialog)` holds (at once unless a test
// says otherwise, and in any case after `patience` ms), `seen(dialog)` notes
// what the test needs, then the dialog's first button (Yes, OK) or second
// (No) is pressed, or the dialog is closed, as `reply` says.
class DialogAnswerer : public QObject
{
public:
    enum class Reply { Yes, No, Close };
    Reply reply = Reply::Yes;
    std::function<bool(QDialog *)> ready = [](QDialog *) { return true; };
    std::function<void(QDialog *)> seen = [](QDialog *) {};
    int patience = 10000;

    DialogAnswerer()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
        m_timer.start();
    }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            m_waiting = nullptr;
            return;
        }
        if (dialog != m_waiting) {
            m_waiting = dialog;
            m_since.start();
        }
        if (!ready(dialog) && m_since.elapsed() < patience)
            return;
        m_waiting = nullptr;
        seen(dialog);
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        if (reply == Reply::Close || buttons.isEmpty()) {
            dialog->close();
            return;
        }
        buttons.value(reply == Reply::No && buttons.size() > 1 ? 1 : 0)->click();
    }

    QTimer m_timer;
    QDialog *m_waiting = nullptr;
    QElapsedTimer m_since;
};

// What the program printed and returned, run with `arguments` where no
// display can be reached (no DISPLAY, no WAYLAND_DISPLAY) and the platform
// `platform` is the default, with the variables `environment` set
// ("NAME=value" each).
struct ProgramRun {
    bool ended = false; // on its own, within the time allowed
    int status = -1;
    QString out;
    QString error;
};

inline ProgramRun RunWithoutDisplay(const QString &program, const QStringList &arguments, const QString &platform,
                                    const QStringList &variables = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    for (const QString &variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    run.ended = process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.error = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// One entry of a history.
inline match::Entry Entry(const char *guess, int bulls, int cows)
{
    return {guess, bulls, cows};
}

// A game in the middle: the Brain has shown 4186, the player keyed 3 bulls
// and 2 cows, both histories hold entries, the score is 1 : 2.
inline match::State MiddleOfGame(match::Message message)
{
    match::State state;
    state.turn = match::Side::Brain;
    state.highlighted = match::Side::Brain;
    state.playerName = Game().match.state().playerName;
    state.brainGuess.set(engine::DigitsOf("4186"));
    state.brainSecret.set(engine::DigitsOf("1234"));
    state.shownGuess = "4186";
    state.bulls = 3;
    state.cows = 2;
    state.guess = "12";
    state.brainHistory = {Entry("5492", 0, 1), Entry("2768", 0, 2), Entry("8231", 1, 2), Entry("6389", 4, 0)};
    state.playerHistory = {Entry("5678", 1, 1), Entry("1234", 0, 0), Entry("3192", 2, 0), Entry("3517", 1, 3)};
    state.playerWins = 1;
    state.brainWins = 2;
    state.message = message;
    state.ok = true;
    state.cancel = true;
    return state;
}

// Every message the board's line can show.
inline constexpr match::Message AllMessages[] = {
    match::Message::Start,      match::Message::BrainAsks,     match::Message::Confirm,
    match::Message::SumRefusal, match::Message::PlayerGuesses, match::Message::RepeatRefusal,
    match::Message::BrainFound, match::Message::PlayerWon,     match::Message::BrainWon,
    match::Message::Draw,       match::Message::Contradiction,
};

// Types each character of `text` on `widget` as a key of its own, as a
// keyboard layout that has the character on a key types it: a Latin-1
// character as QTest types it, any other with the key Qt gives a keysym
// of that character (its code, in capitals) and the character as text.
inline void TypeCharacters(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x100)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// The Western digits for the Arabic-Indic (U+0660 to U+0669) and Extended
// Arabic-Indic (U+06F0 to U+06F9) digits of `text`, every other character
// as it is: what the game makes of a text typed on an Arabic or a Persian
// keyboard.
inline QString WesternDigits(QString text)
{
    for (QChar &c : text)
        for (const char16_t zero : {u'\u0660', u'\u06F0'})
            if (c.unicode() >= zero && c.unicode() <= zero + 9)
                c = QChar(char16_t(u'0' + (c.unicode() - zero)));
    return text;
}

} // namespace harness
