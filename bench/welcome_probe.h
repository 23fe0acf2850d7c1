// What the two start-up programs share: a watcher on the whole application
// that notes when a chosen window receives its show event and when it has
// been painted for the first time, prints both moments and ends the process.
//
// The moments, and the moment main() began, are CLOCK_MONOTONIC readings in
// nanoseconds.  That clock is the same for every process of the machine, so
// the launcher that read it just before starting this process subtracts its
// own reading and gets the time since the process began, exec and dynamic
// loading included.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

namespace bench {

inline long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

class WelcomeProbe : public QObject
{
public:
    // `mainNs` is when main() began; `window` names the window to wait for
    // once it exists; `controls` counts the controls to report, read at the
    // show event; `more`, if given, prints further lines of its own once the
    // window has been painted.
    WelcomeProbe(long long mainNs, std::function<QWidget *()> window, std::function<int()> controls,
                 std::function<void()> more = {})
        : m_mainNs(mainNs), m_window(std::move(window)), m_controls(std::move(controls)), m_more(std::move(more))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a show and an expose matter: the window is looked for then.
        if (event->type() != QEvent::Show && event->type() != QEvent::Expose)
            return false;
        QWidget *window = m_window();
        if (!window)
            return false;
        if (watched == window && event->type() == QEvent::Show && m_shownNs == 0) {
            m_shownNs = MonotonicNs();
            m_controlCount = m_controls();
            return false;
        }
        // The first expose paints the window and all its controls into the
        // backing store while it is handled: hand it on from here, with the
        // watcher out of the way, and note the moment it comes back.
        if (m_shownNs != 0 && event->type() == QEvent::Expose && watched == window->windowHandle()
            && window->windowHandle()->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QCoreApplication::sendEvent(watched, event);
            const long long paintedNs = MonotonicNs();
            std::printf("main_ns %lld\nshown_ns %lld\npainted_ns %lld\ncontrols %d\n", m_mainNs, m_shownNs, paintedNs,
                        m_controlCount);
            if (m_more)
                m_more();
            std::fflush(stdout);
            // Nothing after this moment is measured: no tear-down.
            _exit(0);
        }
        return false;
    }

private:
    long long m_mainNs;
    std::function<QWidget *()> m_window;
    std::function<int()> m_controls;
    std::function<void()> m_more;
    long long m_shownNs = 0;
    int m_controlCount = 0;
};

} // namespace bench
