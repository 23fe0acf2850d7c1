#include "forms/announce.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include "forms/main.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/dialog.h"

namespace Announce {

namespace {

// How a label is read out: its name is made from its text (or, for a
// mark, its colour) each time a screen reader asks for it.
enum class Spoken {
    Plain,           // read as its text
    Player,          // the player's name, and whether it is the player's move
    Brain,           // the Brain's name, and whether it is the Brain's move
    Score,
    BrainGuess,
    Bulls,
    Cows,
    Guess,           // the player's guess being keyed
    BrainHistory,    // the player's answers to the Brain's guesses
    PlayerHistory,   // the Brain's answers to the player's guesses
    Mark,            // a digit of the panel with its mark colour
    FoundNumber,     // the number the Brain has found, in its dialog
    BrainNumber,     // the Brain's hidden number, in the dialog of a lost game
};

// Found by window and control names, which are set before a label gets
// its first text: a screen reader may ask for a label as soon as that
// text is set, and keeps the answer for the label's life.
Spoken SpokenKind(const QObject *object)
{
    const auto *label = qobject_cast<const QLabel *>(object);
    if (!label || !label->window())
        return Spoken::Plain;
    const QString window = label->window()->objectName();
    const QString name = label->objectName();
    if (window == QLatin1String("FormMain")) {
        static const QHash<QString, Spoken> board{
            {QStringLiteral("LabelHuman"), Spoken::Player},
            {QStringLiteral("LabelComputer"), Spoken::Brain},
            {QStringLiteral("LabelScore"), Spoken::Score},
            {QStringLiteral("LabelComputerNumberValue"), Spoken::BrainGuess},
            {QStringLiteral("LabelEditComputer1"), Spoken::Bulls},
            {QStringLiteral("LabelEditComputer2"), Spoken::Cows},
            {QStringLiteral("LabelEditHuman"), Spoken::Guess},
            {QStringLiteral("LabelC1"), Spoken::BrainHistory},
            {QStringLiteral("LabelH1"), Spoken::PlayerHistory},
        };
        return board.value(name, Spoken::Plain);
    }
    // Screen readers read a dialog's labels of three words or more when it
    // opens; spoken digit by digit, the numbers are read with them.
    if (window == QLatin1String("FormYourNumber") && name == QLatin1String("LabelYourNumber"))
        return Spoken::FoundNumber;
    if (window == QLatin1String("FormOver") && name == QLatin1String("LabelNumber"))
        return Spoken::BrainNumber;
    // The marks LabelPanel1 .. LabelPanel9.
    const QLatin1String mark("LabelPanel");
    if (window == QLatin1String("FormPanel") && name.size() == mark.size() + 1 && name.startsWith(mark)
        && name.back() >= u'1' && name.back() <= u'9')
        return Spoken::Mark;
    return Spoken::Plain;
}

// Never shown, never focused: it exists only to be heard.  Screen readers
// speak an object of the notification role when it becomes showing,
// whatever has the focus, so each announcement is the notification
// "showing" again with a new name.
class Announcer : public QWidget
{
public:
    explicit Announcer(QWidget *owner) : QWidget(owner)
    {
        setObjectName(QStringLiteral("Announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        // Hidden explicitly, so that showing the window does not show it.
        hide();
    }

    QString message;   // the last announcement made, the name it is heard by
    QList<QPair<Topic, QString>> pending;
    int count = 0;
    bool flushQueued = false;

    // Says what is pending, as one announcement.
    void flush()
    {
        QStringList parts;
        for (const auto &part : pending)
            parts << part.second;
        pending.clear();
        if (parts.isEmpty())
            return;
        message = parts.join(u' ');
        ++count;
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
};

QPointer<Announcer> announcer;

class AnnouncerInterface : public QAccessibleWidget
{
public:
    explicit AnnouncerInterface(Announcer *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(object())->message;
        return QString();
    }
};

// A label read out by a name made from its state when asked; its own
// accessible name stays empty, so that a new text still tells the screen
// reader that the name has changed.  The tooltip stays the description.
class SpokenLabel : public QAccessibleWidget
{
public:
    explicit SpokenLabel(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return NameOf(static_cast<const QLabel *>(object()));
        return QAccessibleWidget::text(t);
    }
};

// Asked for every object of the program, once for each of its classes
// until one answers, so anything but the announcer and a label leaves at once.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (announcer && object == announcer.data())
        return new AnnouncerInterface(announcer.data());
    if (className != QLatin1String("QLabel"))
        return nullptr;
    if (SpokenKind(object) != Spoken::Plain)
        return new SpokenLabel(static_cast<QLabel *>(object));
    return nullptr;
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

QString OrNothing(const QString &spoken, const QString &nothing)
{
    return spoken.isEmpty() ? nothing : spoken;
}

// "3 быка" while only the bulls are keyed, then "3 быка, 1 корова".
QString AnswerSoFar()
{
    const QString bulls = FormMain->LabelEditComputer1->text();
    const QString cows = FormMain->LabelEditComputer2->text();
    if (bulls.isEmpty())
        return QString();
    const QString spokenBulls = Counted(bulls.toInt(), "бык", "быка", "быков");
    if (cows.isEmpty())
        return spokenBulls + u'.';
    return Answer(bulls.toInt(), cows.toInt()) + u'.';
}

} // namespace

void Install(QWidget *owner)
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(Factory);
        installed = true;
    }
    delete announcer;
    announcer = new Announcer(owner);
    // A dialog the board opens (an outcome, a contradiction) comes after
    // the news on the board that led to it.
    look::SetBeforeDialogShows(Flush);
}

void Say(Topic topic, const QString &sentence)
{
    if (!announcer || sentence.isEmpty())
        return;
    auto &pending = announcer->pending;
    auto same = std::find_if(pending.begin(), pending.end(), [topic](const auto &part) { return part.first == topic; });
    if (same != pending.end())
        same->second = sentence;
    else
        pending.append({topic, sentence});
    if (!announcer->flushQueued) {
        announcer->flushQueued = true;
        QMetaObject::invokeMethod(
            announcer,
            [] {
                announcer->flushQueued = false;
                announcer->flush();
            },
            Qt::QueuedConnection);
    }
}

void Flush()
{
    // The flush already queued stays queued: what is said later in the
    // same event is gathered by it.
    if (announcer)
        announcer->flush();
}

QString Last()
{
    return announcer ? announcer->message : QString();
}

int Count()
{
    return announcer ? announcer->count : 0;
}

void LabelChanged(const QLabel *label)
{
    if (!FormMain || !announcer)
        return;
    const QString text = label->text();
    if (label == FormMain->LabelTalker) {
        // The prompt of the Brain's turn names the guess it asks about.
        QString message = text;
        const QString guess = FormMain->LabelComputerNumberValue->text();
        if (text == Main::BrainAsksMessage && !guess.isEmpty())
            message = QStringLiteral("Вариант Мозга: %1. %2").arg(Digits(guess), text);
        Say(Topic::Message, message);
    } else if (label == FormMain->LabelH1) {
        // Only the entry just added: the whole history was heard before.
        static const QRegularExpression lastEntry(QStringLiteral("(\\d+ +\\dб\\.\\dк\\. )$"));
        const QRegularExpressionMatch match = lastEntry.match(text);
        if (match.hasMatch())
            Say(Topic::History, QStringLiteral("Ответ Мозга: %1.").arg(HistoryEntry(match.captured(1))));
    } else if (label == FormMain->LabelEditComputer1 || label == FormMain->LabelEditComputer2) {
        // Clearing the fields says nothing: the message that goes with it does.
        if (!text.isEmpty())
            Say(Topic::Entry, AnswerSoFar());
    } else if (label == FormMain->LabelEditHuman) {
        if (!text.isEmpty())
            Say(Topic::Entry, QStringLiteral("Ваш вариант: %1.").arg(Digits(text)));
    } else if (label == FormMain->LabelScore) {
        Say(Topic::Score, QStringLiteral("Счёт: %1.").arg(Score(text)));
    }
}

void TurnChanged(const QLabel *label)
{
    if (!FormMain)
        return;
    if (label == FormMain->LabelHuman)
        Say(Topic::Turn, QStringLiteral("Ваш ход."));
    else if (label == FormMain->LabelComputer)
        Say(Topic::Turn, QStringLiteral("Ход Мозга."));
}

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
    return Counted(bulls, "бык", "быка", "быков") + QStringLiteral(", ") + Counted(cows, "корова", "коровы", "коров");
}

QString HistoryEntry(const QString &entry)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+) +(\\d)б\\.(\\d)к\\.\\s*$"));
    const QRegularExpressionMatch match = form.match(entry);
    if (!match.hasMatch())
        return entry.trimmed();
    return Digits(match.captured(1)) + QStringLiteral(": ")
           + Answer(match.captured(2).toInt(), match.captured(3).toInt());
}

QString History(const QString &title, const QString &history)
{
    // Each entry ends in "к. "; every one becomes a sentence of its own.
    QStringList sentences{title};
    static const QRegularExpression entry(QStringLiteral("\\d+ +\\dб\\.\\dк\\."));
    auto it = entry.globalMatch(history);
    while (it.hasNext())
        sentences << HistoryEntry(it.next().captured(0));
    if (sentences.size() == 1)
        sentences << QStringLiteral("пока пусто");
    return sentences.join(QStringLiteral(". ")) + u'.';
}

QString Score(const QString &score)
{
    const QStringList sides = score.split(u':');
    if (sides.size() != 2)
        return score;
    return QStringLiteral("у вас %1, у Мозга %2").arg(sides[0].trimmed(), sides[1].trimmed());
}

QString MarkColour(const QWidget *mark)
{
    const QColor colour = look::TextColor(mark);
    if (colour == look::Navy)
        return QStringLiteral("синяя");
    if (colour == look::Grey)
        return QStringLiteral("серая");
    if (colour == look::Lime)
        return QStringLiteral("зелёная");
    if (colour == look::Red)
        return QStringLiteral("красная");
    return QString();
}

QString NameOf(const QLabel *label)
{
    const QString text = label->text();
    switch (SpokenKind(label)) {
    case Spoken::Plain:
        return QString();
    case Spoken::Player:
        return look::IsOpaque(label) ? text + QStringLiteral(", ваш ход") : text;
    case Spoken::Brain:
        return look::IsOpaque(label) ? QStringLiteral("Мозг, ход Мозга") : QStringLiteral("Мозг");
    case Spoken::Score:
        return QStringLiteral("Счёт: ") + Score(text);
    case Spoken::BrainGuess:
        return QStringLiteral("Вариант Мозга: ") + OrNothing(Digits(text), QStringLiteral("нет"));
    case Spoken::Bulls:
        return QStringLiteral("Число быков: ") + OrNothing(text, QStringLiteral("не введено"));
    case Spoken::Cows:
        return QStringLiteral("Число коров: ") + OrNothing(text, QStringLiteral("не введено"));
    case Spoken::Guess:
        return QStringLiteral("Ваш вариант: ") + OrNothing(Digits(text), QStringLiteral("пусто"));
    case Spoken::BrainHistory:
        return History(QStringLiteral("Ваши ответы на варианты Мозга"), text);
    case Spoken::PlayerHistory:
        return History(QStringLiteral("Ответы Мозга на ваши варианты"), text);
    case Spoken::FoundNumber:
        return Digits(text);
    case Spoken::BrainNumber:
        return QStringLiteral("Число Мозга: ") + Digits(text);
    case Spoken::Mark: {
        const QString colour = MarkColour(label);
        const QString digit = QStringLiteral("Цифра ") + text;
        return colour.isEmpty() ? digit : digit + QStringLiteral(", ") + colour;
    }
    }
    return QString();
}

} // namespace Announce
