/*
 * Turns the game's state, its messages and the names of windows and controls into the words a
 * player reads or hears. The board's texts come first, then Spoken, which builds whole phrases out
 * of the same helpers with numbers spelt digit by digit; after it stand the table of fixed texts
 * with its lookup, and last the command line's texts. Nothing here keeps state: each call works
 * from its arguments and the constant table. The first three groups ask the translators installed
 * in the application, so they give Russian source text until one is installed, while CommandLine
 * is handed its translator by the caller.
 */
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

// Maps a message to its sentence in the "Message" context. The source strings are also the lookup
// keys, so altering a single character, even a double space, parts a sentence from its translation
// until the translation files are updated too.
QString Of(match::Message message)
{
    using match::Message;
    // There is no default branch, so a compiler that checks switches over enumerations can point
    // out a message added without a text here.
    switch (message) {
    // No message is a valid state with an empty text, and MessageLine hands that emptiness on
    // unchanged.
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
    // Reached when the value is none of the enumerators above; it gives such a value the same
    // empty text as None.
    return QString();
}

// Changes the type and nothing else: "4186" stays "4186", and an empty number stays empty. Digits
// and OrNothing count on that to tell a missing number from an entered one.
QString Number(const std::string &number)
{
    return QString::fromStdString(number);
}

QString Count(const std::optional<int> &count)
{
    // The test asks whether a count is present, not whether it is above zero. A count of 0 is a
    // real answer and gives "0"; an absent one gives the empty string that BullsName and CowsName
    // replace with words.
    return count ? QString::number(*count) : QString();
}

// The places are filled one after the other, bulls into %1 and then cows into %2. That is harmless
// here because a number written out holds no percent sign that the second step could take for a
// place.
QString Abbreviated(int bulls, int cows)
{
    //: A history entry's answer, bulls then cows, abbreviated to fit the
    //: history's column: 4186   0б.4к.
    return QCoreApplication::translate("Board", "%1б.%2к.").arg(bulls).arg(cows);
}

namespace {

// Runs the entries together in the order of the vector, with no line breaks. With a gap of three
// spaces, the guess 4186 and an answer of 0 and 4 become "4186   0б.4к. ", closing space included.
// Each entry ends in that space, the last one too, so a comparison with the result must allow for
// it. No entries give an empty string.
QString History(const std::vector<match::Entry> &entries, const QString &gap)
{
    QString text;
    for (const match::Entry &entry : entries)
        text += Number(entry.guess) + gap + Abbreviated(entry.bulls, entry.cows) + u' ';
    return text;
}

} // namespace

// The Brain's column parts guess and answer by three spaces where the player's has two; the
// entries' form is otherwise shared through History.
QString BrainHistory(const std::vector<match::Entry> &entries)
{
    return History(entries, QStringLiteral("   "));
}

// Two spaces here: the guess 1742 answered with 1 and 2 reads "1742  1б.2к. ". The gap is part of
// the text, so changing it changes the width of each entry in the column.
QString PlayerHistory(const std::vector<match::Entry> &entries)
{
    return History(entries, QStringLiteral("  "));
}

// The player's wins stand first, so 2 and 1 give "2 : 1". Nothing in it is translated; the version
// with words is Spoken::Score, which takes its arguments in the same order.
QString Score(int playerWins, int brainWins)
{
    return QString::number(playerWins) + QStringLiteral(" : ") + QString::number(brainWins);
}

// The source fills the limit exactly: four letters, a space and three letters make 8. The text is
// returned as the translation has it, so the limit has to be kept in the translation files.
QString DefaultPlayerName()
{
    //: At most 8 characters, as the player's name box is narrow.
    return QCoreApplication::translate("Board", "Хочу Чаю");
}

namespace Spoken {

// Puts one space between the characters, so that speech takes 4186 as "4 1 8 6" and not as a
// number in the thousands. A number half entered works too: "41" gives "4 1".
QString Digits(const QString &number)
{
    // Blanks are dropped before the digits are joined. Otherwise they would leave runs of spaces,
    // and a number made of blanks alone would not come out empty, which is what OrNothing tests
    // for.
    QStringList digits;
    for (QChar c : number)
        if (!c.isSpace())
            digits << QString(c);
    return digits.join(u' ');
}

// Two counts need two lookups, since one call to translate takes a single number for %n and picks
// the word's form by it. The bulls' half comes from Bulls, the cows' half is asked for here, and
// the comma between them is the same in each language.
QString Answer(int bulls, int cows)
{
    return Bulls(bulls) + QStringLiteral(", ") + QCoreApplication::translate("Spoken", "%n коров", nullptr, cows);
}

// Stands apart from Answer because AnswerSoFar also needs the bulls alone, while the cows are not
// yet entered. The nullptr fills the place of the translator's note, so that the count lands in
// the argument that chooses the plural form.
QString Bulls(int bulls)
{
    return QCoreApplication::translate("Spoken", "%n быков", nullptr, bulls);
}

// One turn as speech: the guess 4186 with 0 bulls and 4 cows starts "4 1 8 6: " and goes on with
// Answer's two counts. It has no full stop, because History and BrainAnswered each add their own.
QString Entry(const match::Entry &entry)
{
    return Digits(Number(entry.guess)) + QStringLiteral(": ") + Answer(entry.bulls, entry.cows);
}

// Builds the whole history as sentences: the title, then an Entry for each turn, in the order of
// the vector. Within Spoken this name hides the board's History above, which takes a gap in place
// of a title and writes abbreviations.
QString History(const QString &title, const std::vector<match::Entry> &entries)
{
    QStringList sentences{title};
    for (const match::Entry &entry : entries)
        sentences << Entry(entry);
    // The title is already in the list, so a size of 1 means that there were no entries. The words
    // for an empty history are then added, and the title "Т" would be read as "Т. пока пусто.".
    if (sentences.size() == 1)
        sentences << QCoreApplication::translate("Spoken", "пока пусто");
    // Joining puts the full stops between the sentences and none after the last, hence the one
    // added at the end.
    return sentences.join(QStringLiteral(". ")) + u'.';
}

// The score in words: 3 and 1 give "у вас 3, у Мозга 1". ScoreSaid and ScoreName below mean this
// function when they call Score, as the name hides the board's "3 : 1" inside this namespace.
QString Score(int playerWins, int brainWins)
{
    return QCoreApplication::translate("Spoken", "у вас %1, у Мозга %2").arg(playerWins).arg(brainWins);
}

// The colours are adjectives in the feminine, to agree with the word "Цифра" that MarkName puts
// before them. A translation has to make them fit its own word for a digit in the same way. Lime
// is spoken as plain green.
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
    // Reached for a value outside the four marks; MarkName would then end in its comma and space
    // with no colour after them.
    return QString();
}

namespace {

QString OrNothing(const QString &spoken, const QString &nothing)
{
    return spoken.isEmpty() ? nothing : spoken;
}

} // namespace

// The message as it is spoken. While the Brain asks about its guess, the guess is said first, so a
// listener hears what the question is about: with 4186 shown, the line opens "Вариант Мозга: 4 1 8
// 6. " and the question follows.
QString MessageLine(const match::State &state)
{
    // The guess is put in front on two conditions together: the message is BrainAsks and a guess
    // is shown. Both places are filled in one call to arg, which does not look for places again
    // inside the text it has just put in, so a percent sign in the message would stay as it is.
    const QString line = Of(state.message);
    if (state.message == match::Message::BrainAsks && !state.shownGuess.empty())
        return QCoreApplication::translate("Spoken", "Вариант Мозга: %1. %2")
            .arg(Digits(Number(state.shownGuess)), line);
    // Each other message is spoken just as it is written, and None gives an empty line.
    return line;
}

// Says a turn the Brain has answered, wrapping Entry in a sentence. The guess 1268 with 2 and 0
// gives "Ответ Мозга: 1 2 6 8: " with the two counts and a full stop after it.
QString BrainAnswered(const match::Entry &entry)
{
    return QCoreApplication::translate("Spoken", "Ответ Мозга: %1.").arg(Entry(entry));
}

// Follows the answer as it is entered, bulls before cows. Nothing entered gives an empty string, 2
// bulls alone give the bulls' count with a full stop, and 2 bulls with 1 cow give both counts.
QString AnswerSoFar(const match::State &state)
{
    // The bulls decide first: without them the result is empty even if the cows are there. The
    // test is for a count being present, so 0 bulls are spoken.
    if (!state.bulls)
        return QString();
    // The bulls are known to be present from here on, so they may be read; the cows may be read
    // only after this second test.
    if (!state.cows)
        return Bulls(*state.bulls) + u'.';
    return Answer(*state.bulls, *state.cows) + u'.';
}

// Says the guess at whatever length it has: "41" gives "Ваш вариант: 4 1." This is a sentence with
// its full stop, whereas GuessName gives the field's name without one and has a word for an empty
// field.
QString GuessSoFar(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Ваш вариант: %1.").arg(Digits(Number(state.guess)));
}

// The score as a sentence of its own, closed by a full stop. ScoreName has the same words without
// the stop, and the two sources are separate keys, so each needs its translation.
QString ScoreSaid(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Счёт: %1.").arg(Score(state.playerWins, state.brainWins));
}

// Says whose turn it is, as a sentence. PlayerName and BrainName tell the same thing as part of a
// name, and read it from the highlighted side of the state instead of an argument.
QString TurnSaid(match::Side side)
{
    switch (side) {
    case match::Side::Player:
        return QCoreApplication::translate("Spoken", "Ваш ход.");
    case match::Side::Brain:
        return QCoreApplication::translate("Spoken", "Ход Мозга.");
    // Nobody's turn is listed by name to show that its silence is meant; it leaves the switch for
    // the empty string below.
    case match::Side::None:
        break;
    }
    return QString();
}

// The player's name, with the turn added while the player's side is highlighted: "Хочу Чаю"
// becomes "Хочу Чаю, ваш ход". The name goes in after the translation is found, so what the player
// typed does not affect the lookup, and a percent sign in it is kept as typed.
QString PlayerName(const match::State &state)
{
    const QString name = QString::fromStdString(state.playerName);
    return state.highlighted == match::Side::Player ? QCoreApplication::translate("Spoken", "%1, ваш ход").arg(name)
                                                    : name;
}

// Both forms are complete source texts, not a name with an ending added, so a translation must
// carry the two of them and may order the words of the longer one as it likes.
QString BrainName(const match::State &state)
{
    return state.highlighted == match::Side::Brain ? QCoreApplication::translate("Spoken", "Мозг, ход Мозга")
                                                   : QCoreApplication::translate("Spoken", "Мозг");
}

// The name for the score without a closing stop: 3 and 1 give "Счёт: у вас 3, у Мозга 1". The
// order of the two sides comes from Score.
QString ScoreName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Счёт: %1").arg(Score(state.playerWins, state.brainWins));
}

// The Brain's guess digit by digit, or "нет" when none is shown. The source differs from the one
// in MessageLine, where a full stop and the message follow, so the two are translated separately.
QString BrainGuessName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Вариант Мозга: %1")
        .arg(OrNothing(Digits(Number(state.shownGuess)), QCoreApplication::translate("Spoken", "нет")));
}

// Tells an empty field from a zero: no count gives "не введено", while 0 gives "0", because Count
// is empty for a missing value alone.
QString BullsName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Число быков: %1")
        .arg(OrNothing(Count(state.bulls), QCoreApplication::translate("Spoken", "не введено")));
}

// Looks at the cows by themselves, whatever the bulls field holds. That differs from AnswerSoFar,
// which says nothing of the cows until the bulls are there.
QString CowsName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Число коров: %1")
        .arg(OrNothing(Count(state.cows), QCoreApplication::translate("Spoken", "не введено")));
}

// The guess as far as it is entered, digit by digit, and "пусто" for an empty one.
QString GuessName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Ваш вариант: %1")
        .arg(OrNothing(Digits(Number(state.guess)), QCoreApplication::translate("Spoken", "пусто")));
}

// A history is titled with its column's hint, the one text of its meaning.
QString BrainHistoryName(const match::State &state)
{
    // The row's key is plain text, so it must match the table below letter for letter: if the row
    // were renamed there alone, the lookup would give an empty title and the history would begin
    // with a full stop. The spoken entries come from the History of this namespace.
    return History(Texts::Of("FormMain", "LabelC1"), state.brainHistory);
}

// The counterpart for the player's guesses, titled from the row "LabelH1". A changed hint for that
// column changes this spoken title as well.
QString PlayerHistoryName(const match::State &state)
{
    return History(Texts::Of("FormMain", "LabelH1"), state.playerHistory);
}

// Just the digits of the Brain's guess, with no words around them and no phrase for a missing
// number: an empty text gives an empty name.
QString FoundNumberName(const match::State &state)
{
    return Digits(Number(state.brainGuess.text));
}

// Tells the Brain's secret number, with no look at how far the game has gone. When it may be heard
// is for the caller to decide.
QString BrainNumberName(const match::State &state)
{
    return QCoreApplication::translate("Spoken", "Число Мозга: %1").arg(Digits(Number(state.brainSecret.text)));
}

// A digit and its mark in one phrase: 5 with Lime gives "Цифра 5, зелёная". The digit is made a
// string first because filling several places in one call takes strings.
QString MarkName(int digit, match::Mark mark)
{
    return QCoreApplication::translate("Spoken", "Цифра %1, %2").arg(QString::number(digit), MarkColour(mark));
}

// The number is put in as it is given, with nothing added, so the caller settles where the
// counting starts. The context is "Panel", beside that window's fixed texts, and not "Spoken" as
// in the functions above.
QString SlotName(int slot)
{
    return QCoreApplication::translate("Panel", "Поле %1").arg(slot);
}

} // namespace Spoken

namespace {

// The fixed texts of the windows, window by window.  A row's text is the
// translation of its source in its context: each source is marked for
// lupdate with the same context, so a context written differently here
// leaves the text untranslated (tests/test_languages.cpp finds it).
const FixedText Fixed[] = {
    {"FormMain", "Caption", nullptr, "Verdolin"},
    {"FormMain", "MMenuFile", "Board", QT_TRANSLATE_NOOP("Board", "&Игра")},
    {"FormMain", "MenuNew", "Board", QT_TRANSLATE_NOOP("Board", "&Новая Игра")},
    {"FormMain", "MenuNew:Hint", "Board", QT_TRANSLATE_NOOP("Board", "Начать новую игру")},
    {"FormMain", "MenuExit", "Board", QT_TRANSLATE_NOOP("Board", "&Выход")},
    {"FormMain", "MenuExit:Hint", "Board", QT_TRANSLATE_NOOP("Board", "Выход из программы")},
    {"FormMain", "MMenuPanel", "Board", QT_TRANSLATE_NOOP("Board", "П&анель")},
    {"FormMain", "MenuPanel", "Board", QT_TRANSLATE_NOOP("Board", "П&анель")},
    {"FormMain", "MenuPanel:Hint", "Board", QT_TRANSLATE_NOOP("Board", "Вызов панели (для вашего удобства)")},
    {"FormMain", "MMenuHelp", "Board", QT_TRANSLATE_NOOP("Board", "&Помощь")},
    {"FormMain", "MenuHelp", "Board", QT_TRANSLATE_NOOP("Board", "&Описание игры")},
    {"FormMain", "MenuHelp:Hint", "Board", QT_TRANSLATE_NOOP("Board", "Вызов описания игры")},
    {"FormMain", "MenuAbout", "Board", QT_TRANSLATE_NOOP("Board", "О &программе...")},
    {"FormMain", "MenuAbout:Hint", nullptr, "Verdolin v1.0"},
    {"FormMain", "BevelEditHuman", "Board", QT_TRANSLATE_NOOP("Board", "Сюда вводите вариант числа")},
    {"FormMain", "Bevel1", "Board", QT_TRANSLATE_NOOP("Board", "Сюда вводите число быков в варианте Мозга")},
    {"FormMain", "Bevel2", "Board", QT_TRANSLATE_NOOP("Board", "Сюда вводите число коров в варианте Мозга")},
    {"FormMain", "LabelHuman", "Board", QT_TRANSLATE_NOOP("Board", "Это ваше имя")},
    {"FormMain", "LabelScore", "Board", QT_TRANSLATE_NOOP("Board", "Счет")},
    //: The spaces make the highlighted name bar span the Brain's column.
    {"FormMain", "LabelComputer", "Board", QT_TRANSLATE_NOOP("Board", "               Мозг             ")},
    //: The heads over the bulls field and the cows field, side by side.
    {"FormMain", "LabelComputerBC", "Board", QT_TRANSLATE_NOOP("Board", "быков  коров")},
    {"FormMain", "LabelCompuerNumber", "Board", QT_TRANSLATE_NOOP("Board", "Число :")},
    {"FormMain", "LabelComputerNumberValue", "Board", QT_TRANSLATE_NOOP("Board", "Вариант Мозга")},
    {"FormMain", "LabelEditComputer1", "Board",
     QT_TRANSLATE_NOOP("Board", "Сюда вводите число быков в варианте Мозга")},
    {"FormMain", "LabelEditComputer2", "Board",
     QT_TRANSLATE_NOOP("Board", "Сюда вводите число коров в варианте Мозга")},
    {"FormMain", "LabelC1", "Board", QT_TRANSLATE_NOOP("Board", "Ваши ответы на варианты Мозга")},
    {"FormMain", "LabelEditHuman", "Board", QT_TRANSLATE_NOOP("Board", "Сюда вводите вариант числа")},
    {"FormMain", "LabelH1", "Board", QT_TRANSLATE_NOOP("Board", "Ответы Мозга на ваши варианты")},
    {"FormMain", "BitBtnOK", "Board", QT_TRANSLATE_NOOP("Board", "ОК   ")},
    {"FormMain", "BitBtnNo", "Board", QT_TRANSLATE_NOOP("Board", "Отмена ")},
    {"FormMain", "Button0", nullptr, "0"},
    {"FormMain", "Button1", nullptr, "1"},
    {"FormMain", "Button2", nullptr, "2"},
    {"FormMain", "Button3", nullptr, "3"},
    {"FormMain", "Button4", nullptr, "4"},
    {"FormMain", "Button5", nullptr, "5"},
    {"FormMain", "Button6", nullptr, "6"},
    {"FormMain", "Button7", nullptr, "7"},
    {"FormMain", "Button8", nullptr, "8"},
    {"FormMain", "Button9", nullptr, "9"},

    {"FormPanel", "Caption", "Panel", QT_TRANSLATE_NOOP("Panel", "Панель")},
    {"FormPanel", "EditPanelYour", "Panel", QT_TRANSLATE_NOOP("Panel", "Сюда вы можете поместить ваше число")},
    {"FormPanel", "EditPanelYour:Name", "Panel", QT_TRANSLATE_NOOP("Panel", "Ваше число")},
    {"FormPanel", "EditPanel1", "Panel", QT_TRANSLATE_NOOP("Panel", "Сюда вы можете поместить одну цифру")},
    {"FormPanel", "EditPanel2", "Panel", QT_TRANSLATE_NOOP("Panel", "Сюда вы можете поместить одну цифру")},
    {"FormPanel", "EditPanel3", "Panel", QT_TRANSLATE_NOOP("Panel", "Сюда вы можете поместить одну цифру")},
    {"FormPanel", "EditPanel4", "Panel", QT_TRANSLATE_NOOP("Panel", "Сюда вы можете поместить одну цифру")},
    {"FormPanel", "BitBtnQuestion", nullptr, "?"},
    {"FormPanel", "BitBtnQuestion:Name", "Panel", QT_TRANSLATE_NOOP("Panel", "Вопросительный знак")},
    {"FormPanel", "BitBtnPanelOh", nullptr, "!"},
    {"FormPanel", "BitBtnPanelOh:Name", "Panel", QT_TRANSLATE_NOOP("Panel", "Восклицательный знак")},
    {"FormPanel", "BitBtnPanelPoint", nullptr, "*"},
    {"FormPanel", "BitBtnPanelPoint:Name", "Panel", QT_TRANSLATE_NOOP("Panel", "Звёздочка")},
    {"FormPanel", "BitBtnDelete", "Panel", QT_TRANSLATE_NOOP("Panel", "Очистка")},
    {"FormPanel", "BitBtnAuto", "Panel", QT_TRANSLATE_NOOP("Panel", "Авто")},
    {"FormPanel", "BitBtnPanelClose", "Panel", QT_TRANSLATE_NOOP("Panel", "Закрыть")},
    {"FormPanel", "LabelPanel1", nullptr, "1"},
    {"FormPanel", "LabelPanel2", nullptr, "2"},
    {"FormPanel", "LabelPanel3", nullptr, "3"},
    {"FormPanel", "LabelPanel4", nullptr, "4"},
    {"FormPanel", "LabelPanel5", nullptr, "5"},
    {"FormPanel", "LabelPanel6", nullptr, "6"},
    {"FormPanel", "LabelPanel7", nullptr, "7"},
    {"FormPanel", "LabelPanel8", nullptr, "8"},
    {"FormPanel", "LabelPanel9", nullptr, "9"},
    {"FormPanel", "ButtonPanel1", nullptr, "1"},
    {"FormPanel", "ButtonPanel2", nullptr, "2"},
    {"FormPanel", "ButtonPanel3", nullptr, "3"},
    {"FormPanel", "ButtonPanel4", nullptr, "4"},
    {"FormPanel", "ButtonPanel5", nullptr, "5"},
    {"FormPanel", "ButtonPanel6", nullptr, "6"},
    {"FormPanel", "ButtonPanel7", nullptr, "7"},
    {"FormPanel", "ButtonPanel8", nullptr, "8"},
    {"FormPanel", "ButtonPanel9", nullptr, "9"},

    {"FormYourNumber", "Caption", "YourNumber", QT_TRANSLATE_NOOP("YourNumber", "Мозг отгадал число!")},
    {"FormYourNumber", "LabelYourNumber0", "YourNumber", QT_TRANSLATE_NOOP("YourNumber", "Ваше число :  ")},
    {"FormYourNumber", "LabelYourNumber", nullptr, "1234"},
    {"FormYourNumber", "LabelOneStep1", "YourNumber", QT_TRANSLATE_NOOP("YourNumber", "У вас остался последний ход!")},
    {"FormYourNumber", "LabelOneStep2", "YourNumber", QT_TRANSLATE_NOOP("YourNumber", "Если сейчас вы не отгадаете")},
    {"FormYourNumber", "LabelOneStep3", "YourNumber", QT_TRANSLATE_NOOP("YourNumber", "число, то вы проиграете")},
    {"FormYourNumber", "BitBtnYourNumberOK", "YourNumber", QT_TRANSLATE_NOOP("YourNumber", "OK  ")},

    {"FormYourError", "Caption", "YourError", QT_TRANSLATE_NOOP("YourError", "Вы где-то ошиблись!")},
    {"FormYourError", "LabelYourError1", "YourError", QT_TRANSLATE_NOOP("YourError", "Вы где-то ошиблись!")},
    {"FormYourError", "LabelYourError2", "YourError", QT_TRANSLATE_NOOP("YourError", "(проверьте ваши ответы)")},
    {"FormYourError", "LabelYourError3", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Хотите сыграть еще раз?")},
    {"FormYourError", "BitBtnYourErrorYes", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Да   ")},
    {"FormYourError", "BitBtnYourErrorNo", "YourError", QT_TRANSLATE_NOOP("YourError", "Нет")},

    {"FormWin", "Caption", "Win", QT_TRANSLATE_NOOP("Win", "Победа!")},
    {"FormWin", "LabelWin1", "Win", QT_TRANSLATE_NOOP("Win", "Вы победили!")},
    {"FormWin", "LabelWin2", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Хотите сыграть еще раз?")},
    {"FormWin", "BitBtnWinYes", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Да   ")},
    {"FormWin", "BitBtnWinNo", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Нет  ")},

    {"FormCompromis", "Caption", "Compromis", QT_TRANSLATE_NOOP("Compromis", "Ничья!")},
    {"FormCompromis", "LabelCompromis1", "Compromis", QT_TRANSLATE_NOOP("Compromis", "Ничья!")},
    {"FormCompromis", "LabelCompromis2", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Хотите сыграть еще раз?")},
    {"FormCompromis", "BitBtnCompromisYes", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Да   ")},
    {"FormCompromis", "BitBtnCompromisNo", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Нет  ")},

    {"FormOver", "Caption", "Over", QT_TRANSLATE_NOOP("Over", "Проигрыш...")},
    {"FormOver", "LabelOver1", "Over", QT_TRANSLATE_NOOP("Over", "Вы проиграли")},
    {"FormOver", "LabelNumberL", "Over", QT_TRANSLATE_NOOP("Over", "Число Мозга:")},
    {"FormOver", "LabelNumber", nullptr, "1234"},
    {"FormOver", "LabelOver2", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Хотите сыграть еще раз?")},
    {"FormOver", "BitBtnOverYes", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Да   ")},
    {"FormOver", "BitBtnOverNo", "Outcome", QT_TRANSLATE_NOOP("Outcome", "Нет  ")},

    {"FormWelcome", "Caption", "Welcome", QT_TRANSLATE_NOOP("Welcome", "Добро пожаловать!")},
    {"FormWelcome", "LabelWellcome", "Welcome", QT_TRANSLATE_NOOP("Welcome", "Введите ваше имя")},
    {"FormWelcome", "BitBtnWelcomeOK", "Welcome", QT_TRANSLATE_NOOP("Welcome", "OK   ")},

    {"FormAbout", "Caption", "About", QT_TRANSLATE_NOOP("About", "О программе...")},
    {"FormAbout", "LabelAboutVersion", nullptr, "Verdolin"},
    {"FormAbout", "LabelAboutPlatform", "About", QT_TRANSLATE_NOOP("About", "для Microsoft Windows 9x/Me/NT/2000/XP")},
    {"FormAbout", "LabelVersion", "About", QT_TRANSLATE_NOOP("About", "Версия 1.03")},
    {"FormAbout", "LabelAboutRights", "About", QT_TRANSLATE_NOOP("About", "© 2026 Команда Verdolin")},
    {"FormAbout", "LabelAbut1", "About",
     QT_TRANSLATE_NOOP("About", "Логическая игра «Быки и коровы» против компьютера")},
    {"FormAbout", "LabelLicense", "About",
     QT_TRANSLATE_NOOP("About", "Программа бесплатная: вы можете свободно пользоваться ею и делиться ею "
                                "с другими. Она предоставляется «как есть», без каких-либо гарантий; "
                                "авторы не отвечают за последствия её использования.")},
    {"FormAbout", "LabelStrah", "About",
     QT_TRANSLATE_NOOP("About", "Используйте на свой страх и риск и не забудьте обновить "
                                "базы вашего антивируса. Всего хорошего.")},
    {"FormAbout", "LabelAboutWorker1", "About",
     QT_TRANSLATE_NOOP("About", "Программирование и дизайн: команда Verdolin")},
    {"FormAbout", "LabelAboutWorker2", "About", QT_TRANSLATE_NOOP("About", "Тестирование: команда Verdolin")},
    {"FormAbout", "LabelSite", nullptr, "www.example.org"},
    {"FormAbout", "LabelAboutEmail", nullptr, "verdolin@example.org"},
    {"FormAbout", "LabelAboutICQ", nullptr, "ICQ: 000-000-000"},
    {"FormAbout", "BitBtnAboutOK", "About", QT_TRANSLATE_NOOP("About", "OK   ")},
    {"FormAbout", "LabelAboutFree", nullptr, "Freeware   Open Source"},

    {"FormHelp", "Caption", "Help", QT_TRANSLATE_NOOP("Help", "Правила игры")},
    {"FormHelp", "ImageIcon", "Help", QT_TRANSLATE_NOOP("Help", "Значок игры: зелёная рогатая голова")},
    {"FormHelp", "LabelHelpRules", "Help", QT_TRANSLATE_NOOP("Help", "Правила игры")},
    {"FormHelp", "ImageHelpMain", "Help",
     QT_TRANSLATE_NOOP("Help", "Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, "
                               "его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок")},
    {"FormHelp", "ImageHelpPanel", "Help",
     QT_TRANSLATE_NOOP("Help", "Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, "
                               "цифры, помеченные цветом, и кнопка «Авто»")},
    {"FormHelp", "LabelHelpMain1", "Help", QT_TRANSLATE_NOOP("Help", "Ответ Мозга на ваш вариант")},
    {"FormHelp", "LabelHelpMain2", "Help",
     QT_TRANSLATE_NOOP("Help", "Сюда вводите число, которе поможет вам отгадать число мозга")},
    {"FormHelp", "LabelHelpMain3", "Help", QT_TRANSLATE_NOOP("Help", "Ваше имя")},
    {"FormHelp", "LabelHelpMain4", "Help", QT_TRANSLATE_NOOP("Help", "Счет")},
    {"FormHelp", "LabelHelpMain5", "Help", QT_TRANSLATE_NOOP("Help", "Кто зеленый - тому и принадлежит ход ")},
    {"FormHelp", "LabelHelpMain6", "Help",
     QT_TRANSLATE_NOOP("Help", "Вариант числа - его дает Мозг, пытаясь отгадать ваше число")},
    {"FormHelp", "LabelHelpMain7", "Help", QT_TRANSLATE_NOOP("Help", "Сюда вводите ваш ответ на вариант Мозга")},
    {"FormHelp", "LabelHelpMain8", "Help", QT_TRANSLATE_NOOP("Help", "Это для контроля")},
    {"FormHelp", "LabelHelpMain9", "Help", QT_TRANSLATE_NOOP("Help", "Это окно дает подсказки и комментарии")},
    {"FormHelp", "LabelHelpPanel1", "Help", QT_TRANSLATE_NOOP("Help", "Сюда я ввел загаданное мной число")},
    {"FormHelp", "LabelHelpPanel2", "Help", QT_TRANSLATE_NOOP("Help", "В эти 4 поля я ввожу цифры, которые отгадал")},
    {"FormHelp", "LabelHelpPanel3", "Help",
     QT_TRANSLATE_NOOP("Help", "Зеленым я помечаю отгаданные цифры, серым отсутствующие, "
                               "а красным... когда как")},
    //: The wide gaps end the third and the fifth line, where the picture's
    //: leader lines to the number field and the button start.
    {"FormHelp", "LabelHelpPanel4", "Help",
     QT_TRANSLATE_NOOP("Help", "При нажатии этой кнопки, компьютер сравнивает       ваше число              с "
                               "вариантом   мозга,    определяет число быков и коров, и записывает их в "
                               "соответствующие поля.")},
    {"FormHelp", "LabelHelpPanelTitle", "Help", QT_TRANSLATE_NOOP("Help", "Пример использования Панели")},
    {"FormHelp", "LabelHelpExample", "Help", QT_TRANSLATE_NOOP("Help", "пример")},
    //: The link "пример" and a full stop follow on the same line.
    {"FormHelp", "LabelHelpLabelExample", "Help",
     QT_TRANSLATE_NOOP("Help", "Правила  можно  понять  быстрее  посмотрев")},
    {"FormHelp", "LabelHelpPoint", nullptr, "."},
    {"FormHelp", "LabelHelpMainPic", "Help", QT_TRANSLATE_NOOP("Help", "Назначение некоторых объектов")},
    //: Exactly three lines on the page; the next text goes on from the fourth.
    {"FormHelp", "LabelRules1", "Help",
     QT_TRANSLATE_NOOP("Help", "Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно "
                               "быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  "
                               "противника.  Победит  тот,  кто   первый   это")},
    {"FormHelp", "LabelRules2", "Help",
     QT_TRANSLATE_NOOP("Help", "сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  "
                               "числа  друг-друга  за  одинаковое  число  ходов. ")},
    {"FormHelp", "LabelRules3", "Help",
     QT_TRANSLATE_NOOP("Help", "Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  "
                               "числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и "
                               "коров.")},
    //: Exactly three lines on the page; the next text goes on from the fourth.
    {"FormHelp", "LabelRules4", "Help",
     QT_TRANSLATE_NOOP("Help", "Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    "
                               "и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  "
                               "числе.   Одна  корова  означает,  что  какая-то")},
    {"FormHelp", "LabelRules5", "Help",
     QT_TRANSLATE_NOOP("Help", "цифра     в     вашем      варианте      числа      присутствует     в    числе "
                               "загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.")},
    //: Exactly three lines on the page; the next text goes on from the fourth.
    {"FormHelp", "LabelPanel1", "Help",
     QT_TRANSLATE_NOOP("Help", "Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  "
                               "исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  "
                               "вы  можете поместить загаданное  вами ")},
    {"FormHelp", "LabelPanel2", "Help",
     QT_TRANSLATE_NOOP("Help", "число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга "
                               "(кнопка \"Авто\"),  а так-же помечать цифры,  которые вы  уже  отгадали,  "
                               "отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  "
                               "вам  угодно.")},
    {"FormHelp", "ImageRules", "Help", QT_TRANSLATE_NOOP("Help", "Название игры: Verdolin")},

    {"FormExample", "Caption", "Example", QT_TRANSLATE_NOOP("Example", "Пример")},
    {"FormExample", "Label1", "Example", QT_TRANSLATE_NOOP("Example", "Пусть Мозг загадал число \"1234\".")},
    {"FormExample", "Label2", "Example",
     QT_TRANSLATE_NOOP("Example", "Вот таблица соответствий вариантов чисел  количеству быков  и  коров :")},
    {"FormExample", "Label3", "Example", QT_TRANSLATE_NOOP("Example", "5678 - 0б.0к. 9856 - 0б.0к.")},
    {"FormExample", "Label4", "Example", QT_TRANSLATE_NOOP("Example", "здесь вообще нет цифр 1,2,3 или 4.")},
    {"FormExample", "Label5", "Example", QT_TRANSLATE_NOOP("Example", "1234 - 4б.0к.")},
    {"FormExample", "Label6", "Example", QT_TRANSLATE_NOOP("Example", "число совпадает с загаданным.")},
    {"FormExample", "Label7", "Example", QT_TRANSLATE_NOOP("Example", "4321 - 0б.4к. 3412 - 0б.4к.")},
    {"FormExample", "Label8", "Example",
     QT_TRANSLATE_NOOP("Example", "все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает "
                                  "по местоположению.")},
    {"FormExample", "Label9", "Example", QT_TRANSLATE_NOOP("Example", "1268 - 2б.0к.")},
    {"FormExample", "Label10", "Example",
     QT_TRANSLATE_NOOP("Example", "1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.")},
    {"FormExample", "Label11", "Example", QT_TRANSLATE_NOOP("Example", "1742 - 1б.2к.")},
    {"FormExample", "Label12", "Example",
     QT_TRANSLATE_NOOP("Example", "1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.")},
    {"FormExample", "BitBtnExample", "Example", QT_TRANSLATE_NOOP("Example", "OK   ")},
};

} // namespace

// Gives the table as it is written: the source texts, not their translations, so whoever reads the
// rows must translate them or ask Of. The array lives as long as the program, so the span may be
// kept. A null context marks a text that is the same in each language, such as "?" or a digit, and
// must be checked for before translating.
std::span<const FixedText> FixedTexts()
{
    return Fixed;
}

// Finds a control's text by its window and name and translates it at each call, so a translator
// installed later takes effect at the next call. ("FormMain", "MenuNew:Hint") gives the menu
// item's hint from the context "Board", and ("FormMain", "Button5") gives "5" with no lookup. The
// endings ":Hint" and ":Name" are simply part of the name here, and must be included by the
// caller.
QString Of(const char *window, const char *name)
{
    // The rows are tried from the top, so the first match wins and a second row with the same
    // window and name would have no effect.
    for (const FixedText &text : Fixed) {
        // Both parts have to match, as names recur between windows: "LabelPanel1" is the digit 1
        // in FormPanel and a paragraph of the rules in FormHelp. The characters are compared
        // through qstrcmp, since == on two char pointers would compare addresses.
        if (qstrcmp(text.window, window) == 0 && qstrcmp(text.name, name) == 0)
            return text.context ? QCoreApplication::translate(text.context, text.source)
                                : QString::fromUtf8(text.source);
    }
    // A window or name without a row gives an empty string and no other sign, so a misspelt key
    // shows up as a missing text.
    return {};
}

namespace CommandLine {

namespace {

// The command line's texts are marked for lupdate and asked of the
// translation directly: no translator is installed before the application
// object exists.
QString From(const QTranslator &translation, const char *source)
{
    // The context is fixed here, so the marks in the functions below must name "CommandLine" too;
    // a text marked under another context would not be found.
    const QString translated = translation.translate("CommandLine", source);
    // A translator gives an empty string for a text it does not have, and the Russian source then
    // takes its place. An empty QTranslator is therefore a valid argument and gives Russian
    // throughout.
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

} // namespace

// The adjoining literals make one source string, so a change to one line of it loses the
// translation of the whole text until that is updated. The languages are put in after the lookup,
// ready joined by the caller. The text ends in a line break, so ScaleHelp can follow it directly.
QString Help(const QTranslator &translation, const QString &languages)
{
    //: verdolin --help, lines of at most 80 characters; the options' names
    //: stay as they are.  %1: the game's languages, each by its own name.
    return From(translation,
                QT_TRANSLATE_NOOP("CommandLine",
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
                                  "принимаются.  Ни один параметр не меняет игру.\n"))
        .arg(languages);
}

// Relies on the fallback in From: a translator without this text gives "русский", which is the
// right name for the source language itself. A translation that left this text out would therefore
// be listed as Russian.
QString LanguageName(const QTranslator &translation)
{
    //: The name of the language of this translation, in the language itself
    //: and as it is written inside a sentence: English, Deutsch, français.
    return From(translation, QT_TRANSLATE_NOOP("CommandLine", "русский"));
}

// The first line, the program's name and the version, is put together outside the translation and
// is the same in each language: "1.0" gives "verdolin 1.0". The rest is one translated text, which
// ends in a line break of its own.
QString Version(const QTranslator &translation, const QString &version)
{
    return QStringLiteral("verdolin ") + version + u'\n'
           + From(translation,
                  QT_TRANSLATE_NOOP("CommandLine", "© 2026 команда Verdolin\n"
                                                   "Лицензия: MIT <https://opensource.org/licenses/MIT>\n"
                                                   "Это свободная программа: вы можете изменять и распространять её.\n"
                                                   "Никаких гарантий в той мере, в какой это допускает закон.\n"));
}

// Wraps a reason in the program's name and a pointer to the help. The reason should be a finished
// sentence in the same language, as the four functions after this one give: "verdolin: Нет
// значения после «-style». Справка: verdolin --help." No line break is added at the end.
QString Refused(const QTranslator &translation, const QString &why)
{
    //: After the reason the command line was refused, on the same line.
    return QStringLiteral("verdolin: ") + why + u' '
           + From(translation, QT_TRANSLATE_NOOP("CommandLine", "Справка: verdolin --help."));
}

// A bare sentence without the program's name, which Refused puts in front; adding it here would
// say it twice. The option goes in after the lookup, just as it was typed.
QString UnknownOption(const QTranslator &translation, const QString &option)
{
    return From(translation, QT_TRANSLATE_NOOP("CommandLine", "Неизвестный параметр «%1».")).arg(option);
}

// Names the argument so the player can see which word was not taken. Like the other reasons it
// ends in its own full stop, since Refused adds just a space after it.
QString UnexpectedArgument(const QTranslator &translation, const QString &argument)
{
    return From(translation, QT_TRANSLATE_NOOP("CommandLine", "Лишний аргумент «%1»: игра не принимает аргументов."))
        .arg(argument);
}

// For an option that needs a value and got none; the option's name is shown as it is passed in,
// dashes included if the caller gives them.
QString MissingValue(const QTranslator &translation, const QString &option)
{
    return From(translation, QT_TRANSLATE_NOOP("CommandLine", "Нет значения после «%1».")).arg(option);
}

// The opposite case from MissingValue: the option takes no value and was given one. Only the
// option is named, not the value.
QString UnexpectedValue(const QTranslator &translation, const QString &option)
{
    return From(translation, QT_TRANSLATE_NOOP("CommandLine", "Лишнее значение после «%1».")).arg(option);
}

// Carries the program's name itself and so is not meant to go through Refused. The translated part
// begins in lower case because it goes on after the colon, and the text has no line break at the
// end.
QString NoDisplay(const QTranslator &translation)
{
    return QStringLiteral("verdolin: ")
           + From(translation, QT_TRANSLATE_NOOP("CommandLine", "не удаётся открыть окно: нет графического дисплея "
                                                                "(заданы ли DISPLAY или WAYLAND_DISPLAY?)"));
}

// The value comes as text, not as a number, so it can be shown as it was set even when it is no
// number, like "nan". All four places are filled in one call, so a "%3" inside the value is kept
// as text and not replaced by the smallest scale. The limits are written by QString::number, which
// gives 1 and 10 without decimals and a point in any locale.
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

// Here the scale is a number already and is written like the limits: 16 gives "16" and 0.5 gives
// "0.5", with at most six significant digits. The call to arg belongs to the translated part
// alone, since it binds before the +, and so leaves the prefix untouched.
QString BadScreenScale(const QTranslator &translation, double scale, double smallest, double largest)
{
    //: %1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and
    //: the largest scale the windows are drawn at (1, 10).
    return QStringLiteral("verdolin: ")
           + From(translation, QT_TRANSLATE_NOOP("CommandLine", "экран просит масштаб %1, а окна рисуются только "
                                                                "в масштабе от %2 до %3."))
                 .arg(QString::number(scale), QString::number(smallest), QString::number(largest));
}

// The limits come from the caller, so the help can quote the same ones as BadScale and
// BadScreenScale. Being a piece of the help, it has no program name in front and ends in a line
// break, unlike those two.
QString ScaleHelp(const QTranslator &translation, double smallest, double largest)
{
    //: Follows verdolin --help, lines of at most 80 characters; the names of
    //: the variables stay as they are.  %1 and %2: the smallest and the
    //: largest scale (1, 10).
    return From(translation,
                QT_TRANSLATE_NOOP("CommandLine",
                                  "Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать\n"
                                  "QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.\n"))
        .arg(QString::number(smallest), QString::number(largest));
}

// The list of platforms arrives as one finished string and is shown in the order it has. Both
// places are filled in one call, so a platform name containing "%2" is shown as it was typed and
// does not draw in the list.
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
