// What a screen reader hears of the board.  Most of the board is labels
// that never take the focus, so their changes would pass unheard: a hidden
// announcer speaks them as they happen, and the labels whose text or look
// means something only to the eye get spoken names built from it.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace Announce {

// Creates the hidden announcer as a child of `owner` and installs the
// accessible interfaces of the announcer and of the spoken labels.  Runs
// before the other windows are built.
void Install(QWidget *owner);

// A label of the main window has a new text: speaks what a player must
// hear of it (the message line, a new history entry, the entry being
// keyed, the score).  Other labels pass silently.
void LabelChanged(const QLabel *label);

// The move highlight has moved onto `label`.
void TurnChanged(const QLabel *label);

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

// Spoken forms.
QString Digits(const QString &number);            // "4186" -> "4 1 8 6"
QString Answer(int bulls, int cows);              // "1 бык, 2 коровы"
QString HistoryEntry(const QString &entry);       // "4186   0б.4к. " -> "4 1 8 6: 0 быков, 4 коровы"
QString History(const QString &title, const QString &history);
QString Score(const QString &score);              // "1 : 0" -> "у вас 1, у Мозга 0"
QString MarkColour(const QWidget *mark);          // "синяя", "серая", "зелёная", "красная"
// The name a screen reader hears for a label of the board or a mark of
// the panel, made from its text (a mark's from its colour); empty for the
// labels that are simply read as their text.
QString NameOf(const QLabel *label);

} // namespace Announce
