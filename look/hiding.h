// Hiding a window without tripping Qt 6.4's Wayland client.
#pragma once

#include <functional>

class QWidget;

namespace look {

// Hides `window` by calling `hide` (its class's own setVisible(false)).
//
// Qt 6.4's Wayland client (libQt6WaylandClient 6.4) tears a window's
// surface down as the window hides (QWaylandWindow::reset) and there
// destroys the callback it asked the compositor for with the window's last
// frame, on the GUI thread and without a lock; the client's event thread
// destroys the same callback, unlocked too, as the compositor reports that
// frame shown.  When the two meet, the callback is destroyed twice and
// libwayland-client aborts the program (wl_proxy_unref: "proxy->refcount >
// 0"), on either thread.  Which window hides does not matter, only that its
// frame was still on its way: the panel that F2 closes, a dialog answered at
// once, the board at the end.
//
// So on Wayland a shown window hides only once no frame of it is on its
// way: it asks for its next frame (QWindow::requestUpdate), which Qt hands
// over (QEvent::UpdateRequest) only after the callback of the last one has
// come and gone, and hides right there, before it draws again.  Until then
// (one frame of the compositor's, at most a quarter of a second if none
// comes) the event loop runs everything but the player's input.
// Qt 6.8 and later lock both sides, and there, elsewhere than on Wayland,
// or for a window not on screen, it hides at once.
void HideAfterFrame(QWidget *window, const std::function<void()> &hide);

} // namespace look
