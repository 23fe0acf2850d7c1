// The program's world as the tests, the tools and the benchmarks drive it:
// the models and the windows as start-up makes them, every window made, the
// ways to reach each window, and letting the event loop catch up.  Start-up
// itself keeps only what the program calls (forms/startup.h); the test
// programs' own helpers (waiting, activating, answering dialogs) are in
// harness.h, which includes this.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <string>

#include "forms/about.h"
#include "forms/example.h"
#include "forms/help.h"
#include "forms/main.h"
#include "forms/panel.h"
#include "forms/startup.h"
#include "forms/welcome.h"

namespace world {

// The models (the random source, which a test seeds, the Brain's table, the
// notepad and the match) and the program's windows, hidden, every one made
// as they all are by the time the player can open them.  The match takes
// `playerName` before the windows show it, the default name where none is
// given.
class World
{
public:
    explicit World(const std::string &playerName = {}) : windows(named(models, playerName))
    {
        windows.board().prepare();
    }

    Startup::Models models;
    Startup::Windows windows;

    TFormMain *board() { return &windows.board(); }
    TFormWelcome *welcome() { return &windows.welcome(); }
    // The windows the board opens (the rules open the example).
    TFormPanel *panel() { return &windows.board().panel(); }
    TFormHelp *help() { return &windows.board().help(); }
    TFormExample *example() { return &help()->example(); }
    TFormAbout *about() { return &windows.board().about(); }
    // What a screen reader hears of them.
    Announce::Announcer &announcer() { return windows.announcer(); }

    // Every window: the board, the welcome dialog, the panel, the rules,
    // the example, the about window and the outcome dialogs.
    QList<QWidget *> all()
    {
        QList<QWidget *> all{board(), welcome(), panel(), help(), example(), about()};
        all << board()->outcomeDialogs();
        return all;
    }

    // The window with the given object name, or nullptr.
    template <typename T = QWidget>
    T *window(const QString &name)
    {
        for (QWidget *window : all())
            if (window->objectName() == name)
                return qobject_cast<T *>(window);
        return nullptr;
    }

private:
    // The models with the player's name given, for the windows to draw.
    static Startup::Models &named(Startup::Models &models, const std::string &playerName)
    {
        if (!playerName.empty())
            models.match.setPlayerName(playerName);
        return models;
    }
};

// The world in use.  Kept where the program's end can still reach it, so
// that what it holds is never taken for a leak.
// A message handler for the tools and benchmarks: the offscreen platform's
// notes (no runtime folder, no size hints) would only crowd their output;
// anything graver still shows.
inline void OnlyGraveNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

inline World *&TheWorld()
{
    static World *world = nullptr;
    return world;
}

// Ends the world in use: its windows are destroyed, then its models.
inline void EndWorld()
{
    delete TheWorld();
    TheWorld() = nullptr;
}

// A new world in place of the one in use, which ends first.
inline World &FreshWorld(const std::string &playerName = {})
{
    EndWorld();
    TheWorld() = new World(playerName);
    return *TheWorld();
}

// The world in use, made when first needed.
inline World &Current()
{
    return TheWorld() ? *TheWorld() : FreshWorld();
}

// The models and the windows of the world in use.
inline Startup::Models &Game()
{
    return Current().models;
}
inline TFormMain *Board()
{
    return Current().board();
}
inline TFormWelcome *Welcome()
{
    return Current().welcome();
}
inline TFormPanel *Panel()
{
    return Current().panel();
}
inline TFormHelp *Help()
{
    return Current().help();
}
inline TFormExample *Example()
{
    return Current().example();
}
inline TFormAbout *About()
{
    return Current().about();
}
inline Announce::Announcer &Announcer()
{
    return Current().announcer();
}
inline QList<QWidget *> Windows()
{
    return Current().all();
}
template <typename T = QWidget>
T *Window(const QString &name)
{
    return Current().window<T>(name);
}

// Lets the event loop run what the acts before queued, as it runs between
// two acts of a player: what is to be announced, and the dialog of an
// outcome, which the board opens once the act that led to it is done.  The
// second round runs what the dialog's answer set off (the next game's
// announcement).
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace world
