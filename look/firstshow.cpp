#include "look/firstshow.h"

#include <QCoreApplication>
#include <QEvent>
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
        watched->removeEventFilter(this);
        if (m_action)
            m_action();
        if (m_hold == Hold::FontChanges) {
            QEvent fontChange(QEvent::FontChange);
            QCoreApplication::sendEvent(watched, &fontChange);
        }
        deleteLater();
    }
    return false;
}

} // namespace look
