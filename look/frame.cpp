#include "look/frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cstdint>

// The X11 part needs the xcb library, which the build finds where Qt runs on X11.
#if defined(VERDOLIN_XCB) && QT_CONFIG(xcb)
#define VERDOLIN_X11 1
#include <QDeadlineTimer>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "look/xcbreply.h"
#else
#define VERDOLIN_X11 0
#endif

namespace look {

namespace {

// The widest a frame may be on any side: what the window system reports
// beyond it (a window manager's answer of 0x7fffffff, or a frame wider
// than the largest screen) is no frame that a window could be placed by.
constexpr std::int64_t WidestFrame = 1 << 16;

// Margins from widths taken from outside, each checked on its own before
// any sum: null where a side is negative or wider than any frame.
QMargins Margins(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    for (const std::int64_t side : {left, top, right, bottom})
        if (side < 0 || side > WidestFrame)
            return QMargins();
    return QMargins(int(left), int(top), int(right), int(bottom));
}

// The margins the platform reports for a window: null while it knows none.
QMargins KnownMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return Margins(std::int64_t(client.left()) - frame.left(), std::int64_t(client.top()) - frame.top(),
                   std::int64_t(frame.right()) - client.right(), std::int64_t(frame.bottom()) - client.bottom());
}

// Whether `frame` is one a window could stand in on the screen: a frame
// wider or taller than the screen is a wrong report, not a frame, and the
// window is placed as with no frame at all.
bool FitsScreen(QMargins frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QSize room = screen->geometry().size();
    return frame.left() + frame.right() <= room.width() && frame.top() + frame.bottom() <= room.height();
}

#if VERDOLIN_X11

// How long a window manager that claims to answer frame requests may take
// before the program gives up on it; an answering one takes a few ms.
constexpr int AnswerTimeoutMs = 2000;
// Set once a window manager failed to answer, so that no window waits again.
bool managerSilent = false;

// The window manager's estimate of the frame of `window`, asked for before
// the window is mapped; nothing when no manager that answers is running.
std::optional<QMargins> AskWindowManager(xcb_connection_t *connection, xcb_window_t window)
{
    if (managerSilent)
        return std::nullopt;

    static constexpr std::array<const char *, 3> names{"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                                       "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, 3> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, 3> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto reply = OwnReply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        if (!reply)
            return std::nullopt;
        atoms[i] = reply->atom;
    }
    const auto [supported, request, extents] = atoms;

    auto geometry = OwnReply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;

    // Only a manager that lists the request answers it.
    auto list = OwnReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!list || list->format != 32)
        return std::nullopt;
    const auto *listed = static_cast<const xcb_atom_t *>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_atom_t));
    if (std::find(listed, listed + count, request) == listed + count)
        return std::nullopt;

    // A value left from an earlier mapping must not pass for the answer.
    xcb_delete_property(connection, window, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The manager answers by setting the property on the window: left,
    // right, top, bottom.
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    for (;;) {
        auto answer = OwnReply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (answer && answer->format == 32 && xcb_get_property_value_length(answer.get()) == 16) {
            const auto *side = static_cast<const std::uint32_t *>(xcb_get_property_value(answer.get()));
            // Read as the unsigned widths they are: a manager's absurd
            // answer (0x80000000) must not turn negative on the way.
            return Margins(side[0], side[2], side[1], side[3]);
        }
        if (deadline.hasExpired()) {
            managerSilent = true;
            return std::nullopt;
        }
        QThread::usleep(500);
    }
}

#endif

} // namespace

QMargins FrameMargins(QWidget *window)
{
    const QMargins known = KnownMargins(window);
    if (!known.isNull())
        return FitsScreen(known) ? known : QMargins();

#if VERDOLIN_X11
    // Only on an X server: other platforms (offscreen among them) may answer
    // for X11 without a connection to one.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            if (xcb_connection_t *connection = x11->connection(); connection && !xcb_connection_has_error(connection)) {
                if (const auto asked = AskWindowManager(connection, xcb_window_t(window->winId())))
                    return FitsScreen(*asked) ? *asked : QMargins();
            }
        }
    }
#endif

    // Failing that, the frame of another window of the program is the best guess.
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible()) {
            const QMargins margins = KnownMargins(other);
            if (!margins.isNull())
                return FitsScreen(margins) ? margins : QMargins();
        }
    }
    return known;
}

} // namespace look
