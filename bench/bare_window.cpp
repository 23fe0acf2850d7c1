// The yardstick for the program's start-up: the least a Qt program of the
// same kind must do before its first dialog is on the screen.  It makes a
// main window as the game's is made (a fixed 350 x 271 client area under a
// menu bar of three menus, holding 4 frames, 12 labels with short texts and
// 12 buttons), leaves it hidden, and then shows a modal dialog with a label,
// a line edit and a button; it ends as soon as that dialog's first frame is
// painted, reporting as startup_run does.  Only Qt's defaults: no fonts,
// colours or pictures of its own.
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include "bench/welcome_probe.h"

int main(int argc, char **argv)
{
    const long long mainNs = bench::MonotonicNs();
    QApplication app(argc, argv);

    QMainWindow window;
    for (const char *title : {"&Game", "&Panel", "&Help"}) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
    }
    auto *client = new QWidget;
    client->setFixedSize(350, 271);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < 4; ++i) {
        auto *frame = new QFrame(client);
        frame->setFrameShape(QFrame::Box);
        frame->setGeometry(8 + 86 * i, 8, 80, 40);
    }
    for (int i = 0; i < 12; ++i) {
        auto *label = new QLabel(QStringLiteral("Label %1").arg(i + 1), client);
        label->setGeometry(8 + 86 * (i % 4), 56 + 20 * (i / 4), 80, 16);
    }
    for (int i = 0; i < 12; ++i) {
        auto *button = new QPushButton(QString::number(i), client);
        button->setGeometry(8 + 86 * (i % 4), 128 + 30 * (i / 4), 80, 25);
    }

    QDialog dialog;
    dialog.setFixedSize(231, 105);
    auto *prompt = new QLabel(QStringLiteral("Your name"), &dialog);
    prompt->setGeometry(56, 12, 119, 16);
    auto *edit = new QLineEdit(QStringLiteral("Player"), &dialog);
    edit->setGeometry(56, 32, 121, 24);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(80, 70, 75, 25);

    auto controls = [&] {
        return int(window.findChildren<QWidget *>().size() + dialog.findChildren<QWidget *>().size());
    };
    bench::WelcomeProbe probe(
        mainNs, [&dialog] { return &dialog; }, controls);
    app.installEventFilter(&probe);
    return dialog.exec();
}
