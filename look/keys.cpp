/*
 * Reduces a key press to one character, and lets a single shared event filter turn Enter on a push
 * button into a click. The filter recognises Enter through TypedChar, so both follow the same
 * modifier rule.
 */
#include "look/keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace look {

namespace {

// Enter and Return press the focused push button, as Space does; held
// with Ctrl or Alt they type nothing and press nothing.
class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (TypedChar(static_cast<QKeyEvent *>(event)) != QChar(Enter))
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->isEnabled())
            return false;
        button->click();
        // Consumes the press, so the button's own key handling doesn't see it as well.
        return true;
    }
};

EnterPresses *EnterFilter()
{
    // Owned by qApp, so the application object must exist before the first call.
    static auto *filter = new EnterPresses(qApp);
    return filter;
}

} // namespace

QChar TypedChar(const QKeyEvent *key)
{
    // Shift is not tested: Shift+Enter still gives 13, Ctrl+Enter a null QChar.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QChar();
    switch (key->key()) {
    case Qt::Key_Escape:
        return QChar(Escape);
    case Qt::Key_Backspace:
        return QChar(Backspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(Enter);
    default:
        // Size counts UTF-16 units, so a character needing a surrogate pair gives null.
        return key->text().size() == 1 ? key->text().at(0) : QChar();
    }
}

void PressOnEnter(QPushButton *button)
{
    button->installEventFilter(EnterFilter());
}

} // namespace look
