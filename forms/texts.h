// Every text the program shows or says: the texts of a match's state,
// looked up by the models' ids and data (nothing is ever compared with
// them), the spoken sentences, and the fixed texts of every window, the
// rules page and the worked example included, in one table by window and
// control.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "match/match.h"
#include "match/notepad.h"

class QTranslator;

namespace Texts {

// The message line's text for a message; empty for Message::None.
QString Of(match::Message message);

// A number as the board writes it: "4186".
QString Number(const std::string &number);

// A count keyed into an answer field: "3", or empty while none is keyed.
QString Count(const std::optional<int> &count);

// An answer as the histories abbreviate it: "0б.4к.".
QString Abbreviated(int bulls, int cows);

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
QString Digits(const QString &number);    // "4186" -> "4 1 8 6"
QString Answer(int bulls, int cows);      // "1 бык, 2 коровы"
QString Bulls(int bulls);                 // "3 быка"
QString Entry(const match::Entry &entry); // "4 1 8 6: 0 быков, 4 коровы"
// A history column, titled, one sentence per entry.
QString History(const QString &title, const std::vector<match::Entry> &entries);
QString Score(int playerWins, int brainWins); // "у вас 1, у Мозга 0"
QString MarkColour(match::Mark mark);         // "синяя", "серая", "зелёная", "красная"

// What the announcer says of a change of the match.
QString MessageLine(const match::State &state);   // the prompt of the Brain's turn names its guess
QString BrainAnswered(const match::Entry &entry); // "Ответ Мозга: 4 1 8 6: 0 быков, 4 коровы."
QString AnswerSoFar(const match::State &state);   // "3 быка." then "3 быка, 1 корова."
QString GuessSoFar(const match::State &state);    // "Ваш вариант: 1 2."
QString ScoreSaid(const match::State &state);     // "Счёт: у вас 1, у Мозга 0."
QString TurnSaid(match::Side side);               // "Ваш ход.", "Ход Мозга."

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
QString SlotName(int slot); // the panel's digit field, 1 to 4: "Поле 1"
} // namespace Spoken

// The fixed texts of the windows, each found by its window's object name
// and a key, its control's (or menu's, or menu item's) object name:
//   - "Caption": the window's caption;
//   - a control's name: what it shows in words (a label's or a button's
//     text, a menu's or an item's, what a picture shows), or the tooltip
//     of a control that shows no fixed words (a bevel, a field, a label
//     the window writes the match on);
//   - the name and ":Hint": a menu item's hint in the status line;
//   - the name and ":Name": the name a screen reader hears for a control
//     whose own text does not say what it is (the panel's "?" and its
//     number field).
// Of("FormHelp", "LabelRules1"), Of("FormMain", "MenuNew:Hint"); a null
// text for a key the window lacks.
QString Of(const char *window, const char *name);

// One fixed text: its window and key, and its source, translated in the
// translation's `context`; a null `context` for a text that is the same
// in every language (a name, an address, a digit).
struct FixedText {
    const char *window;
    const char *name;
    const char *context;
    const char *source;
};

// Every fixed text, window by window.
std::span<const FixedText> FixedTexts();

// What the command line prints, made before the application object
// exists: each text is asked of the chosen language's translation itself,
// `translation` (Language::Translation), and is the Russian source where
// the translation has none.
namespace CommandLine {
// --help; `languages` names the built-in languages, each by its own name.
QString Help(const QTranslator &translation, const QString &languages);
// A language's own name, as its translation gives it: "русский".
QString LanguageName(const QTranslator &translation);
// --version: the program and `version`, then the copyright and the licence.
QString Version(const QTranslator &translation, const QString &version);
// The one line of a refused command line: "verdolin: " + `why` + the hint
// to ask for help.
QString Refused(const QTranslator &translation, const QString &why);
QString UnknownOption(const QTranslator &translation, const QString &option);
QString UnexpectedArgument(const QTranslator &translation, const QString &argument);
QString MissingValue(const QTranslator &translation, const QString &option);
QString UnexpectedValue(const QTranslator &translation, const QString &option);
// The line printed when no display can be opened.
QString NoDisplay(const QTranslator &translation);
// The line printed when the environment variable `variable` holds `value`,
// a scale the windows cannot be drawn at; a number from `smallest` to
// `largest` can.
QString BadScale(const QTranslator &translation, const QString &variable, const QString &value, double smallest,
                 double largest);
// The line printed when the screen asks for the scale `scale` (what Qt
// reports for it), which the windows cannot be drawn at.
QString BadScreenScale(const QTranslator &translation, double scale, double smallest, double largest);
// The lines --help adds on the scales the windows are drawn at.
QString ScaleHelp(const QTranslator &translation, double smallest, double largest);
// The line printed when no Qt platform plugin is named `platform`;
// `platforms` lists the ones there are.
QString UnknownPlatform(const QTranslator &translation, const QString &platform, const QString &platforms);
} // namespace CommandLine

} // namespace Texts
