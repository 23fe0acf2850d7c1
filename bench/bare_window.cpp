// The yardstick for the program's start-up: a bare Qt program that shows one
// window of the welcome dialog's size holding a given number of plain
// controls (half labels, half buttons), and ends as soon as that window is
// on the screen, reporting as startup_run does.
//
//   bare_window CONTROLS
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstdlib>

#include "bench/welcome_probe.h"

int main(int argc, char **argv)
{
    const long long mainNs = bench::MonotonicNs();
    const int controls = argc > 1 ? std::atoi(argv[1]) : 0;
    QApplication app(argc, argv);

    QWidget window;
    window.setFixedSize(231, 105);
    for (int i = 0; i < controls; ++i) {
        const QRect place(4 + 22 * (i % 10), 4 + 10 * (i / 10 % 9), 20, 9);
        QWidget *control = (i % 2) ? static_cast<QWidget *>(new QPushButton(QStringLiteral("OK"), &window))
                                   : new QLabel(QStringLiteral("Label"), &window);
        control->setGeometry(place);
    }

    bench::WelcomeProbe probe(mainNs, [&window] { return &window; },
                              [&window] { return int(window.findChildren<QWidget *>().size()); });
    app.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
