#include "look/handover.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>

// The X11 part needs the xcb library, which the build finds where Qt runs on X11.
#if defined(VERDOLIN_XCB) && QT_CONFIG(xcb)
#define VERDOLIN_X11 1
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#else
#define VERDOLIN_X11 0
#endif

namespace look {

namespace {

bool OnScreen(const QWidget *window, const QWidget *going)
{
    return window && window != going && window->isVisible();
}

// The widget whose window-system window is `handle`.
QWidget *WidgetOf(const QWindow *handle)
{
    if (!handle)
        return nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() == handle)
            return window;
    }
    return nullptr;
}

// A shortcut of one of `window`'s actions that `key` presses, triggered;
// whether there was one.  A modal dialog on screen blocks them, as it
// blocks them when they come the usual way.
bool TriggerShortcut(QWidget *window, const QKeyEvent *key)
{
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget()->isVisible())
        return false;
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// Watches the window-system window of a hidden window for keys.  A key
// that reaches it is handed on from the event loop, not at once: the
// dialog's own loop may still be running the events that came with the
// key that closed it, and the window behind it takes keys only once the
// dialog's answer has been acted on.
class LateKeys : public QObject
{
public:
    explicit LateKeys(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        if (!m_window || m_window->isVisible())
            return false;
        if (type == QEvent::ShortcutOverride)
            return true;
        const auto *key = static_cast<const QKeyEvent *>(event);
        auto late = std::make_shared<QKeyEvent>(type, key->key(), key->modifiers(), key->nativeScanCode(),
                                                key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                                key->isAutoRepeat(), quint16(key->count()));
        QMetaObject::invokeMethod(
            this, [this, late] { handOn(late.get()); }, Qt::QueuedConnection);
        return true;
    }

private:
    void handOn(QKeyEvent *key)
    {
        QWidget *successor = m_window ? Successor(m_window) : nullptr;
        if (!successor || !successor->windowHandle())
            return;
        if (key->type() == QEvent::KeyPress && TriggerShortcut(successor, key))
            return;
        QCoreApplication::sendEvent(successor->windowHandle(), key);
    }

    QPointer<QWidget> m_window;
};

} // namespace

QWidget *Successor(const QWidget *going)
{
    if (QWidget *modal = QApplication::activeModalWidget(); OnScreen(modal, going))
        return modal;
    if (QWidget *active = QApplication::activeWindow(); OnScreen(active, going))
        return active;
    if (going->windowHandle()) {
        if (QWidget *owner = WidgetOf(going->windowHandle()->transientParent()); OnScreen(owner, going))
            return owner;
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("QMainWindow") && OnScreen(window, going))
            return window;
    }
    return nullptr;
}

void HandKeyboardTo(QWidget *window)
{
#if VERDOLIN_X11
    // The offscreen platform answers as an X11 application too, without a
    // connection of its own.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->isVisible() || !window->windowHandle())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Checked, so that a window the server cannot focus (not viewable yet)
    // costs a refusal read here rather than an error report.
    const xcb_void_cookie_t cookie = xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT,
                                                                 xcb_window_t(window->winId()), XCB_CURRENT_TIME);
    std::free(xcb_request_check(connection, cookie));
#else
    Q_UNUSED(window);
#endif
}

void PassOnLateKeys(QWidget *window)
{
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(new LateKeys(window));
}

} // namespace look
