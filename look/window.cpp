#include "look/window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "look/dialog.h"
#include "look/fonts.h"
#include "look/frame.h"

namespace look {

void SetupWindow(QWidget *window, const char *name, const QString &caption, QSize client,
                 bool dialog, bool stayOnTop)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    window->setFont(Sans(11));
    Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint
                            | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    window->setWindowFlags(flags);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    if (client.isValid())
        window->setFixedSize(client);
}

QPoint CenteredPosition(QSize outer, QSize screen)
{
    return QPoint(screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2);
}

void CenterOnFirstShow(QWidget *window, bool *centeredOnce)
{
    if (centeredOnce) {
        if (*centeredOnce)
            return;
        *centeredOnce = true;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before its first show a window on X11 has no frame yet, so its frame
    // comes from the window manager; the client area is placed inside it,
    // which holds whether or not Qt already knows the frame.
    const QMargins frame = FrameMargins(window);
    const QPoint topLeft = CenteredPosition(window->size().grownBy(frame), screen->geometry().size());
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}

FixedWindow::FixedWindow(const char *name, const QString &caption, QSize client, bool stayOnTop)
{
    SetupWindow(this, name, caption, client, false, stayOnTop);
}

void FixedWindow::showEvent(QShowEvent *event)
{
    CenterOnFirstShow(this, &m_centredOnce);
    QWidget::showEvent(event);
}

void ForgetFirstShows()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *fixed = dynamic_cast<FixedWindow *>(window))
            fixed->ForgetFirstShow();
        else if (auto *dialog = dynamic_cast<FixedDialog *>(window))
            dialog->ForgetFirstShow();
    }
}

} // namespace look
