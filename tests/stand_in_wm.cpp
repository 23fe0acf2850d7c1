// A window manager that stands in for a careless or hostile one, for the
// tests of placement by the frame: it owns the screen as a window manager
// does, says it answers frame requests (_NET_REQUEST_FRAME_EXTENTS) and
// answers each with whatever frame the test asks for, absurd ones included
// (0x7fffffff, 0x80000000, wider than the screen).  It draws no frame of its
// own and moves no window: windows go where they ask to go, are mapped when
// they ask to be, and are told the same frame once mapped (_NET_FRAME_EXTENTS).
//
// The test names the frame in the property _VERDOLIN_FRAME_EXTENTS of the
// root window, four CARDINALs as _NET_FRAME_EXTENTS has them (left, right,
// top, bottom), and may change it at any time; without it the frame is 0.
// Runs until it is killed; exits 1 when another window manager owns the
// screen.
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    auto reply = Own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The frame the test asks for now.
std::array<std::uint32_t, 4> AskedFrame(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t asked)
{
    std::array<std::uint32_t, 4> frame{};
    auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, asked, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16)
        std::memcpy(frame.data(), xcb_get_property_value(reply.get()), sizeof frame);
    return frame;
}

void TellFrame(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents,
               const std::array<std::uint32_t, 4> &frame)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, extents, XCB_ATOM_CARDINAL, 32, 4, frame.data());
}

} // namespace

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "stand_in_wm: no X server\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t root = screen->root;

    // Owning the screen: only one client may redirect the root's children.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (auto error = Own(xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &events)))) {
        std::fprintf(stderr, "stand_in_wm: another window manager runs\n");
        return 1;
    }

    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t asked = Atom(connection, "_VERDOLIN_FRAME_EXTENTS");

    // What it supports, and the window that says a manager is running.
    const std::array<xcb_atom_t, 3> supported{request, extents, check};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                        std::uint32_t(supported.size()), supported.data());
    const xcb_window_t checkWindow = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, checkWindow, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, checkWindow, check, XCB_ATOM_WINDOW, 32, 1, &checkWindow);
    const char name[] = "stand_in_wm";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, checkWindow, Atom(connection, "_NET_WM_NAME"),
                        Atom(connection, "UTF8_STRING"), 8, std::uint32_t(std::strlen(name)), name);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, check, XCB_ATOM_WINDOW, 32, 1, &checkWindow);
    xcb_flush(connection);

    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (message->type == request)
                TellFrame(connection, message->window, extents, AskedFrame(connection, root, asked));
            break;
        }
        case XCB_MAP_REQUEST: {
            const auto *map = reinterpret_cast<xcb_map_request_event_t *>(event);
            TellFrame(connection, map->window, extents, AskedFrame(connection, root, asked));
            xcb_map_window(connection, map->window);
            break;
        }
        case XCB_CONFIGURE_REQUEST: {
            // Granted as asked, value by value in the order of their bits.
            const auto *configure = reinterpret_cast<xcb_configure_request_event_t *>(event);
            std::array<std::uint32_t, 7> values{};
            std::size_t count = 0;
            const std::uint16_t mask = configure->value_mask;
            if (mask & XCB_CONFIG_WINDOW_X)
                values[count++] = std::uint32_t(std::int32_t(configure->x));
            if (mask & XCB_CONFIG_WINDOW_Y)
                values[count++] = std::uint32_t(std::int32_t(configure->y));
            if (mask & XCB_CONFIG_WINDOW_WIDTH)
                values[count++] = configure->width;
            if (mask & XCB_CONFIG_WINDOW_HEIGHT)
                values[count++] = configure->height;
            if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
                values[count++] = configure->border_width;
            if (mask & XCB_CONFIG_WINDOW_SIBLING)
                values[count++] = configure->sibling;
            if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
                values[count++] = configure->stack_mode;
            xcb_configure_window(connection, configure->window, mask, values.data());
            break;
        }
        default:
            break;
        }
        std::free(event);
        xcb_flush(connection);
    }
    xcb_disconnect(connection);
    return 0;
}
