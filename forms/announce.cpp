#include "forms/announce.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "forms/texts.h"
#include "look/dialog.h"

namespace Announce {

namespace {

// How a label is read out: its name is made from its text (or, for a
// mark, its colour) each time a screen reader asks for it.
enum class Kind {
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
Kind KindOf(const QObject *object)
{
    const auto *label = qobject_cast<const QLabel *>(object);
    if (!label || !label->window())
        return Kind::Plain;
    const QString window = label->window()->objectName();
    const QString name = label->objectName();
    if (window == QLatin1String("FormMain")) {
        static const QHash<QString, Kind> board{
            {QStringLiteral("LabelHuman"), Kind::Player},
            {QStringLiteral("LabelComputer"), Kind::Brain},
            {QStringLiteral("LabelScore"), Kind::Score},
            {QStringLiteral("LabelComputerNumberValue"), Kind::BrainGuess},
            {QStringLiteral("LabelEditComputer1"), Kind::Bulls},
            {QStringLiteral("LabelEditComputer2"), Kind::Cows},
            {QStringLiteral("LabelEditHuman"), Kind::Guess},
            {QStringLiteral("LabelC1"), Kind::BrainHistory},
            {QStringLiteral("LabelH1"), Kind::PlayerHistory},
        };
        return board.value(name, Kind::Plain);
    }
    // Screen readers read a dialog's labels of three words or more when it
    // opens; spoken digit by digit, the numbers are read with them.
    if (window == QLatin1String("FormYourNumber") && name == QLatin1String("LabelYourNumber"))
        return Kind::FoundNumber;
    if (window == QLatin1String("FormOver") && name == QLatin1String("LabelNumber"))
        return Kind::BrainNumber;
    // The marks LabelPanel1 .. LabelPanel9.
    const QLatin1String mark("LabelPanel");
    if (window == QLatin1String("FormPanel") && name.size() == mark.size() + 1 && name.startsWith(mark)
        && name.back() >= u'1' && name.back() <= u'9')
        return Kind::Mark;
    return Kind::Plain;
}

// Never shown, never focused: it exists only to be heard.  Each
// announcement renames it to the words to be said and sends Qt's
// announcement event with them; where Qt has none (before 6.8) it is the
// notification "showing" again, which screen readers speak whatever has
// the focus.
class Announcer : public QWidget, private match::Match::Listener
{
public:
    Announcer(QWidget *owner, match::Match &match) : QWidget(owner), board(match)
    {
        setObjectName(QStringLiteral("Announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        // Hidden explicitly, so that showing the window does not show it.
        hide();
        board.addListener(this);
    }
    ~Announcer() override { board.removeListener(this); }

    match::Match &board;   // the match it speaks of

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
        // A screen reader keeps the name it learnt until it is told that
        // the name changed; told nothing, it would read every announcement
        // with the words of the first.
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt's own announcement, which screen readers speak as it is sent.
        QAccessibleAnnouncementEvent said(this, message);
        QAccessible::updateAccessibility(&said);
#else
        // Before Qt 6.8: the notification "showing" again, under its new name.
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
#endif
    }

private:
    void matchChanged(match::Change change) override;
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
    if (KindOf(object) != Kind::Plain)
        return new SpokenLabel(static_cast<QLabel *>(object));
    return nullptr;
}


void Announcer::matchChanged(match::Change change)
{
    using match::Change;
    namespace Spoken = Texts::Spoken;
    const match::State &state = board.state();
    switch (change) {
    case Change::Message:
        Say(Topic::Message, Spoken::MessageLine(state));
        break;
    case Change::PlayerHistory:
        // Only the entry just added: the whole history was heard before.
        if (!state.playerHistory.empty())
            Say(Topic::History, Spoken::BrainAnswered(state.playerHistory.back()));
        break;
    case Change::Bulls:
        // Clearing the fields says nothing: the message that goes with it does.
        if (state.bulls)
            Say(Topic::Entry, Spoken::AnswerSoFar(state));
        break;
    case Change::Cows:
        if (state.cows)
            Say(Topic::Entry, Spoken::AnswerSoFar(state));
        break;
    case Change::Guess:
        if (!state.guess.empty())
            Say(Topic::Entry, Spoken::GuessSoFar(state));
        break;
    case Change::Score:
        Say(Topic::Score, Spoken::ScoreSaid(state));
        break;
    case Change::Highlight:
        // Whose move it is, when the highlight moves onto a name.
        Say(Topic::Turn, Spoken::TurnSaid(state.highlighted));
        break;
    default:
        break;
    }
}

} // namespace

void Install(QWidget *owner, match::Match &match)
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(Factory);
        installed = true;
    }
    delete announcer;
    announcer = new Announcer(owner, match);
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

QString NameOf(const QLabel *label)
{
    namespace Spoken = Texts::Spoken;
    const Kind kind = KindOf(label);
    if (kind == Kind::Plain || !announcer)
        return QString();
    const match::State &state = announcer->board.state();
    switch (kind) {
    case Kind::Plain:
        return QString();
    case Kind::Player:
        return Spoken::PlayerName(state);
    case Kind::Brain:
        return Spoken::BrainName(state);
    case Kind::Score:
        return Spoken::ScoreName(state);
    case Kind::BrainGuess:
        return Spoken::BrainGuessName(state);
    case Kind::Bulls:
        return Spoken::BullsName(state);
    case Kind::Cows:
        return Spoken::CowsName(state);
    case Kind::Guess:
        return Spoken::GuessName(state);
    case Kind::BrainHistory:
        return Spoken::BrainHistoryName(state);
    case Kind::PlayerHistory:
        return Spoken::PlayerHistoryName(state);
    case Kind::FoundNumber:
        return Spoken::FoundNumberName(state);
    case Kind::BrainNumber:
        return Spoken::BrainNumberName(state);
    case Kind::Mark: {
        // The mark's digit is the last character of its name, LabelPanel1 .. LabelPanel9.
        const int digit = label->objectName().back().unicode() - u'0';
        return Spoken::MarkName(digit, announcer->board.notepad().mark(digit));
    }
    }
    return QString();
}

} // namespace Announce
