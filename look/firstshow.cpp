/*
 * Two one-shot event filters, each a child of the widget it watches, so it goes with the widget if
 * its moment never comes. AtFirstShow acts inside the first show or paint event, before the widget
 * handles it. AfterFrame waits for a paint and leaves its action to the event loop.
 */
#include "look/firstshow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace look {

AtFirstShow::AtFirstShow(QWidget *widget, std::function<void()> action, Hold hold)
    : QObject(widget), m_action(std::move(action)), m_hold(hold)
{
    widget->installEventFilter(this);
}

bool AtFirstShow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_hold == Hold::FontChanges && event->type() == QEvent::FontChange)
        return true;
    if (event->type() == QEvent::Show || event->type() == QEvent::Paint) {
        // Removed first, so that events caused by the action cannot run it a second time.
        watched->removeEventFilter(this);
        // The action may be empty, as when only font changes are held back, and calling an empty
        // std::function throws.
        if (m_action)
            m_action();
        // With the filter already off, this one event reaches the widget and stands for all those
        // swallowed above.
        if (m_hold == Hold::FontChanges) {
            QEvent fontChange(QEvent::FontChange);
            QCoreApplication::sendEvent(watched, &fontChange);
        }
        deleteLater();
    }
    return false;
}

namespace {

class AfterFrame : public QObject
{
public:
    AfterFrame(QWidget *widget, QObject *context, std::function<void()> action)
        : QObject(widget), m_context(context), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued behind the paint under way, and behind the frame it
            // puts on the screen.
            if (m_context)
                QTimer::singleShot(0, m_context, std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    // Turns null when the context is destroyed, and the action is then dropped.
    QPointer<QObject> m_context;
    std::function<void()> m_action;
};

} // namespace

void AfterFirstFrame(QWidget *widget, QObject *context, std::function<void()> action)
{
    new AfterFrame(widget, context, std::move(action));
}

} // namespace look
