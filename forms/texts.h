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

// The fixed texts of each window, by the window and the control or role
// that shows them.

namespace Board {
// The Brain's name bar; the spaces make it span its column.
inline const QString BrainName = QStringLiteral("               Мозг             ");
inline const QString HintGuess = QStringLiteral("Сюда вводите вариант числа");
inline const QString HintBulls = QStringLiteral("Сюда вводите число быков в варианте Мозга");
inline const QString HintCows = QStringLiteral("Сюда вводите число коров в варианте Мозга");
inline const QString Caption = QStringLiteral("Verdolin");
inline const QString MenuGame = QStringLiteral("&Игра");
inline const QString MenuNew = QStringLiteral("&Новая Игра");
inline const QString MenuNewHint = QStringLiteral("Начать новую игру");
inline const QString MenuExit = QStringLiteral("&Выход");
inline const QString MenuExitHint = QStringLiteral("Выход из программы");
// The drop-down menu and its one command.
inline const QString MenuPanel = QStringLiteral("П&анель");
inline const QString MenuPanelHint = QStringLiteral("Вызов панели (для вашего удобства)");
inline const QString MenuHelpMenu = QStringLiteral("&Помощь");
inline const QString MenuHelp = QStringLiteral("&Описание игры");
inline const QString MenuHelpHint = QStringLiteral("Вызов описания игры");
inline const QString MenuAbout = QStringLiteral("О &программе...");
inline const QString MenuAboutHint = QStringLiteral("Verdolin v1.0");
inline const QString HintName = QStringLiteral("Это ваше имя");
inline const QString HintScore = QStringLiteral("Счет");
inline const QString BullsCows = QStringLiteral("быков  коров");
inline const QString Number = QStringLiteral("Число :");
inline const QString HintBrainGuess = QStringLiteral("Вариант Мозга");
inline const QString HintBrainHistory = QStringLiteral("Ваши ответы на варианты Мозга");
inline const QString HintPlayerHistory = QStringLiteral("Ответы Мозга на ваши варианты");
inline const QString Ok = QStringLiteral("ОК   ");
inline const QString Cancel = QStringLiteral("Отмена ");
} // namespace Board

namespace Panel {
inline const QString Caption = QStringLiteral("Панель");
inline const QString HintNumber = QStringLiteral("Сюда вы можете поместить ваше число");
inline const QString HintSlot = QStringLiteral("Сюда вы можете поместить одну цифру");
inline const QString NumberName = QStringLiteral("Ваше число");
// %1: the slot, 1 to 4.
inline const QString SlotName = QStringLiteral("Поле %1");
inline const QString QuestionName = QStringLiteral("Вопросительный знак");
inline const QString ExclamationName = QStringLiteral("Восклицательный знак");
inline const QString AsteriskName = QStringLiteral("Звёздочка");
inline const QString Clear = QStringLiteral("Очистка");
inline const QString Auto = QStringLiteral("Авто");
inline const QString Close = QStringLiteral("Закрыть");
} // namespace Panel

namespace Win {
inline const QString Caption = QStringLiteral("Победа!");
inline const QString Won = QStringLiteral("Вы победили!");
inline const QString PlayAgain = QStringLiteral("Хотите сыграть еще раз?");
inline const QString Yes = QStringLiteral("Да   ");
inline const QString No = QStringLiteral("Нет  ");
} // namespace Win

namespace Over {
inline const QString Caption = QStringLiteral("Проигрыш...");
inline const QString Lost = QStringLiteral("Вы проиграли");
inline const QString BrainNumber = QStringLiteral("Число Мозга:");
inline const QString PlayAgain = QStringLiteral("Хотите сыграть еще раз?");
inline const QString Yes = QStringLiteral("Да   ");
inline const QString No = QStringLiteral("Нет  ");
} // namespace Over

namespace Compromis {
// The caption and the dialog's title line.
inline const QString Caption = QStringLiteral("Ничья!");
inline const QString PlayAgain = QStringLiteral("Хотите сыграть еще раз?");
inline const QString Yes = QStringLiteral("Да   ");
inline const QString No = QStringLiteral("Нет  ");
} // namespace Compromis

namespace YourError {
// The caption and the dialog's title line.
inline const QString Caption = QStringLiteral("Вы где-то ошиблись!");
inline const QString CheckAnswers = QStringLiteral("(проверьте ваши ответы)");
inline const QString PlayAgain = QStringLiteral("Хотите сыграть еще раз?");
inline const QString Yes = QStringLiteral("Да   ");
inline const QString No = QStringLiteral("Нет");
} // namespace YourError

namespace YourNumber {
inline const QString Caption = QStringLiteral("Мозг отгадал число!");
inline const QString YourNumber = QStringLiteral("Ваше число :  ");
inline const QString OneStep1 = QStringLiteral("У вас остался последний ход!");
inline const QString OneStep2 = QStringLiteral("Если сейчас вы не отгадаете");
inline const QString OneStep3 = QStringLiteral("число, то вы проиграете");
inline const QString Ok = QStringLiteral("OK  ");
} // namespace YourNumber

namespace Welcome {
inline const QString Caption = QStringLiteral("Добро пожаловать!");
inline const QString EnterName = QStringLiteral("Введите ваше имя");
inline const QString Ok = QStringLiteral("OK   ");
} // namespace Welcome

namespace About {
inline const QString Caption = QStringLiteral("О программе...");
inline const QString Title = QStringLiteral("Verdolin");
inline const QString Platform = QStringLiteral("для Microsoft Windows 9x/Me/NT/2000/XP");
inline const QString Version = QStringLiteral("Версия 1.03");
inline const QString Copyright = QStringLiteral("© 2026 Команда Verdolin");
inline const QString Description = QStringLiteral("Логическая игра «Быки и коровы» против компьютера");
inline const QString Programming = QStringLiteral("Программирование и дизайн: команда Verdolin");
inline const QString Testing = QStringLiteral("Тестирование: команда Verdolin");
inline const QString License =
    QStringLiteral("Программа бесплатная: вы можете свободно пользоваться ею и делиться ею "
                   "с другими. Она предоставляется «как есть», без каких-либо гарантий; "
                   "авторы не отвечают за последствия её использования.");
inline const QString Risk = QStringLiteral("Используйте на свой страх и риск и не забудьте обновить "
                                           "базы вашего антивируса. Всего хорошего.");
inline const QString Site = QStringLiteral("www.example.org");
inline const QString Email = QStringLiteral("verdolin@example.org");
inline const QString Icq = QStringLiteral("ICQ: 000-000-000");
inline const QString Ok = QStringLiteral("OK   ");
inline const QString Free = QStringLiteral("Freeware   Open Source");
} // namespace About

namespace Help {
inline const QString Caption = QStringLiteral("Правила игры");
inline const QString LabelHelpRules = QStringLiteral("Правила игры");
inline const QString LabelHelpMain1 = QStringLiteral("Ответ Мозга на ваш вариант");
inline const QString LabelHelpMain2 = QStringLiteral("Сюда вводите число, которе поможет вам отгадать число мозга");
inline const QString LabelHelpMain3 = QStringLiteral("Ваше имя");
inline const QString LabelHelpMain4 = QStringLiteral("Счет");
inline const QString LabelHelpMain5 = QStringLiteral("Кто зеленый - тому и принадлежит ход ");
inline const QString LabelHelpMain6 = QStringLiteral("Вариант числа - его дает Мозг, пытаясь отгадать ваше число");
inline const QString LabelHelpMain7 = QStringLiteral("Сюда вводите ваш ответ на вариант Мозга");
inline const QString LabelHelpMain8 = QStringLiteral("Это для контроля");
inline const QString LabelHelpMain9 = QStringLiteral("Это окно дает подсказки и комментарии");
inline const QString LabelHelpPanel1 = QStringLiteral("Сюда я ввел загаданное мной число");
inline const QString LabelHelpPanel2 = QStringLiteral("В эти 4 поля я ввожу цифры, которые отгадал");
inline const QString LabelHelpPanel3 =
    QStringLiteral("Зеленым я помечаю отгаданные цифры, серым отсутствующие, "
                   "а красным... когда как");
inline const QString LabelHelpPanelTitle = QStringLiteral("Пример использования Панели");
inline const QString LabelHelpExample = QStringLiteral("пример");
inline const QString LabelHelpLabelExample = QStringLiteral("Правила  можно  понять  быстрее  посмотрев");
inline const QString LabelHelpMainPic = QStringLiteral("Назначение некоторых объектов");
inline const QString LabelRules1 =
    QStringLiteral("Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно "
                   "быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  "
                   "противника.  Победит  тот,  кто   первый   это");
inline const QString LabelRules2 =
    QStringLiteral("сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  "
                   "числа  друг-друга  за  одинаковое  число  ходов. ");
inline const QString LabelRules3 =
    QStringLiteral("Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  "
                   "числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и "
                   "коров.");
inline const QString LabelRules4 =
    QStringLiteral("Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    "
                   "и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  "
                   "числе.   Одна  корова  означает,  что  какая-то");
inline const QString LabelRules5 =
    QStringLiteral("цифра     в     вашем      варианте      числа      присутствует     в    числе "
                   "загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.");
inline const QString LabelPanel1 =
    QStringLiteral("Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  "
                   "исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  "
                   "вы  можете поместить загаданное  вами ");
inline const QString LabelPanel2 =
    QStringLiteral("число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга "
                   "(кнопка \"Авто\"),  а так-же помечать цифры,  которые вы  уже  отгадали,  "
                   "отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  "
                   "вам  угодно.");
inline const QString ImageIconName = QStringLiteral("Значок игры: зелёная рогатая голова");
inline const QString ImageRulesName = QStringLiteral("Название игры: Verdolin");
inline const QString ImageHelpMainName =
    QStringLiteral("Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, "
                   "его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок");
inline const QString ImageHelpPanelName =
    QStringLiteral("Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, "
                   "цифры, помеченные цветом, и кнопка «Авто»");
inline const QString LabelHelpPanel4 =
    QStringLiteral("При нажатии этой кнопки, компьютер сравнивает       ваше число              с "
                   "вариантом   мозга,    определяет число быков и коров, и записывает их в "
                   "соответствующие поля.");
} // namespace Help

namespace Example {
inline const QString Caption = QStringLiteral("Пример");
inline const QString Label1 = QStringLiteral("Пусть Мозг загадал число \"1234\".");
inline const QString Label2 =
    QStringLiteral("Вот таблица соответствий вариантов чисел  количеству быков  и  коров :");
inline const QString Label3 = QStringLiteral("5678 - 0б.0к. 9856 - 0б.0к.");
inline const QString Label4 = QStringLiteral("здесь вообще нет цифр 1,2,3 или 4.");
inline const QString Label5 = QStringLiteral("1234 - 4б.0к.");
inline const QString Label6 = QStringLiteral("число совпадает с загаданным.");
inline const QString Label7 = QStringLiteral("4321 - 0б.4к. 3412 - 0б.4к.");
inline const QString Label8 =
    QStringLiteral("все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает "
                   "по местоположению.");
inline const QString Label9 = QStringLiteral("1268 - 2б.0к.");
inline const QString Label10 = QStringLiteral("1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.");
inline const QString Label11 = QStringLiteral("1742 - 1б.2к.");
inline const QString Label12 =
    QStringLiteral("1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.");
inline const QString Ok = QStringLiteral("OK   ");
} // namespace Example

} // namespace Texts
