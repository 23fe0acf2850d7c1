#include "look/hiding.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QVariant>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace look {

namespace {

// Waits on a window's native window for the frame Qt hands over once no
// frame callback is pending, and hides the window there.
class FrameWait : public QObject
{
public:
    FrameWait(QWindow *window, const std::function<void()> &hide) : m_window(window), m_hide(hide)
    {
        window->installEventFilter(this);
    }

    ~FrameWait() override { m_window->removeEventFilter(this); }

    // Hides the window unless it is hidden already.
    void hide()
    {
        if (!m_hidden) {
            m_hidden = true;
            m_hide();
        }
    }

    bool hidden() const { return m_hidden; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::UpdateRequest && !m_hidden) {
            hide();
            return true; // nothing is drawn: the window is gone
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow *const m_window;
    const std::function<void()> &m_hide;
    bool m_hidden = false;
};

const char *const Hiding = "verdolinHidingAfterFrame";

// Whether the running Qt's Wayland client has the fault: Qt 6.8 takes the
// frame lock on both sides and checks the callback before destroying it;
// 6.5 to 6.7 are taken to have it, as 6.4 has.
bool FrameCallbackRace()
{
    static const bool race = QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                             && QLibraryInfo::version() < QVersionNumber(6, 8);
    return race;
}

} // namespace

void HideAfterFrame(QWidget *window, const std::function<void()> &hide)
{
    QWindow *handle = window->windowHandle();
    if (!window->isVisible() || !handle || !handle->isVisible() || !FrameCallbackRace()) {
        hide();
        return;
    }
    // Asked again while it waits (a second close): the wait hides it.
    if (window->property(Hiding).toBool())
        return;
    window->setProperty(Hiding, true);
    FrameWait wait(handle, hide);
    handle->requestUpdate();
    // Events are handed out here rather than by an event loop of its own,
    // which the program's end (QCoreApplication::quit, queued as the board
    // closes) would end before the frame came.  The timer wakes the wait
    // if no frame comes.
    const QDeadlineTimer deadline(250);
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(251);
    while (!wait.hidden() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    wait.hide();
    window->setProperty(Hiding, QVariant());
}

} // namespace look
