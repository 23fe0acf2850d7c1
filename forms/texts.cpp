#include "forms/texts.h"

#include <QStringList>

namespace Texts {

QString Of(match::Message message)
{
    using match::Message;
    switch (message) {
    case Message::None:
        return QString();
    case Message::Start:
        return QStringLiteral("Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\".");
    case Message::BrainAsks:
        return QStringLiteral("Мозг выдал свой вариант числа. Сколько в нем быков и коров?");
    case Message::Confirm:
        return QStringLiteral("Уверены?  Тогда нажмите \"ОК\".  Иначе нажмите \"Отмена\".");
    case Message::SumRefusal:
        return QStringLiteral("Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.");
    case Message::PlayerGuesses:
        return QStringLiteral("Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.");
    case Message::RepeatRefusal:
        return QStringLiteral("Цифры не должны повторяться!");
    case Message::BrainFound:
        return QStringLiteral("Мозг отгадал ваше число.");
    case Message::PlayerWon:
        return QStringLiteral("Мозг проиграл - вы общипали его как цыпленка!");
    case Message::BrainWon:
        return QStringLiteral("В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...");
    case Message::Draw:
        return QStringLiteral("Ничья - Победила Дружба!");
    case Message::Contradiction:
        return QStringLiteral("Вы где-то неправильно сообщили количество быков и коров.");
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

namespace {

QString History(const std::vector<match::Entry> &entries, const QString &gap)
{
    QString text;
    for (const match::Entry &entry : entries)
        text += Number(entry.guess) + gap + QString::number(entry.bulls) + QStringLiteral("б.")
                + QString::number(entry.cows) + QStringLiteral("к. ");
    return text;
}

QString Counted(int n, const char *one, const char *few, const char *many)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char *form = many;
    if (last == 1 && lastTwo != 11)
        form = one;
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        form = few;
    return QString::number(n) + u' ' + QString::fromUtf8(form);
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
    return QStringLiteral("Хочу Чаю");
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
    return Bulls(bulls) + QStringLiteral(", ") + Counted(cows, "корова", "коровы", "коров");
}

QString Bulls(int bulls)
{
    return Counted(bulls, "бык", "быка", "быков");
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
        sentences << QStringLiteral("пока пусто");
    return sentences.join(QStringLiteral(". ")) + u'.';
}

QString Score(int playerWins, int brainWins)
{
    return QStringLiteral("у вас %1, у Мозга %2").arg(playerWins).arg(brainWins);
}

QString MarkColour(match::Mark mark)
{
    switch (mark) {
    case match::Mark::Navy:
        return QStringLiteral("синяя");
    case match::Mark::Grey:
        return QStringLiteral("серая");
    case match::Mark::Lime:
        return QStringLiteral("зелёная");
    case match::Mark::Red:
        return QStringLiteral("красная");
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
        return QStringLiteral("Вариант Мозга: %1. %2").arg(Digits(Number(state.shownGuess)), line);
    return line;
}

QString BrainAnswered(const match::Entry &entry)
{
    return QStringLiteral("Ответ Мозга: %1.").arg(Entry(entry));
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
    return QStringLiteral("Ваш вариант: %1.").arg(Digits(Number(state.guess)));
}

QString ScoreSaid(const match::State &state)
{
    return QStringLiteral("Счёт: %1.").arg(Score(state.playerWins, state.brainWins));
}

QString TurnSaid(match::Side side)
{
    switch (side) {
    case match::Side::Player:
        return QStringLiteral("Ваш ход.");
    case match::Side::Brain:
        return QStringLiteral("Ход Мозга.");
    case match::Side::None:
        break;
    }
    return QString();
}

QString PlayerName(const match::State &state)
{
    const QString name = QString::fromStdString(state.playerName);
    return state.highlighted == match::Side::Player ? name + QStringLiteral(", ваш ход") : name;
}

QString BrainName(const match::State &state)
{
    return state.highlighted == match::Side::Brain ? QStringLiteral("Мозг, ход Мозга") : QStringLiteral("Мозг");
}

QString ScoreName(const match::State &state)
{
    return QStringLiteral("Счёт: ") + Score(state.playerWins, state.brainWins);
}

QString BrainGuessName(const match::State &state)
{
    return QStringLiteral("Вариант Мозга: ") + OrNothing(Digits(Number(state.shownGuess)), QStringLiteral("нет"));
}

QString BullsName(const match::State &state)
{
    return QStringLiteral("Число быков: ") + OrNothing(Count(state.bulls), QStringLiteral("не введено"));
}

QString CowsName(const match::State &state)
{
    return QStringLiteral("Число коров: ") + OrNothing(Count(state.cows), QStringLiteral("не введено"));
}

QString GuessName(const match::State &state)
{
    return QStringLiteral("Ваш вариант: ") + OrNothing(Digits(Number(state.guess)), QStringLiteral("пусто"));
}

QString BrainHistoryName(const match::State &state)
{
    return History(QStringLiteral("Ваши ответы на варианты Мозга"), state.brainHistory);
}

QString PlayerHistoryName(const match::State &state)
{
    return History(QStringLiteral("Ответы Мозга на ваши варианты"), state.playerHistory);
}

QString FoundNumberName(const match::State &state)
{
    return Digits(Number(state.brainGuess.text));
}

QString BrainNumberName(const match::State &state)
{
    return QStringLiteral("Число Мозга: ") + Digits(Number(state.brainSecret.text));
}

QString MarkName(int digit, match::Mark mark)
{
    return QStringLiteral("Цифра ") + QString::number(digit) + QStringLiteral(", ") + MarkColour(mark);
}

} // namespace Spoken

} // namespace Texts
