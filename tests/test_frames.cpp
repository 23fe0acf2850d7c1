// Placement under a window manager that answers frame requests with any
// frame at all: an ordinary frame places a window by its outer size, and a
// frame that no screen could hold (0x7fffffff or 0x80000000 on a side, a
// side wider than any frame, sides together wider than the screen) is taken
// for no frame: the window stands where it would with no window manager,
// centred on the screen, never off it, and nothing overflows on the way.
// Run by x11_session.sh with tests/stand_in_wm.cpp as the window manager
// (VERDOLIN_WM), which answers with the frame each row names.
#include <QtTest>

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

#include "look/window.h"
#include "look/xcbreply.h"
#include "tests/harness.h"

namespace {

using look::OwnReply;

constexpr int Patience = 20000;

// The frame sides as _NET_FRAME_EXTENTS orders them.
struct Extents {
    std::uint32_t left, right, top, bottom;
};

// The test's own connection to the X server, as an outside program has.
class Server
{
public:
    Server() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_screen = QSize(screen->width_in_pixels, screen->height_in_pixels);
    }
    ~Server() { xcb_disconnect(m_connection); }

    bool connected() const { return m_root != XCB_WINDOW_NONE; }
    QSize screen() const { return m_screen; }

    bool managerRunning()
    {
        auto reply = OwnReply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, m_root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        return reply && xcb_get_property_value_length(reply.get()) == 4;
    }

    // The frame the stand-in window manager answers with from now on.
    void answerWith(Extents frame)
    {
        const std::array<std::uint32_t, 4> sides{frame.left, frame.right, frame.top, frame.bottom};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom("_VERDOLIN_FRAME_EXTENTS"),
                            XCB_ATOM_CARDINAL, 32, 4, sides.data());
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    // Where the X server has the window, its client area's top left on the screen.
    QPoint position(xcb_window_t window)
    {
        auto reply = OwnReply(xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
        return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        auto reply = OwnReply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(qstrlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    QSize m_screen;
};

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answeredFrame_data();
    void answeredFrame();

private:
    std::unique_ptr<Server> m_server;
};

void TestFrames::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"),
             "needs an X server with the stand-in window manager: run it through x11_session.sh");
    m_server = std::make_unique<Server>();
    QVERIFY(m_server->connected());
    QVERIFY2(m_server->managerRunning(), "no window manager runs on the display");
    harness::CreateProgramWindows();
}

void TestFrames::init()
{
    harness::FreshWorld();
}

void TestFrames::cleanup()
{
    harness::HideAll();
    m_server->answerWith({0, 0, 0, 0});
}

// clang-format off
void TestFrames::answeredFrame_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<uint>("left");
    QTest::addColumn<uint>("right");
    QTest::addColumn<uint>("top");
    QTest::addColumn<uint>("bottom");
    QTest::addColumn<bool>("framed");   // placed by that frame, else as with no window manager

    struct Row {
        const char *name;
        Extents frame;
        bool framed;
    };
    const Row rows[] = {
        {"an ordinary frame", {4, 4, 22, 4}, true},
        {"no frame", {0, 0, 0, 0}, true},
        {"0x7fffffff on every side", {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff}, false},
        {"0x80000000 on every side", {0x80000000, 0x80000000, 0x80000000, 0x80000000}, false},
        {"0x80000000 on the left only", {0x80000000, 4, 22, 4}, false},
        {"0xffffffff, a negative side", {4, 4, 0xffffffff, 4}, false},
        {"a title bar 100 000 high", {4, 4, 100000, 4}, false},
        {"sides wider together than the screen", {600, 600, 22, 4}, false},
        {"a frame as wide as the screen leaves", {300, 300, 22, 4}, true},
    };
    for (const char *window : {"FormMain", "FormAbout", "FormWelcome"})
        for (const Row &row : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(window), QLatin1String(row.name))))
                << QString::fromLatin1(window) << uint(row.frame.left) << uint(row.frame.right)
                << uint(row.frame.top) << uint(row.frame.bottom) << row.framed;
}
// clang-format on

// The window appears where the frame puts it, both when it is first shown
// (the frame asked for) and when it is shown again (the frame the window
// manager gave it), whole on the screen.
void TestFrames::answeredFrame()
{
    QFETCH(QString, window);
    QFETCH(uint, left);
    QFETCH(uint, right);
    QFETCH(uint, top);
    QFETCH(uint, bottom);
    QFETCH(bool, framed);

    m_server->answerWith({left, right, top, bottom});
    QWidget *shown = harness::Window(window);
    QVERIFY(shown);
    const QMargins frame = framed ? QMargins(int(left), int(top), int(right), int(bottom)) : QMargins();
    const QRect screen(QPoint(0, 0), m_server->screen());
    for (int show = 1; show <= 2; ++show) {
        look::ForgetFirstShows();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // The main window has its size once its menu bar is laid out.
        const QPoint expected =
            look::CentredPosition(shown->size().grownBy(frame), m_server->screen()) + QPoint(frame.left(), frame.top());
        const auto client = xcb_window_t(shown->winId());
        AWAIT_COMPARE(m_server->position(client), expected, Patience);
        QVERIFY2(screen.contains(QRect(m_server->position(client), shown->size())),
                 qPrintable(QStringLiteral("show %1 at %2, %3")
                                .arg(show)
                                .arg(m_server->position(client).x())
                                .arg(m_server->position(client).y())));
        shown->hide();
        QTest::qWait(10);
    }
}

QTEST_MAIN(TestFrames)
#include "test_frames.moc"
