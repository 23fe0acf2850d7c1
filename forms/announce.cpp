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

namespace Announce {

namespace {

// What each told label shows, kept while the label lives.
struct Told {
    Shows what;
    int digit;   // the panel's digit of a mark
};

QHash<const QObject *, Told> &TheTold()
{
    static QHash<const QObject *, Told> told;
    return told;
}

class AnnouncerInterface;

// Never shown, never focused: it exists only to be heard.  Each
// announcement renames it to the words to be said and sends Qt's
// announcement event with them; where Qt has none (before 6.8) it is the
// notification "showing" again, which screen readers speak whatever has
// the focus.
//
// Its interface must be the notification on every Qt, or a screen reader
// takes the announcements for a nameless filler's and drops those that
// come close together.  A class of its own in Qt's meta-object system lets
// the interface factory know it by its class alone, and Qt keeps an
// interface made while a widget was still being built (as Qt 6.11 does
// inside QWidget's constructor) apart from the one asked for once the
// class is complete.
class Announcer : public QWidget, private match::Match::Listener
{
    Q_OBJECT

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
        dropEarlyInterface();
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
    void dropEarlyInterface();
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

// Where Qt keeps one interface per object whatever class it had when the
// interface was made, one made while the announcer was still a bare
// QWidget is dropped now that it is complete, so that the next one asked
// for is the notification.  Nothing has been told of it yet: the board
// is still being built.
void Announcer::dropEarlyInterface()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this);
    if (iface && !dynamic_cast<AnnouncerInterface *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// Asked for every object of the program, once for each of its classes
// until one answers, so anything but the announcer and a label leaves at once.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerInterface(static_cast<Announcer *>(object));
    if (className != QLatin1String("QLabel"))
        return nullptr;
    if (TheTold().contains(object))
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
}

void Tell(QLabel *label, Shows what, int digit)
{
    if (!TheTold().contains(label))
        QObject::connect(label, &QObject::destroyed, [](QObject *gone) { TheTold().remove(gone); });
    TheTold().insert(label, {what, digit});
    // A label's accessible interface is made once, when first asked for,
    // and kept for the label's life.  One made before the label was told
    // of (its first text was set while a screen reader listened) is
    // dropped, so that the next one asked for is the spoken one.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
    if (iface && !dynamic_cast<SpokenLabel *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void Renamed(QLabel *label)
{
    QAccessibleEvent renamed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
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
    const auto told = TheTold().constFind(label);
    if (told == TheTold().cend() || !announcer)
        return QString();
    const match::State &state = announcer->board.state();
    switch (told->what) {
    case Shows::PlayerName:
        return Spoken::PlayerName(state);
    case Shows::BrainName:
        return Spoken::BrainName(state);
    case Shows::Score:
        return Spoken::ScoreName(state);
    case Shows::BrainGuess:
        return Spoken::BrainGuessName(state);
    case Shows::Bulls:
        return Spoken::BullsName(state);
    case Shows::Cows:
        return Spoken::CowsName(state);
    case Shows::Guess:
        return Spoken::GuessName(state);
    case Shows::BrainHistory:
        return Spoken::BrainHistoryName(state);
    case Shows::PlayerHistory:
        return Spoken::PlayerHistoryName(state);
    case Shows::FoundNumber:
        return Spoken::FoundNumberName(state);
    case Shows::BrainNumber:
        return Spoken::BrainNumberName(state);
    case Shows::Mark:
        return Spoken::MarkName(told->digit, announcer->board.notepad().mark(told->digit));
    }
    return QString();
}

} // namespace Announce

#include "announce.moc"
