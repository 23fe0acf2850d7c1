#include "forms/texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

// Every text goes through QCoreApplication::translate, with the window or
// kind of text as its context; Russian is the source language, so the
// source texts are what a Russian player sees.  Counts take their word's
// form from the translation (%n): the Russian translation carries the
// three Russian forms, so it is loaded even where Russian is only the
// fallback.

namespace Texts {

QString Of(match::Message message)
{
    using match::Message;
    switch (message) {
    case Message::None:
        return QString();
    case Message::Start:
        return QCoreApplication::translate("Message",
                                           "Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\".");
    case Message::BrainAsks:
        return QCoreApplication::translate("Message", "Мозг выдал свой вариант числа. Сколько в нем быков и коров?");
    case Message::Confirm:
        return QCoreApplication::translate("Message", "Уверены?  Тогда нажмите \"ОК\".  Иначе нажмите \"Отмена\".");
    case Message::SumRefusal:
        return QCoreApplication::translate("Message",
                                           "Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.");
    case Message::PlayerGuesses:
        return QCoreApplication::translate("Message",
                                           "Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.");
    case Message::RepeatRefusal:
        return QCoreApplication::translate("Message", "Цифры не должны повторяться!");
    case Message::BrainFound:
        return QCoreApplication::translate("Message", "Мозг отгадал ваше число.");
    case Message::PlayerWon:
        return QCoreApplication::translate("Message", "Мозг проиграл - вы общипали его как цыпленка!");
    case Message::BrainWon:
        return QCoreApplication::translate("Message",
                                           "В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...");
    case Message::Draw:
        return QCoreApplication::translate("Message", "Ничья - Победила Дружба!");
    case Message::Contradiction:
        return QCoreApplication::translate("Message", "Вы где-то неправильно сообщили количество быков и коров.");
    }
    return QString();
}

QString Number(const std::string &number)
{
    return QString::fromStdString(number);
}

QString Count(const std::optional<int> &count)
{
    return count ? QString::number(*count) : QString();
}

QString Abbreviated(int bulls, int cows)
{
    //: A history entry's answer, bulls then cows, abbreviated to fit the
    //: history's column: 4186   0б.4к.
    return QCoreApplication::translate("Board", "%1б.%2к.").arg(bulls).arg(cows);
}

namespace {

QString History(const std::vector<match::Entry> &entries, const QString &gap)
{
    QString text;
    for (const match::Entry &entry : entries)
        text += Number(entry.guess) + gap + Abbreviated(entry.bulls, entry.cows) + u' ';
    return text;
}

} // namespace

QString BrainHistory(const std::vector<match::Entry> &entries)
{
    return History(entries, QStringLiteral("   "));
}

QString PlayerHistory(const std::vector<match::Entry> &entries)
{
    return History(entries, QStringLiteral("  "));
}

QString Score(int playerWins, int brainWins)
{
    return QString::number(playerWins) + QStringLiteral(" : ") + QString::number(brainWins);
}

QString DefaultPlayerName()
{
    //: At most 8 characters, as the player's name box is narrow.
    return QCoreApplication::translate("Board", "Хочу Чаю");
}

namespace Spoken {

QString Digits(const QString &number)
{
    QStringList digits;
    for (QChar c : number)
        if (!c.isSpace())
            digits << QString(c);
    return digits.join(u' ');
}

QString Answer(int bulls, int cows)
{
    return Bulls(bulls) + QStringLiteral(", ") + QCoreApplication::translate("Spoken", "%n коров", nullptr, cows);
}

QString Bulls(int bulls)
{
    return QCoreApplication::translate("Spoken", "%n быков", nullptr, bulls);
}

QString Entry(const match::Entry &entry)
{
    return Digits(Number(entry.guess)) + QStringLiteral(": ") + Answer(entry.bulls, entry.cows);
}

QString History(const QString &title, const std::vector<match::Entry> &entries)
{
    QStringList sentences{title};
    for (const match::Entry &entry : entries)
        sentences << Entry(entry);
    if (sentences.size() == 1)
        sentences << QCoreApplication::translate("Spoken", "пока пусто");
    return sentences.join(QStringLiteral(". ")) + u'.';
}

QString Score(int playerWins, int brainWins)
{
    return QCoreApplication::translate("Spoken", "у вас %1, у Мозга %2").arg(playerWins).arg(brainWins);
}

QString MarkColour(match::Mark mark)
{
    switch (mark) {
    case match::Mark::Navy:
        return QCoreApplication::translate("Spoken", "синяя");
    case match::Mark::Grey:
        return QCoreApplication::translate("Spoken", "серая");
    case match::Mark::Lime:
        return QCoreApplication::translate("Spoken", "зелёная");
    case match::Mark::Red:
        return QCoreApplication::translate("Spoken", "красная");
    }
    return QString();
}

namespace {

QString OrNothing(const QString &spoken, const QString &nothing)
{
    return spoken.isEmpty() ? nothing : spoken;
}

} // namespace

QString MessageLine(const match::State &state)
{
    const QString line = Of(state.message);
    if (state.message == match::Message::BrainAsks && !state.shownGuess.empty())
        return QCoreApplication::translate("Spoken", "Вариант Мозга: %1. %2").arg(Digits(Number(state.shownGuess)), line);
    return line;
}

QString BrainAnswered(const match::Entry &entry)
{
    return QCoreApplication::translate("Spoken", "Ответ Мозга: %1.").arg(Entry(entry));
}

QString AnswerSoFar(const match::State &state)
{
    if (!state.bulls)
        return QString();
    if (!state.cows)
        return Bulls(*state.bulls) + u'.';
    return Answer(*state.bulls, *state.cows) + u'.';
}

QString GuessSoFar(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Ваш вариант: %1.").arg(Digits(Number(state.guess)));
}

QString ScoreSaid(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Счёт: %1.").arg(Score(state.playerWins, state.brainWins));
}

QString TurnSaid(match::Side side)
{
    switch (side) {
    case match::Side::Player:
        return QCoreApplication::translate("Spoken", "Ваш ход.");
    case match::Side::Brain:
        return QCoreApplication::translate("Spoken", "Ход Мозга.");
    case match::Side::None:
        break;
    }
    return QString();
}

QString PlayerName(const match::State &state)
{
    const QString name = QString::fromStdString(state.playerName);
    return state.highlighted == match::Side::Player ? QCoreApplication::translate("Spoken", "%1, ваш ход").arg(name)
                                                    : name;
}

QString BrainName(const match::State &state)
{
    return state.highlighted == match::Side::Brain ? QCoreApplication::translate("Spoken", "Мозг, ход Мозга")
                                                   : QCoreApplication::translate("Spoken", "Мозг");
}

QString ScoreName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Счёт: %1").arg(Score(state.playerWins, state.brainWins));
}

QString BrainGuessName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Вариант Мозга: %1")
        .arg(OrNothing(Digits(Number(state.shownGuess)), QCoreApplication::translate("Spoken", "нет")));
}

QString BullsName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Число быков: %1")
        .arg(OrNothing(Count(state.bulls), QCoreApplication::translate("Spoken", "не введено")));
}

QString CowsName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Число коров: %1")
        .arg(OrNothing(Count(state.cows), QCoreApplication::translate("Spoken", "не введено")));
}

QString GuessName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Ваш вариант: %1")
        .arg(OrNothing(Digits(Number(state.guess)), QCoreApplication::translate("Spoken", "пусто")));
}

QString BrainHistoryName(const match::State &state)
{
    return History(QCoreApplication::translate("Spoken", "Ваши ответы на варианты Мозга"), state.brainHistory);
}

QString PlayerHistoryName(const match::State &state)
{
    return History(QCoreApplication::translate("Spoken", "Ответы Мозга на ваши варианты"), state.playerHistory);
}

QString FoundNumberName(const match::State &state)
{
    return Digits(Number(state.brainGuess.text));
}

QString BrainNumberName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Число Мозга: %1").arg(Digits(Number(state.brainSecret.text)));
}

QString MarkName(int digit, match::Mark mark)
{
    return QCoreApplication::translate("Spoken", "Цифра %1, %2").arg(QString::number(digit), MarkColour(mark));
}

} // namespace Spoken

namespace Board {

//: The spaces make the highlighted name bar span the Brain's column.
QString BrainName() { return QCoreApplication::translate("Board", "               Мозг             "); }
QString HintGuess() { return QCoreApplication::translate("Board", "Сюда вводите вариант числа"); }
QString HintBulls() { return QCoreApplication::translate("Board", "Сюда вводите число быков в варианте Мозга"); }
QString HintCows() { return QCoreApplication::translate("Board", "Сюда вводите число коров в варианте Мозга"); }
QString Caption() { return QStringLiteral("Verdolin"); }
QString MenuGame() { return QCoreApplication::translate("Board", "&Игра"); }
QString MenuNew() { return QCoreApplication::translate("Board", "&Новая Игра"); }
QString MenuNewHint() { return QCoreApplication::translate("Board", "Начать новую игру"); }
QString MenuExit() { return QCoreApplication::translate("Board", "&Выход"); }
QString MenuExitHint() { return QCoreApplication::translate("Board", "Выход из программы"); }
QString MenuPanel() { return QCoreApplication::translate("Board", "П&анель"); }
QString MenuPanelHint() { return QCoreApplication::translate("Board", "Вызов панели (для вашего удобства)"); }
QString MenuHelpMenu() { return QCoreApplication::translate("Board", "&Помощь"); }
QString MenuHelp() { return QCoreApplication::translate("Board", "&Описание игры"); }
QString MenuHelpHint() { return QCoreApplication::translate("Board", "Вызов описания игры"); }
QString MenuAbout() { return QCoreApplication::translate("Board", "О &программе..."); }
QString MenuAboutHint() { return QStringLiteral("Verdolin v1.0"); }
QString HintName() { return QCoreApplication::translate("Board", "Это ваше имя"); }
QString HintScore() { return QCoreApplication::translate("Board", "Счет"); }
//: The heads over the bulls field and the cows field, side by side.
QString BullsCows() { return QCoreApplication::translate("Board", "быков  коров"); }
QString Number() { return QCoreApplication::translate("Board", "Число :"); }
QString HintBrainGuess() { return QCoreApplication::translate("Board", "Вариант Мозга"); }
QString HintBrainHistory() { return QCoreApplication::translate("Board", "Ваши ответы на варианты Мозга"); }
QString HintPlayerHistory() { return QCoreApplication::translate("Board", "Ответы Мозга на ваши варианты"); }
QString Ok() { return QCoreApplication::translate("Board", "ОК   "); }
QString Cancel() { return QCoreApplication::translate("Board", "Отмена "); }

} // namespace Board

namespace Panel {

QString Caption() { return QCoreApplication::translate("Panel", "Панель"); }
QString HintNumber() { return QCoreApplication::translate("Panel", "Сюда вы можете поместить ваше число"); }
QString HintSlot() { return QCoreApplication::translate("Panel", "Сюда вы можете поместить одну цифру"); }
QString NumberName() { return QCoreApplication::translate("Panel", "Ваше число"); }
QString SlotName(int slot) { return QCoreApplication::translate("Panel", "Поле %1").arg(slot); }
QString QuestionName() { return QCoreApplication::translate("Panel", "Вопросительный знак"); }
QString ExclamationName() { return QCoreApplication::translate("Panel", "Восклицательный знак"); }
QString AsteriskName() { return QCoreApplication::translate("Panel", "Звёздочка"); }
QString Clear() { return QCoreApplication::translate("Panel", "Очистка"); }
QString Auto() { return QCoreApplication::translate("Panel", "Авто"); }
QString Close() { return QCoreApplication::translate("Panel", "Закрыть"); }

} // namespace Panel

namespace Outcome {

QString PlayAgain() { return QCoreApplication::translate("Outcome", "Хотите сыграть еще раз?"); }
QString Yes() { return QCoreApplication::translate("Outcome", "Да   "); }
QString No() { return QCoreApplication::translate("Outcome", "Нет  "); }

} // namespace Outcome

namespace Win {

QString Caption() { return QCoreApplication::translate("Win", "Победа!"); }
QString Won() { return QCoreApplication::translate("Win", "Вы победили!"); }

} // namespace Win

namespace Over {

QString Caption() { return QCoreApplication::translate("Over", "Проигрыш..."); }
QString Lost() { return QCoreApplication::translate("Over", "Вы проиграли"); }
QString BrainNumber() { return QCoreApplication::translate("Over", "Число Мозга:"); }

} // namespace Over

namespace Compromis {

QString Caption() { return QCoreApplication::translate("Compromis", "Ничья!"); }

} // namespace Compromis

namespace YourError {

QString Caption() { return QCoreApplication::translate("YourError", "Вы где-то ошиблись!"); }
QString CheckAnswers() { return QCoreApplication::translate("YourError", "(проверьте ваши ответы)"); }
QString No() { return QCoreApplication::translate("YourError", "Нет"); }

} // namespace YourError

namespace YourNumber {

QString Caption() { return QCoreApplication::translate("YourNumber", "Мозг отгадал число!"); }
QString YourNumber() { return QCoreApplication::translate("YourNumber", "Ваше число :  "); }
QString OneStep1() { return QCoreApplication::translate("YourNumber", "У вас остался последний ход!"); }
QString OneStep2() { return QCoreApplication::translate("YourNumber", "Если сейчас вы не отгадаете"); }
QString OneStep3() { return QCoreApplication::translate("YourNumber", "число, то вы проиграете"); }
QString Ok() { return QCoreApplication::translate("YourNumber", "OK  "); }

} // namespace YourNumber

namespace Welcome {

QString Caption() { return QCoreApplication::translate("Welcome", "Добро пожаловать!"); }
QString EnterName() { return QCoreApplication::translate("Welcome", "Введите ваше имя"); }
QString Ok() { return QCoreApplication::translate("Welcome", "OK   "); }

} // namespace Welcome

namespace About {

QString Caption() { return QCoreApplication::translate("About", "О программе..."); }
QString Title() { return QStringLiteral("Verdolin"); }
QString Platform() { return QCoreApplication::translate("About", "для Microsoft Windows 9x/Me/NT/2000/XP"); }
QString Version() { return QCoreApplication::translate("About", "Версия 1.03"); }
QString Copyright() { return QCoreApplication::translate("About", "© 2026 Команда Verdolin"); }

QString Description()
{
    return QCoreApplication::translate(
        "About", "Логическая игра «Быки и коровы» против компьютера");
}

QString Programming() { return QCoreApplication::translate("About", "Программирование и дизайн: команда Verdolin"); }
QString Testing() { return QCoreApplication::translate("About", "Тестирование: команда Verdolin"); }

QString License()
{
    return QCoreApplication::translate(
        "About", "Программа бесплатная: вы можете свободно пользоваться ею и делиться ею "
                 "с другими. Она предоставляется «как есть», без каких-либо гарантий; "
                 "авторы не отвечают за последствия её использования.");
}

QString Risk()
{
    return QCoreApplication::translate(
        "About", "Используйте на свой страх и риск и не забудьте обновить "
                 "базы вашего антивируса. Всего хорошего.");
}

QString Site() { return QStringLiteral("www.example.org"); }
QString Email() { return QStringLiteral("verdolin@example.org"); }
QString Icq() { return QStringLiteral("ICQ: 000-000-000"); }
QString Ok() { return QCoreApplication::translate("About", "OK   "); }
QString Free() { return QStringLiteral("Freeware   Open Source"); }

} // namespace About

namespace Help {

QString Caption() { return QCoreApplication::translate("Help", "Правила игры"); }
QString LabelHelpRules() { return QCoreApplication::translate("Help", "Правила игры"); }
QString LabelHelpMain1() { return QCoreApplication::translate("Help", "Ответ Мозга на ваш вариант"); }

QString LabelHelpMain2()
{
    return QCoreApplication::translate(
        "Help", "Сюда вводите число, которе поможет вам отгадать число мозга");
}

QString LabelHelpMain3() { return QCoreApplication::translate("Help", "Ваше имя"); }
QString LabelHelpMain4() { return QCoreApplication::translate("Help", "Счет"); }
QString LabelHelpMain5() { return QCoreApplication::translate("Help", "Кто зеленый - тому и принадлежит ход "); }

QString LabelHelpMain6()
{
    return QCoreApplication::translate(
        "Help", "Вариант числа - его дает Мозг, пытаясь отгадать ваше число");
}

QString LabelHelpMain7() { return QCoreApplication::translate("Help", "Сюда вводите ваш ответ на вариант Мозга"); }
QString LabelHelpMain8() { return QCoreApplication::translate("Help", "Это для контроля"); }
QString LabelHelpMain9() { return QCoreApplication::translate("Help", "Это окно дает подсказки и комментарии"); }
QString LabelHelpPanel1() { return QCoreApplication::translate("Help", "Сюда я ввел загаданное мной число"); }
QString LabelHelpPanel2() { return QCoreApplication::translate("Help", "В эти 4 поля я ввожу цифры, которые отгадал"); }

QString LabelHelpPanel3()
{
    return QCoreApplication::translate(
        "Help", "Зеленым я помечаю отгаданные цифры, серым отсутствующие, "
                "а красным... когда как");
}

QString LabelHelpPanelTitle() { return QCoreApplication::translate("Help", "Пример использования Панели"); }
QString LabelHelpExample() { return QCoreApplication::translate("Help", "пример"); }

//: The link "пример" and a full stop follow on the same line.
QString LabelHelpLabelExample()
{
    return QCoreApplication::translate(
        "Help", "Правила  можно  понять  быстрее  посмотрев");
}

QString LabelHelpMainPic() { return QCoreApplication::translate("Help", "Назначение некоторых объектов"); }

//: Exactly three lines on the page; the next text goes on from the fourth.
QString LabelRules1()
{
    return QCoreApplication::translate(
        "Help", "Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно "
                "быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  "
                "противника.  Победит  тот,  кто   первый   это");
}

QString LabelRules2()
{
    return QCoreApplication::translate(
        "Help", "сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  "
                "числа  друг-друга  за  одинаковое  число  ходов. ");
}

QString LabelRules3()
{
    return QCoreApplication::translate(
        "Help", "Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  "
                "числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и "
                "коров.");
}

//: Exactly three lines on the page; the next text goes on from the fourth.
QString LabelRules4()
{
    return QCoreApplication::translate(
        "Help", "Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    "
                "и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  "
                "числе.   Одна  корова  означает,  что  какая-то");
}

QString LabelRules5()
{
    return QCoreApplication::translate(
        "Help", "цифра     в     вашем      варианте      числа      присутствует     в    числе "
                "загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.");
}

//: Exactly three lines on the page; the next text goes on from the fourth.
QString LabelPanel1()
{
    return QCoreApplication::translate(
        "Help", "Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  "
                "исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  "
                "вы  можете поместить загаданное  вами ");
}

QString LabelPanel2()
{
    return QCoreApplication::translate(
        "Help", "число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга "
                "(кнопка \"Авто\"),  а так-же помечать цифры,  которые вы  уже  отгадали,  "
                "отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  "
                "вам  угодно.");
}

QString ImageIconName() { return QCoreApplication::translate("Help", "Значок игры: зелёная рогатая голова"); }
QString ImageRulesName() { return QCoreApplication::translate("Help", "Название игры: Verdolin"); }

QString ImageHelpMainName()
{
    return QCoreApplication::translate(
        "Help", "Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, "
                "его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок");
}

QString ImageHelpPanelName()
{
    return QCoreApplication::translate(
        "Help", "Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, "
                "цифры, помеченные цветом, и кнопка «Авто»");
}

//: The wide gaps end the third and the fifth line, where the picture's
//: leader lines to the number field and the button start.
QString LabelHelpPanel4()
{
    return QCoreApplication::translate(
        "Help", "При нажатии этой кнопки, компьютер сравнивает       ваше число              с "
                "вариантом   мозга,    определяет число быков и коров, и записывает их в "
                "соответствующие поля.");
}

} // namespace Help

namespace Example {

QString Caption() { return QCoreApplication::translate("Example", "Пример"); }
QString Label1() { return QCoreApplication::translate("Example", "Пусть Мозг загадал число \"1234\"."); }

QString Label2()
{
    return QCoreApplication::translate(
        "Example", "Вот таблица соответствий вариантов чисел  количеству быков  и  коров :");
}

QString Label3() { return QCoreApplication::translate("Example", "5678 - 0б.0к. 9856 - 0б.0к."); }
QString Label4() { return QCoreApplication::translate("Example", "здесь вообще нет цифр 1,2,3 или 4."); }
QString Label5() { return QCoreApplication::translate("Example", "1234 - 4б.0к."); }
QString Label6() { return QCoreApplication::translate("Example", "число совпадает с загаданным."); }
QString Label7() { return QCoreApplication::translate("Example", "4321 - 0б.4к. 3412 - 0б.4к."); }

QString Label8()
{
    return QCoreApplication::translate(
        "Example", "все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает "
                   "по местоположению.");
}

QString Label9() { return QCoreApplication::translate("Example", "1268 - 2б.0к."); }

QString Label10()
{
    return QCoreApplication::translate(
        "Example", "1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.");
}

QString Label11() { return QCoreApplication::translate("Example", "1742 - 1б.2к."); }

QString Label12()
{
    return QCoreApplication::translate(
        "Example", "1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.");
}

QString Ok() { return QCoreApplication::translate("Example", "OK   "); }

} // namespace Example

QString Of(const char *window, const char *name)
{
    // The fixed windows built from a table (look/table.h) find their
    // controls' texts here: each name with the text it shows or, for a
    // picture, the words that say what it shows.
    struct Entry {
        const char *window;
        const char *name;
        QString (*text)();
    };
    static const Entry entries[] = {
        {"FormAbout", "LabelAboutVersion", About::Title},
        {"FormAbout", "LabelAboutPlatform", About::Platform},
        {"FormAbout", "LabelVersion", About::Version},
        {"FormAbout", "LabelAboutRights", About::Copyright},
        {"FormAbout", "LabelAbut1", About::Description},
        {"FormAbout", "LabelLicense", About::License},
        {"FormAbout", "LabelStrah", About::Risk},
        {"FormAbout", "LabelAboutWorker1", About::Programming},
        {"FormAbout", "LabelAboutWorker2", About::Testing},
        {"FormAbout", "LabelSite", About::Site},
        {"FormAbout", "LabelAboutEmail", About::Email},
        {"FormAbout", "LabelAboutICQ", About::Icq},
        {"FormAbout", "BitBtnAboutOK", About::Ok},
        {"FormAbout", "LabelAboutFree", About::Free},

        {"FormHelp", "ImageIcon", Help::ImageIconName},
        {"FormHelp", "LabelHelpRules", Help::LabelHelpRules},
        {"FormHelp", "ImageHelpMain", Help::ImageHelpMainName},
        {"FormHelp", "ImageHelpPanel", Help::ImageHelpPanelName},
        {"FormHelp", "LabelHelpMain1", Help::LabelHelpMain1},
        {"FormHelp", "LabelHelpMain2", Help::LabelHelpMain2},
        {"FormHelp", "LabelHelpMain3", Help::LabelHelpMain3},
        {"FormHelp", "LabelHelpMain4", Help::LabelHelpMain4},
        {"FormHelp", "LabelHelpMain5", Help::LabelHelpMain5},
        {"FormHelp", "LabelHelpMain6", Help::LabelHelpMain6},
        {"FormHelp", "LabelHelpMain7", Help::LabelHelpMain7},
        {"FormHelp", "LabelHelpMain8", Help::LabelHelpMain8},
        {"FormHelp", "LabelHelpMain9", Help::LabelHelpMain9},
        {"FormHelp", "LabelHelpPanel1", Help::LabelHelpPanel1},
        {"FormHelp", "LabelHelpPanel2", Help::LabelHelpPanel2},
        {"FormHelp", "LabelHelpPanel3", Help::LabelHelpPanel3},
        {"FormHelp", "LabelHelpPanel4", Help::LabelHelpPanel4},
        {"FormHelp", "LabelHelpPanelTitle", Help::LabelHelpPanelTitle},
        {"FormHelp", "LabelHelpExample", Help::LabelHelpExample},
        {"FormHelp", "LabelHelpLabelExample", Help::LabelHelpLabelExample},
        {"FormHelp", "LabelHelpPoint", [] { return QStringLiteral("."); }},
        {"FormHelp", "LabelHelpMainPic", Help::LabelHelpMainPic},
        {"FormHelp", "LabelRules1", Help::LabelRules1},
        {"FormHelp", "LabelRules2", Help::LabelRules2},
        {"FormHelp", "LabelRules3", Help::LabelRules3},
        {"FormHelp", "LabelRules4", Help::LabelRules4},
        {"FormHelp", "LabelRules5", Help::LabelRules5},
        {"FormHelp", "LabelPanel1", Help::LabelPanel1},
        {"FormHelp", "LabelPanel2", Help::LabelPanel2},
        {"FormHelp", "ImageRules", Help::ImageRulesName},

        {"FormPanel", "EditPanelYour", Panel::HintNumber},
        {"FormPanel", "EditPanel1", Panel::HintSlot},
        {"FormPanel", "EditPanel2", Panel::HintSlot},
        {"FormPanel", "EditPanel3", Panel::HintSlot},
        {"FormPanel", "EditPanel4", Panel::HintSlot},
        {"FormPanel", "BitBtnQuestion", [] { return QStringLiteral("?"); }},
        {"FormPanel", "BitBtnPanelOh", [] { return QStringLiteral("!"); }},
        {"FormPanel", "BitBtnPanelPoint", [] { return QStringLiteral("*"); }},
        {"FormPanel", "BitBtnDelete", Panel::Clear},
        {"FormPanel", "BitBtnAuto", Panel::Auto},
        {"FormPanel", "BitBtnPanelClose", Panel::Close},
        {"FormPanel", "LabelPanel1", [] { return QStringLiteral("1"); }},
        {"FormPanel", "LabelPanel2", [] { return QStringLiteral("2"); }},
        {"FormPanel", "LabelPanel3", [] { return QStringLiteral("3"); }},
        {"FormPanel", "LabelPanel4", [] { return QStringLiteral("4"); }},
        {"FormPanel", "LabelPanel5", [] { return QStringLiteral("5"); }},
        {"FormPanel", "LabelPanel6", [] { return QStringLiteral("6"); }},
        {"FormPanel", "LabelPanel7", [] { return QStringLiteral("7"); }},
        {"FormPanel", "LabelPanel8", [] { return QStringLiteral("8"); }},
        {"FormPanel", "LabelPanel9", [] { return QStringLiteral("9"); }},
        {"FormPanel", "ButtonPanel1", [] { return QStringLiteral("1"); }},
        {"FormPanel", "ButtonPanel2", [] { return QStringLiteral("2"); }},
        {"FormPanel", "ButtonPanel3", [] { return QStringLiteral("3"); }},
        {"FormPanel", "ButtonPanel4", [] { return QStringLiteral("4"); }},
        {"FormPanel", "ButtonPanel5", [] { return QStringLiteral("5"); }},
        {"FormPanel", "ButtonPanel6", [] { return QStringLiteral("6"); }},
        {"FormPanel", "ButtonPanel7", [] { return QStringLiteral("7"); }},
        {"FormPanel", "ButtonPanel8", [] { return QStringLiteral("8"); }},
        {"FormPanel", "ButtonPanel9", [] { return QStringLiteral("9"); }},

        {"FormExample", "Label1", Example::Label1},
        {"FormExample", "Label2", Example::Label2},
        {"FormExample", "Label3", Example::Label3},
        {"FormExample", "Label4", Example::Label4},
        {"FormExample", "Label5", Example::Label5},
        {"FormExample", "Label6", Example::Label6},
        {"FormExample", "Label7", Example::Label7},
        {"FormExample", "Label8", Example::Label8},
        {"FormExample", "Label9", Example::Label9},
        {"FormExample", "Label10", Example::Label10},
        {"FormExample", "Label11", Example::Label11},
        {"FormExample", "Label12", Example::Label12},
        {"FormExample", "BitBtnExample", Example::Ok},

        {"FormMain", "BevelEditHuman", Board::HintGuess},
        {"FormMain", "Bevel1", Board::HintBulls},
        {"FormMain", "Bevel2", Board::HintCows},
        {"FormMain", "BitBtnOK", Board::Ok},
        {"FormMain", "BitBtnNo", Board::Cancel},

        {"FormWelcome", "LabelWellcome", Welcome::EnterName},
        {"FormWelcome", "BitBtnWelcomeOK", Welcome::Ok},

        // The rest of the board: its labels' texts or, for the labels it
        // writes on, their hints, and the digits.
        {"FormMain", "LabelHuman", Board::HintName},
        {"FormMain", "LabelScore", Board::HintScore},
        {"FormMain", "LabelComputer", Board::BrainName},
        {"FormMain", "LabelComputerBC", Board::BullsCows},
        {"FormMain", "LabelCompuerNumber", Board::Number},
        {"FormMain", "LabelComputerNumberValue", Board::HintBrainGuess},
        {"FormMain", "LabelEditComputer1", Board::HintBulls},
        {"FormMain", "LabelEditComputer2", Board::HintCows},
        {"FormMain", "LabelC1", Board::HintBrainHistory},
        {"FormMain", "LabelEditHuman", Board::HintGuess},
        {"FormMain", "LabelH1", Board::HintPlayerHistory},
        {"FormMain", "Button0", [] { return QStringLiteral("0"); }},
        {"FormMain", "Button1", [] { return QStringLiteral("1"); }},
        {"FormMain", "Button2", [] { return QStringLiteral("2"); }},
        {"FormMain", "Button3", [] { return QStringLiteral("3"); }},
        {"FormMain", "Button4", [] { return QStringLiteral("4"); }},
        {"FormMain", "Button5", [] { return QStringLiteral("5"); }},
        {"FormMain", "Button6", [] { return QStringLiteral("6"); }},
        {"FormMain", "Button7", [] { return QStringLiteral("7"); }},
        {"FormMain", "Button8", [] { return QStringLiteral("8"); }},
        {"FormMain", "Button9", [] { return QStringLiteral("9"); }},

        // The outcome dialogs; a number row shows a number until the
        // dialog is asked with the one it shows.
        {"FormYourNumber", "LabelYourNumber0", YourNumber::YourNumber},
        {"FormYourNumber", "LabelYourNumber", [] { return QStringLiteral("1234"); }},
        {"FormYourNumber", "LabelOneStep1", YourNumber::OneStep1},
        {"FormYourNumber", "LabelOneStep2", YourNumber::OneStep2},
        {"FormYourNumber", "LabelOneStep3", YourNumber::OneStep3},
        {"FormYourNumber", "BitBtnYourNumberOK", YourNumber::Ok},
        {"FormYourError", "LabelYourError1", YourError::Caption},
        {"FormYourError", "LabelYourError2", YourError::CheckAnswers},
        {"FormYourError", "LabelYourError3", Outcome::PlayAgain},
        {"FormYourError", "BitBtnYourErrorYes", Outcome::Yes},
        {"FormYourError", "BitBtnYourErrorNo", YourError::No},
        {"FormWin", "LabelWin1", Win::Won},
        {"FormWin", "LabelWin2", Outcome::PlayAgain},
        {"FormWin", "BitBtnWinYes", Outcome::Yes},
        {"FormWin", "BitBtnWinNo", Outcome::No},
        {"FormCompromis", "LabelCompromis1", Compromis::Caption},
        {"FormCompromis", "LabelCompromis2", Outcome::PlayAgain},
        {"FormCompromis", "BitBtnCompromisYes", Outcome::Yes},
        {"FormCompromis", "BitBtnCompromisNo", Outcome::No},
        {"FormOver", "LabelOver1", Over::Lost},
        {"FormOver", "LabelNumberL", Over::BrainNumber},
        {"FormOver", "LabelNumber", [] { return QStringLiteral("1234"); }},
        {"FormOver", "LabelOver2", Outcome::PlayAgain},
        {"FormOver", "BitBtnOverYes", Outcome::Yes},
        {"FormOver", "BitBtnOverNo", Outcome::No},
    };
    for (const Entry &entry : entries) {
        if (qstrcmp(entry.window, window) == 0 && qstrcmp(entry.name, name) == 0)
            return entry.text();
    }
    return {};
}

namespace CommandLine {

namespace {

// The command line's texts are marked for lupdate and asked of the
// translation directly: no translator is installed before the application
// object exists.
QString From(const QTranslator &translation, const char *source)
{
    const QString translated = translation.translate("CommandLine", source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

} // namespace

QString Help(const QTranslator &translation, const QString &languages)
{
    //: verdolin --help, lines of at most 80 characters; the options' names
    //: stay as they are.  %1: the game's languages, each by its own name.
    return From(translation, QT_TRANSLATE_NOOP(
        "CommandLine",
        "Использование: verdolin [параметры]\n"
        "Быки и коровы против компьютера: найдите четырёхзначное число компьютера\n"
        "раньше, чем он найдёт ваше.  Игра говорит на первом из языков рабочего\n"
        "стола, который знает, а на остальных по-русски (LANGUAGE=en verdolin\n"
        "запускает её по-английски).\n"
        "Языки игры: %1.\n"
        "\n"
        "Параметры:\n"
        "  -h, --help     Показать эту справку и выйти.\n"
        "  -v, --version  Показать версию и лицензию и выйти.\n"
        "\n"
        "Стандартные параметры Qt, такие как -platform, -style или -display, тоже\n"
        "принимаются.  Ни один параметр не меняет игру.\n")).arg(languages);
}

QString LanguageName(const QTranslator &translation)
{
    //: The name of the language of this translation, in the language itself
    //: and as it is written inside a sentence: English, Deutsch, français.
    return From(translation, QT_TRANSLATE_NOOP("CommandLine", "русский"));
}

QString Version(const QTranslator &translation, const QString &version)
{
    return QStringLiteral("verdolin ") + version + u'\n'
           + From(translation, QT_TRANSLATE_NOOP(
                 "CommandLine",
                 "© 2026 команда Verdolin\n"
                 "Лицензия: MIT <https://opensource.org/licenses/MIT>\n"
                 "Это свободная программа: вы можете изменять и распространять её.\n"
                 "Никаких гарантий в той мере, в какой это допускает закон.\n"));
}

QString Refused(const QTranslator &translation, const QString &why)
{
    //: After the reason the command line was refused, on the same line.
    return QStringLiteral("verdolin: ") + why + u' '
           + From(translation, QT_TRANSLATE_NOOP("CommandLine", "Справка: verdolin --help."));
}

QString UnknownOption(const QTranslator &translation, const QString &option)
{
    return From(translation, QT_TRANSLATE_NOOP("CommandLine", "Неизвестный параметр «%1».")).arg(option);
}

QString UnexpectedArgument(const QTranslator &translation, const QString &argument)
{
    return From(translation, QT_TRANSLATE_NOOP("CommandLine", "Лишний аргумент «%1»: игра не принимает аргументов."))
        .arg(argument);
}

QString MissingValue(const QTranslator &translation, const QString &option)
{
    return From(translation, QT_TRANSLATE_NOOP("CommandLine", "Нет значения после «%1».")).arg(option);
}

QString UnexpectedValue(const QTranslator &translation, const QString &option)
{
    return From(translation, QT_TRANSLATE_NOOP("CommandLine", "Лишнее значение после «%1».")).arg(option);
}

QString NoDisplay(const QTranslator &translation)
{
    return QStringLiteral("verdolin: ")
           + From(translation, QT_TRANSLATE_NOOP("CommandLine", "не удаётся открыть окно: нет графического дисплея "
                                                                "(заданы ли DISPLAY или WAYLAND_DISPLAY?)"));
}

QString BadScale(const QTranslator &translation, const QString &variable, const QString &value, double smallest,
                 double largest)
{
    //: %1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan);
    //: %3 and %4: the smallest and the largest scale, written as the variable
    //: takes them (1, 10).
    return QStringLiteral("verdolin: ")
           + From(translation, QT_TRANSLATE_NOOP("CommandLine", "%1=%2: в таком масштабе окна не "
                                                                "нарисовать; укажите число от %3 до %4."))
                 .arg(variable, value, QString::number(smallest), QString::number(largest));
}

QString BadScreenScale(const QTranslator &translation, double scale, double smallest, double largest)
{
    //: %1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and
    //: the largest scale the windows are drawn at (1, 10).
    return QStringLiteral("verdolin: ")
           + From(translation, QT_TRANSLATE_NOOP("CommandLine", "экран просит масштаб %1, а окна рисуются только "
                                                                "в масштабе от %2 до %3."))
                 .arg(QString::number(scale), QString::number(smallest), QString::number(largest));
}

QString ScaleHelp(const QTranslator &translation, double smallest, double largest)
{
    //: Follows verdolin --help, lines of at most 80 characters; the names of
    //: the variables stay as they are.  %1 and %2: the smallest and the
    //: largest scale (1, 10).
    return From(translation, QT_TRANSLATE_NOOP(
                                 "CommandLine",
                                 "Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать\n"
                                 "QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.\n"))
        .arg(QString::number(smallest), QString::number(largest));
}

QString UnknownPlatform(const QTranslator &translation, const QString &platform, const QString &platforms)
{
    //: %1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the
    //: platforms there are, by their names (offscreen, wayland, xcb).
    return QStringLiteral("verdolin: ")
           + From(translation, QT_TRANSLATE_NOOP("CommandLine", "нет платформы Qt «%1»; есть платформы: %2."))
                 .arg(platform, platforms);
}

} // namespace CommandLine

} // namespace Texts
