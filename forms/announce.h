// What a screen reader hears of the board.  Most of the board is labels
// that never take the focus, so their changes would pass unheard: a hidden
// announcer listens to the match and speaks its changes as they happen, and
// the labels whose text or look means something only to the eye get spoken
// names made from the match and the notepad.
#pragma once

#include <QString>

#include "match/match.h"

class QLabel;
class QWidget;

namespace Announce {

// Creates the hidden announcer as a child of `owner`, listening to `match`
// (after the board, which draws each change first), and installs the
// accessible interfaces of the announcer and of the spoken labels.  Runs
// before the other windows are built.  What the announcer says of a change:
// the message line, a new entry of the Brain's answers, the entry being
// keyed, the score, and whose move it is when the highlight moves.
void Install(QWidget *owner, match::Match &match);

// What is said is gathered while an event is handled and spoken once the
// event is done, as one announcement: one screen-reader announcement cuts
// off the one before it, and a text replaced within the same event (the
// first guess of a new game picked again, a prompt replaced by a refusal)
// never reached the screen either.  A sentence of a topic already pending
// replaces the pending one.  The one exception is a dialog opening while
// the event is under way: what is pending is said at once (Flush), before
// the dialog shows, so the board's news is heard ahead of the dialog.
enum class Topic { Entry, History, Score, Turn, Message };
void Say(Topic topic, const QString &sentence);

// Says what is pending now, as one announcement; nothing if nothing is.
// Run by every dialog of the program as it is about to show.
void Flush();

// The last announcement made, and how many were made in the run.
QString Last();
int Count();

// The name a screen reader hears for a label of the board, of a dialog
// that shows a number, or a mark of the panel, made from the match and the
// notepad; empty for the labels that are simply read as their text.
QString NameOf(const QLabel *label);

} // namespace Announce
