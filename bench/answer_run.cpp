// How long the board takes to answer the OK button: a game is started, the
// answer "0 bulls, 0 cows" (which always leaves candidates, so no dialog
// comes up) is keyed, and the time from a click on OK (BitBtnOK) until the
// board has been painted again is measured, in a new game every time.  Two
// ways of painting: as the event loop does it (the pending updates of the
// changed controls, one processEvents) and a full repaint of the window.
// Prints medians only; it never fails.  Run offscreen.
#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "forms/language.h"
#include "tests/world.h"

namespace {

// The board, as start-up makes it, and the two of its buttons the
// measurement presses, found by their object names before any timing.
using world::Board;
QPushButton *Zero = nullptr; // Button0
QPushButton *Ok = nullptr;   // BitBtnOK

// The button of the board with the object name `name`; a name the board
// does not hold stops the bench at once.
QPushButton *FindButton(const char *name)
{
    auto *found = Board()->findChild<QPushButton *>(QString::fromLatin1(name));
    if (!found)
        qFatal("answer_run: %s holds no QPushButton named %s", qPrintable(Board()->objectName()), name);
    return found;
}

constexpr int Repetitions = 300;
constexpr int WarmUp = 20;

// Counts the paint events that controls receive.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

using world::Settle;

// A new game with the answer keyed, everything painted, OK enabled.
bool ReadyAnswer()
{
    Board()->MenuNewClick();
    Zero->click();
    Zero->click();
    Settle();
    return Ok->isEnabled();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
    double medianUs = 0;
    double paintsPerClick = 0;
    bool ok = true;
};

template <typename Paint>
Figures Measure(PaintCounter &counter, Paint paint)
{
    std::vector<double> times;
    long paints = 0;
    for (int i = 0; i < WarmUp + Repetitions; ++i) {
        if (!ReadyAnswer())
            return {0, 0, false};
        counter.count = 0;
        const auto start = std::chrono::steady_clock::now();
        Ok->click();
        paint();
        const auto end = std::chrono::steady_clock::now();
        if (i >= WarmUp) {
            times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            paints += counter.count;
        }
    }
    return {Median(times), double(paints) / Repetitions, true};
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(world::OnlyGraveNotes);
    QApplication app(argc, argv);
    Language::Translators translators;
    Startup::SetUpApplication(translators);
    // Every window made, as start-up has them before the board shows.
    world::FreshWorld("Хочу Чаю");
    Zero = FindButton("Button0");
    Ok = FindButton("BitBtnOK");
    Board()->show();
    Settle();

    PaintCounter counter;
    app.installEventFilter(&counter);

    const Figures loop = Measure(counter, [] { QApplication::processEvents(); });
    const Figures full = Measure(counter, [] { Board()->repaint(); });
    if (!loop.ok || !full.ok) {
        std::printf("OK to board: the keyed answer did not enable OK; no figures\n");
        world::EndWorld();
        return 0;
    }
    std::printf("OK to board repainted (answer 00, medians of %d games)\n", Repetitions);
    std::printf("  event loop       %8.1f us  (%.1f controls painted)\n", loop.medianUs, loop.paintsPerClick);
    std::printf("  full repaint     %8.1f us  (%.1f controls painted)\n", full.medianUs, full.paintsPerClick);
    world::EndWorld();
    return 0;
}
