// The program's start and end.
#pragma once

#include <memory>

#include "engine/candidates.h"
#include "forms/announce.h"
#include "engine/number.h"
#include "match/match.h"
#include "match/notepad.h"
#include "match/opponent.h"

class TFormMain;
class TFormWelcome;
namespace Language {
class Translators;
}

namespace Startup {

// What the application owns for the whole run and hands to the windows:
// the random source and the Brain's table, the Brain that uses them, the
// notepad and the match.  The random source seeds from the clock at every
// game; a test seeds it itself.
struct Models {
    engine::Random random;
    engine::CandidateTable table;
    match::Brain brain{random, table};
    match::Notepad notepad;
    match::Match match{brain, notepad};
};

// Whether the command line asks Qt for a widget style (-style NAME).
bool AsksForStyle(int argc, char **argv);
// Titles the application and sets what every window shares: the program's
// own colours and widget style, whatever the desktop's theme and default
// style; a style the player asked for on the command line (`styleAsked`)
// is kept, in the program's colours.  `translators` take the desktop's
// first language that the program speaks, Russian where it speaks none.
void SetUpApplication(Language::Translators &translators, bool styleAsked = false);
// The program's windows, drawing `models`: the welcome dialog, and the
// board, which makes and owns every window it opens.  The welcome dialog
// is made at once, hidden; the board when first asked for, and the match
// gets the name the board shows before the player gives one.  They must go
// before the application object does.
class Windows
{
public:
    explicit Windows(Models &models);
    ~Windows();

    TFormWelcome &welcome() { return *m_welcome; }
    TFormMain &board();

    // What a screen reader hears of the windows.  (The program hands it to
    // the windows as they are made; the tests listen to it.)
    Announce::Announcer &announcer() { return m_announcer; }

private:
    Models &m_models;
    // Made before the windows that tell it of their labels, and gone after them.
    Announce::Announcer m_announcer;
    std::unique_ptr<TFormMain> m_board;
    std::unique_ptr<TFormWelcome> m_welcome;
};

// The welcome dialog, then the main window and the event loop until the
// main window closes; returns the loop's exit status.  The board and the
// windows it opens are made once the welcome dialog is on the screen.
int Start(Windows &windows);
// The whole run: state, application, translators, windows, welcome, event
// loop.
int Run(int argc, char **argv);

} // namespace Startup
