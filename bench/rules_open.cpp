// The rules window's first open, from the player's F1 to its first frame
// painted, with the board on the screen and every window made as start-up
// makes them.  Two ways of putting in the page's two annotated pictures:
//
//   rules_open drawn     the program as it is: it draws them from its own
//                        windows when the page first shows them
//   rules_open decoded   the reference: the way the program used to show
//                        them, decoding each from a PNG file at the first
//                        show and copying the part its label shows.  The
//                        PNG files are the pictures drawn here, encoded as
//                        the committed ones were, before the measurement.
//
// Prints the wall time of the open and the pixels the two labels hold.
// Under callgrind, `--toggle-collect='*OpenRulesFirstTime*'` counts the
// open's instructions alone (bench/rules_open.sh does).  Run offscreen, at
// the scale of QT_SCALE_FACTOR.
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QStyle>

#include <cstdio>
#include <cstring>

#include "forms/annotated.h"
#include "forms/language.h"
#include "look/firstshow.h"
#include "tests/world.h"

namespace {

// Notes whether a window has painted.
class Painted : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

using world::Settle;

// What the program did before it drew the pictures: at the label's first
// show, the picture decoded from its PNG file (Qt's PNG reader, asked
// directly) and the part the label shows copied out of it.
void DecodeAtFirstShow(QLabel *label, const QByteArray &png, qreal ratio)
{
    new look::AtFirstShow(label, [label, png, ratio] {
        QBuffer file;
        file.setData(png);
        file.open(QIODevice::ReadOnly);
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        QPixmap picture = QPixmap::fromImageReader(&reader);
        picture.setDevicePixelRatio(ratio);
        const QSize size = (QSizeF(picture.size()) / ratio).toSize();
        const QRect frame(QPoint(0, 0), label->size());
        const QRect placed = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, frame);
        const QRect cut = placed.intersected(frame).translated(-placed.topLeft());
        QPixmap shown = picture.copy(QRectF(QPointF(cut.topLeft()) * ratio, QSizeF(cut.size()) * ratio).toRect());
        shown.setDevicePixelRatio(ratio);
        label->setPixmap(shown);
    });
}

// Makes the rules window put in its pictures the old way.
void UseDecodedPictures(TFormHelp *help)
{
    const qreal ratio = qApp->devicePixelRatio();
    const Annotated::Pictures drawn = Annotated::Draw(help, ratio);
    for (const char *name : {"ImageHelpMain", "ImageHelpPanel"}) {
        auto *label = help->findChild<QLabel *>(QString::fromLatin1(name));
        // The program's own first show of the label goes.
        for (QObject *child : label->children())
            if (dynamic_cast<look::AtFirstShow *>(child)) {
                label->removeEventFilter(child);
                delete child;
            }
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        (std::strcmp(name, "ImageHelpMain") == 0 ? drawn.main : drawn.panel).save(&out, "PNG");
        DecodeAtFirstShow(label, png, ratio);
    }
}

// The measured part: F1's handler, then the event loop until the window's
// first frame is painted.
Q_NEVER_INLINE void OpenRulesFirstTime(TFormMain *board, Painted *painted)
{
    board->MenuHelpClick();
    while (!painted->painted)
        QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(world::OnlyGraveNotes);
    QApplication app(argc, argv);
    const bool decoded = argc > 1 && std::strcmp(argv[1], "decoded") == 0;
    Language::Translators translators;
    Startup::SetUpApplication(translators);
    TFormMain *board = world::FreshWorld().board();
    board->show();
    Settle();
    TFormHelp *help = world::Help();
    if (decoded)
        UseDecodedPictures(help);
    Painted painted;
    help->installEventFilter(&painted);

    QElapsedTimer timer;
    timer.start();
    OpenRulesFirstTime(board, &painted);
    const qint64 ns = timer.nsecsElapsed();

    qint64 pixels = 0;
    for (const char *name : {"ImageHelpMain", "ImageHelpPanel"}) {
        const QPixmap shown = help->findChild<QLabel *>(QString::fromLatin1(name))->pixmap();
        pixels += qint64(shown.width()) * shown.height();
    }
    std::printf("open %.3f ms\npixels %lld\n", double(ns) / 1e6, pixels);
    world::EndWorld();
    return 0;
}
