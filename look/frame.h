// The frame a window manager puts around a top-level window (borders and
// title bar), known before the window first appears, so that a window can
// be placed by its outer size at its first show.
#pragma once

#include <QMargins>

class QWidget;

namespace look {

// The frame's widths on each side of the client area: left, top (title bar
// included), right, bottom.  What the platform knows of the window itself
// comes first; a window never shown on an X11 desktop asks the window
// manager (_NET_REQUEST_FRAME_EXTENTS); failing that, the frame of another
// visible window of the program stands in; else no frame.  A frame that
// no screen could hold (a side negative or wider than any frame, or the
// sides together wider or taller than the screen) is no frame: the window
// is then placed as with no window manager.
QMargins FrameMargins(QWidget *window);

} // namespace look
