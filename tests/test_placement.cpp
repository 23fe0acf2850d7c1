// Placement of the windows on a real X server with a window manager, which
// frames each window with borders and a title bar: at its first show every
// window stands centred by its outer frame, and it appears there at once,
// without moving after it became visible.  Run by x11_session.sh, which
// starts a private X server and a window manager for it.
#include <QtTest>

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <memory>

#include "forms/main.h"
#include "forms/startup.h"
#include "forms/welcome.h"
#include "look/xcbreply.h"
#include "tests/harness.h"

namespace {

using look::OwnReply;

// How long the window manager may take to frame, move or map a window on a
// busy machine; it usually takes a few milliseconds.
constexpr int Patience = 20000;

// What the test sees of the X server, through a connection of its own, as
// an outside program such as xwininfo would.
class Observer
{
public:
    Observer() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_screen = QSize(screen->width_in_pixels, screen->height_in_pixels);
        // Every window created, moved or mapped at the top level, frames included.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~Observer() { xcb_disconnect(m_connection); }

    bool connected() const { return m_root != XCB_WINDOW_NONE; }

    // Where a frame of size `outer` stands centred on the screen: half the
    // screen less half the frame, each half rounded down.
    QPoint centred(QSize outer) const
    {
        return QPoint(m_screen.width() / 2 - outer.width() / 2, m_screen.height() / 2 - outer.height() / 2);
    }

    bool managerRunning()
    {
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        auto reply = OwnReply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
        return reply && xcb_get_property_value_length(reply.get()) == 4;
    }

    // The top-level window that holds `client`: the window manager's frame,
    // or the client itself while it is not framed.
    xcb_window_t frame(xcb_window_t client)
    {
        xcb_window_t window = client;
        for (;;) {
            auto tree = OwnReply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
            if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
                return window;
            window = tree->parent;
        }
    }

    // Position and size of a top-level window on the screen.
    QRect geometry(xcb_window_t window)
    {
        auto geometry = OwnReply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        if (!geometry)
            return QRect();
        return QRect(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                     geometry->height + 2 * geometry->border_width);
    }

    // Moves the frame of `client` to `position` as a pager would, through
    // the window manager (_NET_MOVERESIZE_WINDOW, by the frame's top left).
    void moveFrame(xcb_window_t client, QPoint position)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = client;
        message.type = atom("_NET_MOVERESIZE_WINDOW");
        // North-west gravity, x and y given, asked for by a pager.
        message.data.data32[0] = XCB_GRAVITY_NORTH_WEST | 1U << 8 | 1U << 9 | 2U << 12;
        message.data.data32[1] = std::uint32_t(position.x());
        message.data.data32[2] = std::uint32_t(position.y());
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
    }

    // The window that `client` says it belongs to (WM_TRANSIENT_FOR), or none.
    xcb_window_t transientFor(xcb_window_t client)
    {
        auto reply = OwnReply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, client, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return XCB_WINDOW_NONE;
        return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    }

    // Whether the window manager keeps `client` above other windows.
    bool keptAbove(xcb_window_t client)
    {
        const xcb_atom_t above = atom("_NET_WM_STATE_ABOVE");
        auto reply = OwnReply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, client, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32),
            nullptr));
        if (!reply)
            return false;
        const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        return std::find(states, states + count, above) != states + count;
    }

    // The sizes of the pictures in the icon that `client` hands the window
    // manager (_NET_WM_ICON: width, height and pixels, one after the other).
    QList<QSize> iconSizes(xcb_window_t client)
    {
        auto reply = OwnReply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, client, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 1 << 20), nullptr));
        QList<QSize> sizes;
        if (!reply || reply->format != 32)
            return sizes;
        const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        for (int at = 0; at + 2 <= count;) {
            const QSize size((int(data[at])), int(data[at + 1]));
            sizes << size;
            at += 2 + size.width() * size.height();
        }
        return sizes;
    }

    // Forgets what happened so far.
    void forget()
    {
        m_moves.clear();
        collect();
        m_moves.clear();
    }

    // The positions `frame` took from the moment it was mapped on, in order,
    // the position it was mapped at first.
    QList<QPoint> positionsWhileVisible(xcb_window_t frame)
    {
        collect();
        QList<QPoint> seen;
        QPoint last;
        bool known = false, mapped = false;
        for (const Move &move : std::as_const(m_moves)) {
            if (move.window != frame)
                continue;
            if (move.mapped && !mapped) {
                mapped = true;
                if (known)
                    seen << last;
            } else if (!move.mapped) {
                last = move.position;
                known = true;
                if (mapped)
                    seen << last;
            }
        }
        return seen;
    }

private:
    struct Move {
        xcb_window_t window;
        bool mapped; // a map, else a creation or a change of position
        QPoint position;
    };

    xcb_atom_t atom(const char *name)
    {
        auto reply = OwnReply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(qstrlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    void collect()
    {
        // A round trip: every event the server sent before it has arrived.
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                m_moves.append({created->window, false, QPoint(created->x, created->y)});
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto *configured = reinterpret_cast<xcb_configure_notify_event_t *>(event);
                m_moves.append({configured->window, false, QPoint(configured->x, configured->y)});
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
                m_moves.append({mapped->window, true, QPoint()});
                break;
            }
            default:
                break;
            }
            free(event);
        }
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    QSize m_screen;
    QList<Move> m_moves;
};

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstShow_data();
    void firstShow();
    void laterShow_data();
    void laterShow();
    void overTheBoard_data();
    void overTheBoard();
    void windowIcon();

private:
    std::unique_ptr<Observer> m_observer;
};

void TestPlacement::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"),
             "needs an X server with a window manager: run it through x11_session.sh");
    m_observer = std::make_unique<Observer>();
    QVERIFY(m_observer->connected());
    QVERIFY2(m_observer->managerRunning(), "no window manager runs on the display");
    harness::CreateProgramWindows();
}

// Every test starts from a fresh world, whose windows were never shown.
void TestPlacement::init()
{
    harness::FreshWorld();
}

void TestPlacement::cleanup()
{
    harness::HideAll();
}

// clang-format off
void TestPlacement::firstShow_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"FormWelcome", "FormMain", "FormYourNumber", "FormYourError", "FormWin",
                             "FormCompromis", "FormOver", "FormHelp", "FormExample", "FormAbout", "FormPanel"})
        QTest::newRow(name) << QString::fromLatin1(name);
}
// clang-format on

// Centred by the frame's outer size, title bar included.
void TestPlacement::firstShow()
{
    QFETCH(QString, name);
    QWidget *window = harness::Window(name);
    QVERIFY(window);

    m_observer->forget();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto client = xcb_window_t(window->winId());
    // The window manager frames the window when it maps it.
    AWAIT(m_observer->frame(client) != client, Patience);
    const xcb_window_t frame = m_observer->frame(client);
    const QSize outer = m_observer->geometry(frame).size();
    QVERIFY2(outer.height() > window->height(), "the window has no title bar");
    const QPoint centred = m_observer->centred(outer);

    AWAIT_COMPARE(m_observer->geometry(frame).topLeft(), centred, Patience);
    qInfo("%s: frame %dx%d at %d,%d", qPrintable(name), outer.width(), outer.height(), centred.x(), centred.y());
    // From the moment it is mapped the frame stands where it ends up.
    const QList<QPoint> positions = m_observer->positionsWhileVisible(frame);
    QVERIFY(!positions.isEmpty());
    for (const QPoint &position : positions)
        QCOMPARE(position, centred);
}

void TestPlacement::laterShow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("everyShow");

    QTest::newRow("FormMain, centred at every show") << QStringLiteral("FormMain") << true;
    QTest::newRow("FormWelcome, centred at every show") << QStringLiteral("FormWelcome") << true;
    QTest::newRow("FormAbout, kept where it was moved") << QStringLiteral("FormAbout") << false;
    QTest::newRow("FormPanel, kept where it was moved") << QStringLiteral("FormPanel") << false;
}

// After the first show the first-show windows keep their place, wherever
// the player dragged them; the others are centred again.
void TestPlacement::laterShow()
{
    QFETCH(QString, name);
    QFETCH(bool, everyShow);
    QWidget *window = harness::Window(name);
    QVERIFY(window);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto client = xcb_window_t(window->winId());
    AWAIT(m_observer->frame(client) != client, Patience);
    // Every window stands centred at its first show.
    const QPoint centred = m_observer->centred(m_observer->geometry(m_observer->frame(client)).size());
    AWAIT_COMPARE(m_observer->geometry(m_observer->frame(client)).topLeft(), centred, Patience);

    // Qt moves a window by its frame once it has learnt the frame's size.
    AWAIT(window->frameGeometry() != window->geometry(), Patience);
    const QPoint dragged = centred + QPoint(-57, 41);
    window->move(dragged);
    AWAIT_COMPARE(m_observer->geometry(m_observer->frame(client)).topLeft(), dragged, Patience);
    window->hide();
    // The window manager lets go of the hidden window and drops its frame.
    AWAIT(m_observer->frame(client) == client, Patience);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    AWAIT(m_observer->frame(client) != client, Patience);
    AWAIT_COMPARE(m_observer->geometry(m_observer->frame(client)).topLeft(), everyShow ? centred : dragged, Patience);
}

void TestPlacement::overTheBoard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dialog");

    for (const char *name : {"FormYourNumber", "FormOver", "FormAbout"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    QTest::newRow("FormPanel, above all windows of its own") << QStringLiteral("FormPanel") << false;
}

// Shown while the board is on the screen, a dialog tells the window manager
// that it belongs to the program's windows (its window group, not the board
// alone, which a window manager could attach it to), and stands where the
// program put it at its first show: centred on the screen, not on the board.
// The panel keeps itself above every window instead.
void TestPlacement::overTheBoard()
{
    QFETCH(QString, name);
    QFETCH(bool, dialog);
    QWidget *window = harness::Window(name);
    QVERIFY(window);

    // The board, never shown yet, is no window the window manager holds.
    const auto board = xcb_window_t(harness::Board()->winId());
    AWAIT(m_observer->frame(board) == board, Patience);
    harness::Board()->show();
    QVERIFY(QTest::qWaitForWindowExposed(harness::Board()));
    AWAIT(m_observer->frame(board) != board, Patience);
    // Dragged off the centre, so that a dialog centred on the board would show.
    m_observer->moveFrame(board, QPoint(40, 30));
    AWAIT(m_observer->geometry(m_observer->frame(board)).topLeft() == QPoint(40, 30), Patience);

    // The window's first show, in this fresh world.
    m_observer->forget();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto client = xcb_window_t(window->winId());
    AWAIT(m_observer->frame(client) != client, Patience);
    const xcb_window_t owner = m_observer->transientFor(client);
    QVERIFY(owner != board);
    QCOMPARE(owner != XCB_WINDOW_NONE, dialog);
    QCOMPARE(m_observer->keptAbove(client), !dialog);

    const xcb_window_t frame = m_observer->frame(client);
    const QPoint centred = m_observer->centred(m_observer->geometry(frame).size());
    AWAIT_COMPARE(m_observer->geometry(frame).topLeft(), centred, Patience);
    for (const QPoint &position : m_observer->positionsWhileVisible(frame))
        QCOMPARE(position, centred);
}

// The window manager gets the icon's pictures that title bars, task bars
// and window switchers draw, up to 64 x 64.
void TestPlacement::windowIcon()
{
    harness::Welcome()->show();
    QVERIFY(QTest::qWaitForWindowExposed(harness::Welcome()));
    QCOMPARE(m_observer->iconSizes(xcb_window_t(harness::Welcome()->winId())),
             (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
}

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
