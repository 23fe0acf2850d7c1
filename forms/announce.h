// What a screen reader hears of the board.  Most of the board is labels
// that never take the focus, so their changes would pass unheard: a hidden
// announcer listens to the match and speaks its changes as they happen, and
// the labels whose text or look means something only to the eye get spoken
// names made from the match and the notepad.
#pragma once

#include <QObject>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include "match/match.h"

class QLabel;
class QWidget;

namespace Announce {

// What is said is gathered while an event is handled and spoken once the
// event is done, as one announcement: one screen-reader announcement cuts
// off the one before it, and a text replaced within the same event (the
// first guess of a new game picked again, a prompt replaced by a refusal)
// never reached the screen either.  A sentence of a topic already pending
// replaces the pending one.  A dialog that an outcome opens comes after
// the news on the board that led to it: the board opens it from the event
// loop once the act is done, behind what is to be said of the act.
enum class Topic { Entry, History, Score, Turn, Message };

// What a label shows, for the labels whose text or look means something
// only to the eye: a screen reader hears them by a name made from the match
// and the notepad instead of their bare text.
enum class Shows {
    PlayerName, // the player's name, and whether it is the player's move
    BrainName,  // the Brain's name, and whether it is the Brain's move
    Score,
    BrainGuess,
    Bulls,
    Cows,
    Guess,         // the player's guess being keyed
    BrainHistory,  // the player's answers to the Brain's guesses
    PlayerHistory, // the Brain's answers to the player's guesses
    FoundNumber,   // the number the Brain has found, in its dialog
    BrainNumber,   // the Brain's hidden number, in the dialog of a lost game
    Mark,          // a digit of the panel with its mark colour
};

class Voice;

// The announcer: listens to `match` and speaks what a screen-reader user
// must hear of its changes (the message line, a new entry of the Brain's
// answers, the entry being keyed, the score, and whose move it is when
// the highlight moves), and names the labels the windows tell it of.
// Start-up owns it as it owns the windows, and hands it to the windows
// that tell it of their labels.  It listens to the match from the moment
// the board attaches it, after the board, which draws each change first.
// While it lives, the program's accessible interfaces (its own and the
// spoken labels') are installed.
class Announcer : public QObject, private match::Match::Listener
{
public:
    explicit Announcer(match::Match &match);
    ~Announcer() override;

    // Puts the hidden control that a screen reader hears inside `owner`
    // (the board), where it is never seen; nothing is said before.
    void attach(QWidget *owner);

    void say(Topic topic, const QString &sentence);

    // Each window tells the announcer what its spoken labels show as it
    // builds them, before they show any text; `digit` is the panel's digit
    // of a Mark.  The label's object name plays no part.
    void tell(QLabel *label, Shows what, int digit = 0);

    // The last announcement made, and how many were made.
    const QString &last() const { return m_message; }
    int count() const { return m_count; }

    // The match it speaks of.
    const match::Match &match() const { return m_match; }

private:
    void matchChanged(match::Change change) override;
    // Says what is pending, as one announcement.
    void flush();

    match::Match &m_match;
    QPointer<Voice> m_voice; // the hidden control, inside the board
    QString m_message;       // the last announcement made, the name it is heard by
    QList<QPair<Topic, QString>> m_pending;
    int m_count = 0;
    bool m_flushQueued = false;
};

// Has a screen reader meet a control anew: its accessible interface is
// dropped, so that the next one made has a new identity (AT-SPI knows it by
// a new path), of which the screen reader has kept nothing.  For a control
// of a hidden window that nothing is said of until the window shows.
void Renew(QWidget *row);

// Tells a screen reader that a told label's name has changed where its
// text has not: the name follows a look (a highlight, a mark's colour),
// and a screen reader keeps the name it learnt until told.
void Renamed(QLabel *label);

// The name a screen reader hears for a label told of with tell(); empty for
// the labels that are simply read as their text.
QString NameOf(const QLabel *label);

} // namespace Announce
