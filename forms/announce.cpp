#include "forms/announce.h"

#include <algorithm>
#include <type_traits>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "forms/texts.h"

namespace Announce {

namespace {

// What a told label shows, kept as a child of the label for as long as it
// lives, with the announcer whose match its name is made from.
class Told : public QObject
{
    Q_OBJECT

public:
    Told(QLabel *label, Shows shows, int markDigit, Announcer *by)
        : QObject(label), what(shows), digit(markDigit), announcer(by)
    {
    }

    Shows what;
    int digit; // the panel's digit of a mark
    QPointer<Announcer> announcer;
};

const Told *ToldOf(const QObject *label)
{
    return label->findChild<Told *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// Never shown, never focused: it exists only to be heard.  Each
// announcement renames it to the words to be said and sends Qt's
// announcement event with them; where Qt has none (before 6.8) it is the
// notification "showing" again, which screen readers speak whatever has
// the focus.  The announcer that owns it puts it inside the board.
//
// Its interface must be the notification on every Qt, or a screen reader
// takes the announcements for a nameless filler's and drops those that
// come close together.  A class of its own in Qt's meta-object system lets
// the interface factory know it by its class alone, and Qt keeps an
// interface made while a widget was still being built (as Qt 6.11 does
// inside QWidget's constructor) apart from the one asked for once the
// class is complete.
class Voice : public QWidget
{
    Q_OBJECT

public:
    Voice(QWidget *owner, Announcer *of) : QWidget(owner), m_announcer(of)
    {
        setObjectName(QStringLiteral("Announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        // Hidden explicitly, so that showing the window does not show it.
        hide();
        dropEarlyInterface();
    }

    // The words it is heard by: the last announcement.
    QString message() const { return m_announcer ? m_announcer->last() : QString(); }

private:
    void dropEarlyInterface();

    QPointer<Announcer> m_announcer;
};

namespace {

class AnnouncerInterface : public QAccessibleWidget
{
public:
    explicit AnnouncerInterface(Voice *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Voice *>(object())->message();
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
    if (className == QLatin1String(Voice::staticMetaObject.className()))
        return new AnnouncerInterface(static_cast<Voice *>(object));
    if (className != QLatin1String("QLabel"))
        return nullptr;
    if (ToldOf(object))
        return new SpokenLabel(static_cast<QLabel *>(object));
    return nullptr;
}

// Drops the accessible interface that Qt keeps for `object` for the
// object's life, unless it is already a `Kept`, so that the next one asked
// for is made anew: by the factory as the object now is, with a new
// identity (AT-SPI knows it by a new path).
template <class Kept = void>
void DropInterface(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if constexpr (!std::is_void_v<Kept>) {
        if (dynamic_cast<Kept *>(iface))
            return;
    }
    if (iface)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

// Where Qt keeps one interface per object whatever class it had when the
// interface was made, one made while the announcer was still a bare
// QWidget is dropped now that it is complete, so that the next one asked
// for is the notification.  Nothing has been told of it yet: the board
// is still being built.
void Voice::dropEarlyInterface()
{
    if (QAccessible::isActive())
        DropInterface<AnnouncerInterface>(this);
}

Announcer::Announcer(match::Match &match) : m_match(match)
{
    QAccessible::installFactory(Factory);
}

Announcer::~Announcer()
{
    m_match.removeListener(this);
    delete m_voice;
    QAccessible::removeFactory(Factory);
}

void Announcer::attach(QWidget *owner)
{
    delete m_voice;
    m_voice = new Voice(owner, this);
    // After the board, which attaches it once it listens itself.
    m_match.removeListener(this);
    m_match.addListener(this);
}

void Announcer::flush()
{
    QStringList parts;
    for (const auto &part : std::as_const(m_pending))
        parts << part.second;
    m_pending.clear();
    if (parts.isEmpty() || !m_voice)
        return;
    m_message = parts.join(u' ');
    ++m_count;
    // A screen reader keeps the name it learnt until it is told that the
    // name changed; told nothing, it would read every announcement with
    // the words of the first.
    QAccessibleEvent renamed(m_voice.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement, which screen readers speak as it is sent.
    QAccessibleAnnouncementEvent said(m_voice.data(), m_message);
    QAccessible::updateAccessibility(&said);
#else
    // Before Qt 6.8: the notification "showing" again, under its new name.
    QAccessibleEvent shown(m_voice.data(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

void Announcer::matchChanged(match::Change change)
{
    using match::Change;
    namespace Spoken = Texts::Spoken;
    const match::State &state = m_match.state();
    switch (change) {
    case Change::Message:
        say(Topic::Message, Spoken::MessageLine(state));
        break;
    case Change::PlayerHistory:
        // Only the entry just added: the whole history was heard before.
        if (!state.playerHistory.empty())
            say(Topic::History, Spoken::BrainAnswered(state.playerHistory.back()));
        break;
    case Change::Bulls:
        // Clearing the fields says nothing: the message that goes with it does.
        if (state.bulls)
            say(Topic::Entry, Spoken::AnswerSoFar(state));
        break;
    case Change::Cows:
        if (state.cows)
            say(Topic::Entry, Spoken::AnswerSoFar(state));
        break;
    case Change::Guess:
        if (!state.guess.empty())
            say(Topic::Entry, Spoken::GuessSoFar(state));
        break;
    case Change::Score:
        say(Topic::Score, Spoken::ScoreSaid(state));
        break;
    case Change::Highlight:
        // Whose move it is, when the highlight moves onto a name.
        say(Topic::Turn, Spoken::TurnSaid(state.highlighted));
        break;
    default:
        break;
    }
}

void Announcer::tell(QLabel *label, Shows what, int digit)
{
    delete ToldOf(label);
    new Told(label, what, digit, this);
    // A label's accessible interface is made once, when first asked for,
    // and kept for the label's life.  One made before the label was told
    // of (its first text was set while a screen reader listened) is
    // dropped, so that the next one asked for is the spoken one.
    DropInterface<SpokenLabel>(label);
}

void Renew(QWidget *row)
{
    if (QAccessible::isActive())
        DropInterface(row);
}

void Renamed(QLabel *label)
{
    QAccessibleEvent renamed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void Announcer::say(Topic topic, const QString &sentence)
{
    if (!m_voice || sentence.isEmpty())
        return;
    auto same =
        std::find_if(m_pending.begin(), m_pending.end(), [topic](const auto &part) { return part.first == topic; });
    if (same != m_pending.end())
        same->second = sentence;
    else
        m_pending.append({topic, sentence});
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_flushQueued = false;
                flush();
            },
            Qt::QueuedConnection);
    }
}

QString NameOf(const QLabel *label)
{
    namespace Spoken = Texts::Spoken;
    const Told *told = ToldOf(label);
    if (!told || !told->announcer)
        return QString();
    const match::Match &match = told->announcer->match();
    const match::State &state = match.state();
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
        return Spoken::MarkName(told->digit, match.notepad().mark(told->digit));
    }
    return QString();
}

} // namespace Announce

#include "announce.moc"
