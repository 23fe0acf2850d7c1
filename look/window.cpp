#include "look/window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "look/fonts.h"
#include "look/frame.h"
#include "look/hiding.h"

namespace look {

void SetupWindow(QWidget *window, const char *name, const QString &caption, QSize client, bool dialog, bool stayOnTop)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    window->setFont(Legible(Sans(11)));
    Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    window->setWindowFlags(flags);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    if (client.isValid())
        window->setFixedSize(client);
}

QPoint CentredPosition(QSize outer, QSize screen)
{
    return QPoint(screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2);
}

void CentreOnFirstShow(QWidget *window, bool *centredOnce)
{
    if (centredOnce) {
        if (*centredOnce)
            return;
        *centredOnce = true;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before its first show a window on X11 has no frame yet, so its frame
    // comes from the window manager; the client area is placed inside it,
    // which holds whether or not Qt already knows the frame.
    // The frame is checked against the screen (FrameMargins); a screen of
    // no size, or of one that no screen has, is unknown, and the window then
    // stands in its top left corner rather than anywhere off it.
    const QMargins frame = FrameMargins(window);
    const QSize screenSize = screen->geometry().size();
    constexpr int LargestScreen = 1 << 20;
    const bool screenKnown = screenSize.width() > 0 && screenSize.height() > 0 && screenSize.width() <= LargestScreen
                             && screenSize.height() <= LargestScreen;
    const QPoint topLeft = screenKnown ? CentredPosition(window->size().grownBy(frame), screenSize) : QPoint();
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}

FixedWindow::FixedWindow(const char *name, const QString &caption, QSize client, bool stayOnTop)
{
    SetupWindow(this, name, caption, client, false, stayOnTop);
}

void FixedWindow::setVisible(bool visible)
{
    if (visible)
        QWidget::setVisible(true);
    else
        HideAfterFrame(this, [this] { QWidget::setVisible(false); });
}

void FixedWindow::showEvent(QShowEvent *event)
{
    CentreOnFirstShow(this, &m_centredOnce);
    QWidget::showEvent(event);
}

namespace {

// The parent is set in the show event, when the window's native window
// exists and is not yet on screen, so the window system learns it as the
// window appears.
class Belonging : public QObject
{
public:
    Belonging(QWidget *window, QWidget *owner) : QObject(window), m_owner(owner) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (QWindow *window = static_cast<QWidget *>(watched)->windowHandle()) {
                QWindow *owner = m_owner && m_owner->isVisible() ? m_owner->windowHandle() : nullptr;
                if (window->transientParent() != owner)
                    window->setTransientParent(owner);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_owner;
};

} // namespace

void BelongTo(QWidget *window, QWidget *owner)
{
    new Belonging(window, owner);
}

void ForgetFirstShows()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *once = dynamic_cast<CentredOnce *>(window))
            once->forgetFirstShow();
}

} // namespace look
