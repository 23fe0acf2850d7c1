#include "look/dialog.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "look/handover.h"
#include "look/hiding.h"
#include "look/window.h"

namespace look {

FixedDialog::FixedDialog(const char *name, const QString &caption, QSize client, Centre centre)
    : m_everyShow(centre == Centre::EveryShow)
{
    SetupWindow(this, name, caption, client, true);
    setModal(true);
}

void FixedDialog::setVisible(bool visible)
{
    if (visible)
        QDialog::setVisible(true);
    else
        HideAfterFrame(this, [this] { QDialog::setVisible(false); });
}

void FixedDialog::showEvent(QShowEvent *event)
{
    // A dialog restored from the task bar is not shown anew: it stays put
    // and keeps its focus.
    if (!event->spontaneous()) {
        CentreOnFirstShow(this, m_everyShow ? nullptr : &m_centredOnce);
        FormShow();
    }
    QDialog::showEvent(event);
    if (!m_passesOnLateKeys) {
        PassOnLateKeys(this);
        m_passesOnLateKeys = true;
    }
}

void FixedDialog::done(int result)
{
    // Found while the dialog is still on screen, and only where it has the
    // keys: a dialog closed from elsewhere leaves the focus where it is.
    QWidget *successor = isActiveWindow() ? Successor(this) : nullptr;
    QDialog::done(result);
    if (successor)
        HandKeyboardTo(successor);
}

void FixedDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace look
