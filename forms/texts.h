// Every text the board shows or says for the state of a match, looked up by
// the models' ids and data; nothing is ever compared with these texts.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "match/match.h"
#include "match/notepad.h"

namespace Texts {

// The message line's text for a message; empty for Message::None.
QString Of(match::Message message);

// A number as the board writes it: "4186".
QString Number(const std::string &number);

// A count keyed into an answer field: "3", or empty while none is keyed.
QString Count(const std::optional<int> &count);

// A history column as the board shows it, each entry followed by the next:
// "4186   0б.4к. " in the player's answers to the Brain (three spaces), and
// "4186  0б.4к. " in the Brain's answers to the player (two spaces).
QString BrainHistory(const std::vector<match::Entry> &entries);
QString PlayerHistory(const std::vector<match::Entry> &entries);

// The score: "1 : 0", the player's wins first.
QString Score(int playerWins, int brainWins);

// The name the board shows before the player has given one.
QString DefaultPlayerName();

// What a screen reader hears.
namespace Spoken {
QString Digits(const QString &number);               // "4186" -> "4 1 8 6"
QString Answer(int bulls, int cows);                  // "1 бык, 2 коровы"
QString Bulls(int bulls);                             // "3 быка"
QString Entry(const match::Entry &entry);             // "4 1 8 6: 0 быков, 4 коровы"
// A history column, titled, one sentence per entry.
QString History(const QString &title, const std::vector<match::Entry> &entries);
QString Score(int playerWins, int brainWins);         // "у вас 1, у Мозга 0"
QString MarkColour(match::Mark mark);                 // "синяя", "серая", "зелёная", "красная"

// What the announcer says of a change of the match.
QString MessageLine(const match::State &state);       // the prompt of the Brain's turn names its guess
QString BrainAnswered(const match::Entry &entry);     // "Ответ Мозга: 4 1 8 6: 0 быков, 4 коровы."
QString AnswerSoFar(const match::State &state);       // "3 быка." then "3 быка, 1 корова."
QString GuessSoFar(const match::State &state);        // "Ваш вариант: 1 2."
QString ScoreSaid(const match::State &state);         // "Счёт: у вас 1, у Мозга 0."
QString TurnSaid(match::Side side);                   // "Ваш ход.", "Ход Мозга."

// The names a screen reader hears for the labels that show the match's
// state and the panel's marks.
QString PlayerName(const match::State &state);
QString BrainName(const match::State &state);
QString ScoreName(const match::State &state);
QString BrainGuessName(const match::State &state);
QString BullsName(const match::State &state);
QString CowsName(const match::State &state);
QString GuessName(const match::State &state);
QString BrainHistoryName(const match::State &state);
QString PlayerHistoryName(const match::State &state);
QString FoundNumberName(const match::State &state);
QString BrainNumberName(const match::State &state);
QString MarkName(int digit, match::Mark mark);
} // namespace Spoken

} // namespace Texts
