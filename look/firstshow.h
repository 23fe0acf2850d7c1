// Work put off until a widget is first shown, so that a window not yet on
// screen reads no picture and sets up no font, or until its first frame is
// on the screen.
#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QWidget;

namespace look {

// Runs an action once, at a widget's first show, or at its first paint if
// it is drawn without being shown, and then leaves.  A widget may also have
// its font changes held back until then; it gets one font change after the
// action.  Made with new; it belongs to the widget and deletes itself.
class AtFirstShow : public QObject
{
public:
    enum class Hold { Nothing, FontChanges };

    AtFirstShow(QWidget *widget, std::function<void()> action, Hold hold = Hold::Nothing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_action;
    Hold m_hold;
};

// Runs `action` from the event loop once `widget` has painted its first
// frame, unless `context` is gone by then: work that must be done soon, but
// not before the window is on the screen.
void AfterFirstFrame(QWidget *widget, QObject *context, std::function<void()> action);

} // namespace look
