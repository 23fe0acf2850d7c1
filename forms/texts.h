// Every text the program shows or says: the texts of a match's state,
// looked up by the models' ids and data (nothing is ever compared with
// them), the spoken sentences, and the fixed texts of every window, the
// rules page and the worked example included.
#pragma once

#include <QString>

#include <optional>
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

// The fixed texts of each window, by the window and the control or role
// that shows them.  Names and addresses are the same in every language.

namespace Board {
// The Brain's name bar; the spaces make it span its column.
QString BrainName();
QString HintGuess();
QString HintBulls();
QString HintCows();
QString Caption();
QString MenuGame();
QString MenuNew();
QString MenuNewHint();
QString MenuExit();
QString MenuExitHint();
// The drop-down menu and its one command.
QString MenuPanel();
QString MenuPanelHint();
QString MenuHelpMenu();
QString MenuHelp();
QString MenuHelpHint();
QString MenuAbout();
QString MenuAboutHint();
QString HintName();
QString HintScore();
QString BullsCows();
QString Number();
QString HintBrainGuess();
QString HintBrainHistory();
QString HintPlayerHistory();
QString Ok();
QString Cancel();
} // namespace Board

namespace Panel {
QString Caption();
QString HintNumber();
QString HintSlot();
QString NumberName();
// The slot, 1 to 4.
QString SlotName(int slot);
QString QuestionName();
QString ExclamationName();
QString AsteriskName();
QString Clear();
QString Auto();
QString Close();
} // namespace Panel

// What every outcome dialog asks, and its two answers (the contradiction
// dialog has a "No" of its own).
namespace Outcome {
QString PlayAgain();
QString Yes();
QString No();
} // namespace Outcome

namespace Win {
QString Caption();
QString Won();
} // namespace Win

namespace Over {
QString Caption();
QString Lost();
QString BrainNumber();
} // namespace Over

namespace Compromis {
// The caption and the dialog's title line.
QString Caption();
} // namespace Compromis

namespace YourError {
// The caption and the dialog's title line.
QString Caption();
QString CheckAnswers();
QString No();
} // namespace YourError

namespace YourNumber {
QString Caption();
QString YourNumber();
QString OneStep1();
QString OneStep2();
QString OneStep3();
QString Ok();
} // namespace YourNumber

namespace Welcome {
QString Caption();
QString EnterName();
QString Ok();
} // namespace Welcome

namespace About {
QString Caption();
QString Title();
QString Platform();
QString Version();
QString Copyright();
QString Description();
QString Programming();
QString Testing();
QString License();
QString Risk();
QString Site();
QString Email();
QString Icq();
QString Ok();
QString Free();
} // namespace About

namespace Help {
QString Caption();
QString LabelHelpRules();
QString LabelHelpMain1();
QString LabelHelpMain2();
QString LabelHelpMain3();
QString LabelHelpMain4();
QString LabelHelpMain5();
QString LabelHelpMain6();
QString LabelHelpMain7();
QString LabelHelpMain8();
QString LabelHelpMain9();
QString LabelHelpPanel1();
QString LabelHelpPanel2();
QString LabelHelpPanel3();
QString LabelHelpPanelTitle();
QString LabelHelpExample();
QString LabelHelpLabelExample();
QString LabelHelpMainPic();
QString LabelRules1();
QString LabelRules2();
QString LabelRules3();
QString LabelRules4();
QString LabelRules5();
QString LabelPanel1();
QString LabelPanel2();
QString ImageIconName();
QString ImageRulesName();
QString ImageHelpMainName();
QString ImageHelpPanelName();
QString LabelHelpPanel4();
} // namespace Help

namespace Example {
QString Caption();
QString Label1();
QString Label2();
QString Label3();
QString Label4();
QString Label5();
QString Label6();
QString Label7();
QString Label8();
QString Label9();
QString Label10();
QString Label11();
QString Label12();
QString Ok();
} // namespace Example

// The text of the control `name` of the fixed window `window` ("FormHelp",
// "LabelRules1"), by the object names its table (look/table.h) gives: what
// a label or a button shows, what a picture shows in words; null for a
// control without one.
QString Of(const char *window, const char *name);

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
