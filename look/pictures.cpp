#include "look/pictures.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QVersionNumber>

#include <algorithm>
#include <vector>

#include "look/firstshow.h"

namespace look {

namespace {

QStringList picturesRead;

const QString PictureFolder = QStringLiteral(":/pictures/");

// A reader of one of the program's pictures, all of them PNG files: it
// goes straight to Qt's own PNG reader, without first loading Qt's image
// format plugins to ask each of them whether it knows the file.
class PictureReader : public QImageReader
{
public:
    explicit PictureReader(const QString &path) : QImageReader(path, "png") { setAutoDetectImageFormat(false); }
};

// Every picture file is decoded here, and noted.
QImage ReadImage(const QString &path)
{
    picturesRead << path.mid(PictureFolder.size());
    return PictureReader(path).read();
}

QPixmap ReadPixmap(const QString &path)
{
    picturesRead << path.mid(PictureFolder.size());
    PictureReader reader(path);
    return QPixmap::fromImageReader(&reader);
}

// The file of a picture for this screen, and the pixel ratio it is drawn
// at: on a high-density screen the picture drawn at twice the size, where
// there is one, keeps it sharp.
QString PicturePath(const QString &name, qreal *ratio)
{
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        const QString sharp = PictureFolder + name + QStringLiteral("@2x.png");
        if (QFile::exists(sharp)) {
            *ratio = 2.0;
            return sharp;
        }
    }
    *ratio = 1.0;
    return PictureFolder + name + QStringLiteral(".png");
}

// Qt 6.8 changed how an icon asks its engine for a pixmap: scaledPixmap()
// gets the size in device-independent pixels together with the scale,
// where earlier releases hand it the size in device pixels; and its own
// file icons then prefer an image drawn for at least the scale asked for to
// one that would have to be scaled up.  The icon engine below follows the
// Qt it runs on, whichever it was built with.
bool QtAsksIconsInIndependentPixels()
{
    static const bool independent = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return independent;
}

// An icon whose images are files, or halves of a file, read the first time
// an image of theirs is asked for.  It chooses among its images as Qt's own
// file icons do: for a mode, the image drawn for the pixel ratio that suits
// the one asked for best, then the smallest at least as large as the size
// asked for (else the largest), scaled down to fit; a mode without images
// of its own borrows them from another and has the style make them look
// the part.
class PictureIconEngine : public QIconEngine
{
public:
    struct Image {
        QString path;
        QRect part; // the part of the file, in pixels; all of it if empty
        QSize size; // in pixels
        qreal ratio = 1.0;
        QIcon::Mode mode = QIcon::Normal;
        QPixmap pixmap; // once read
    };

    void add(const QString &path, QRect part, QSize size, qreal ratio, QIcon::Mode mode)
    {
        m_images.push_back({path, part, size, ratio, mode, QPixmap()});
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override { return pixels(size, mode, 1.0); }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        return pixels(QtAsksIconsInIndependentPixels() ? size * scale : size, mode, scale);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // In device-independent pixels: the images drawn for ratio 1 decide.
        const Image *image = bestImage(size, 1.0, mode);
        if (!image)
            return QSize();
        QSize actual = image->size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixels(rect.size() * ratio, mode, ratio));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Image &image : m_images)
            if (image.mode == mode)
                sizes << image.size;
        return sizes;
    }

    bool isNull() override { return m_images.empty(); }

    QIconEngine *clone() const override { return new PictureIconEngine(*this); }

private:
    // The image for `size` device pixels at `scale`, fitted into them.
    QPixmap pixels(QSize size, QIcon::Mode mode, qreal scale)
    {
        Image *image = bestImage(size, scale, mode);
        if (!image)
            return QPixmap();
        QPixmap pixmap = load(*image);
        QSize fitted = pixmap.size();
        if (!fitted.isNull() && (fitted.width() > size.width() || fitted.height() > size.height()))
            fitted.scale(size, Qt::KeepAspectRatio);
        if (pixmap.size() != fitted)
            pixmap = scaledOnce(*image, pixmap, fitted);
        if (image->mode != mode && mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull())
                pixmap = generated;
        }
        return pixmap;
    }

    // The better of two images for `size` pixels at `scale`; on a tie the
    // first.
    static Image *better(QSize size, qreal scale, Image *first, Image *second)
    {
        if (first->ratio != second->ratio) {
            const qreal firstOff = first->ratio - scale;
            const qreal secondOff = second->ratio - scale;
            if (QtAsksIconsInIndependentPixels() && (firstOff < 0) != (secondOff < 0))
                return firstOff < 0 ? second : first;
            return qAbs(firstOff) < qAbs(secondOff) ? first : second;
        }
        const qint64 wanted = qint64(size.width()) * size.height();
        const qint64 a = qint64(first->size.width()) * first->size.height();
        const qint64 b = qint64(second->size.width()) * second->size.height();
        const qint64 chosen = std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b);
        return chosen == a ? first : second;
    }

    // The image for `mode`, or for the mode that stands in for it.
    Image *bestImage(QSize size, qreal scale, QIcon::Mode mode)
    {
        std::vector<QIcon::Mode> tries{mode};
        if (mode == QIcon::Disabled || mode == QIcon::Selected)
            tries.insert(tries.end(),
                         {QIcon::Normal, QIcon::Active, mode == QIcon::Disabled ? QIcon::Selected : QIcon::Disabled});
        else
            tries.insert(tries.end(),
                         {mode == QIcon::Normal ? QIcon::Active : QIcon::Normal, QIcon::Disabled, QIcon::Selected});
        for (QIcon::Mode candidate : tries) {
            Image *best = nullptr;
            for (Image &image : m_images)
                if (image.mode == candidate)
                    best = best ? better(size, scale, &image, best) : &image;
            if (best)
                return best;
        }
        return nullptr;
    }

    // `pixmap`, the pixels of `image`, scaled down to `fitted`: scaled once
    // for each size, as the window system asks for the same sizes again.
    QPixmap scaledOnce(const Image &image, const QPixmap &pixmap, QSize fitted)
    {
        const auto index = std::size_t(&image - m_images.data());
        for (const Scaled &done : m_scaled)
            if (done.image == index && done.pixmap.size() == fitted)
                return done.pixmap;
        const QPixmap scaled = pixmap.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (m_scaled.size() >= 16)
            m_scaled.erase(m_scaled.begin());
        m_scaled.push_back({index, scaled});
        return scaled;
    }

    // Reads the file of `image` once for every image cut from it.
    QPixmap load(Image &image)
    {
        if (image.pixmap.isNull()) {
            if (image.part.isEmpty()) {
                image.pixmap = ReadPixmap(image.path);
                image.pixmap.setDevicePixelRatio(image.ratio);
            } else {
                const QImage file = ReadImage(image.path);
                for (Image &cut : m_images) {
                    if (cut.path != image.path || !cut.pixmap.isNull())
                        continue;
                    cut.pixmap = QPixmap::fromImage(file.copy(cut.part));
                    cut.pixmap.setDevicePixelRatio(cut.ratio);
                }
            }
        }
        return image.pixmap;
    }

    std::vector<Image> m_images;
    struct Scaled {
        std::size_t image; // its index in m_images
        QPixmap pixmap;
    };
    std::vector<Scaled> m_scaled; // the latest sizes scaled to
};

// What a label holds until its picture is put in: a picture of the same
// size whose pixels are never drawn.
QPixmap Blank(QSize pixels, qreal ratio)
{
    QPixmap blank(pixels);
    blank.setDevicePixelRatio(ratio);
    return blank;
}

// The part of a picture of `pixels` drawn at `ratio` that `label` shows, in
// the picture's pixels: all of it where it fits the label, and where it is
// larger, the part the label's alignment places in its frame (a centred
// picture is cut evenly on both sides).  A label is handed only that part:
// QLabel places a larger picture by its alignment in window pixels but cuts
// it in the picture's own, which on a dense screen shows another part of it
// than on a plain one.
QRect Shown(const QLabel *label, QSize pixels, qreal ratio)
{
    const QSize size = (QSizeF(pixels) / ratio).toSize();
    const QRect frame(QPoint(0, 0), label->size());
    const QRect placed = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, frame);
    const QRect cut = placed.intersected(frame).translated(-placed.topLeft());
    // In the picture's pixels the part is as large as the label's part of
    // the screen is, so that at a density like 1.5 it fills that part pixel
    // for pixel, starting at the picture's pixel nearest its place.
    QRect part(QPoint(qRound(cut.left() * ratio), qRound(cut.top() * ratio)), (QSizeF(cut.size()) * ratio).toSize());
    part.moveRight(std::min(part.right(), pixels.width() - 1));
    part.moveBottom(std::min(part.bottom(), pixels.height() - 1));
    return part.intersected(QRect(QPoint(0, 0), pixels));
}

// Puts `picture` into `label`, cut to the part the label shows.  A picture
// shown whole goes in as it is, shared, not copied.
void PutIn(QLabel *label, const QPixmap &picture)
{
    const QRect part = Shown(label, picture.size(), picture.devicePixelRatio());
    if (part == picture.rect()) {
        label->setPixmap(picture);
        return;
    }
    QPixmap shown = picture.copy(part);
    shown.setDevicePixelRatio(picture.devicePixelRatio());
    label->setPixmap(shown);
}

// The screen's pixel ratio for a label not shown yet: the densest screen's.
qreal ScreenRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

QPixmap Picture(const QString &name)
{
    qreal ratio = 1.0;
    const QString path = PicturePath(name, &ratio);
    // Read once while Qt's pixmap cache keeps it: a second window that
    // shows the same picture (the rules page's picture of the board shows
    // the sky) shares the pixels the first one decoded.
    QPixmap picture;
    if (QPixmapCache::find(path, &picture))
        return picture;
    picture = ReadPixmap(path);
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(path, picture);
    return picture;
}

QIcon AppIcon()
{
    // Made on first use and then shared by every window; each size is read
    // when a window system or a window asks for it.
    static const QIcon icon = [] {
        auto *engine = new PictureIconEngine;
        for (int size : {VERDOLIN_ICON_SIZES})
            engine->add(PictureFolder + QStringLiteral("icon-%1.png").arg(size), QRect(), QSize(size, size), 1.0,
                        QIcon::Normal);
        return QIcon(engine);
    }();
    return icon;
}

namespace {

// The largest size a window's icon offers the window system.
constexpr int WindowIconLargest = 64;

// The program's icon as a window hands it to the window system.  On X11 Qt
// reads every size a window's icon offers, at the screen's pixel ratio, to
// hand the window manager (_NET_WM_ICON) as the window first appears.  This
// one offers the sizes up to WindowIconLargest, and draws them from the
// pictures up to twice that, for a dense screen; the larger pictures serve
// the menu entry, from the installed icon theme, and are never read here.
class WindowIconEngine : public PictureIconEngine
{
public:
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes = PictureIconEngine::availableSizes(mode, state);
        sizes.removeIf(
            [](QSize size) { return size.width() > WindowIconLargest || size.height() > WindowIconLargest; });
        return sizes;
    }

    QIconEngine *clone() const override { return new WindowIconEngine(*this); }
};

} // namespace

QIcon WindowIcon()
{
    static const QIcon icon = [] {
        auto *engine = new WindowIconEngine;
        for (int size : {VERDOLIN_ICON_SIZES})
            if (size <= 2 * WindowIconLargest)
                engine->add(PictureFolder + QStringLiteral("icon-%1.png").arg(size), QRect(), QSize(size, size), 1.0,
                            QIcon::Normal);
        return QIcon(engine);
    }();
    return icon;
}

QIcon GlyphIcon(Glyph glyph)
{
    if (glyph == Glyph::None)
        return QIcon();
    // One icon of each kind, shared by all its buttons.
    static QIcon icons[2];
    QIcon &icon = icons[glyph == Glyph::Tick ? 0 : 1];
    if (icon.isNull()) {
        const QString name = glyph == Glyph::Tick ? QStringLiteral("tick") : QStringLiteral("cross");
        auto *engine = new PictureIconEngine;
        // Both resolutions go into the icon, which picks the one that suits
        // the screen.  The left image serves every state but Disabled, which
        // takes the right one.
        for (int scale : {1, 2}) {
            const QString path =
                PictureFolder + name + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png"));
            if (!QFile::exists(path))
                continue;
            const int side = 16 * scale;
            const QSize size(side, side);
            engine->add(path, QRect(0, 0, side, side), size, scale, QIcon::Normal);
            engine->add(path, QRect(0, 0, side, side), size, scale, QIcon::Active);
            engine->add(path, QRect(side, 0, side, side), size, scale, QIcon::Disabled);
        }
        icon = QIcon(engine);
    }
    return icon;
}

void SetPicture(QLabel *label, const QString &name)
{
    qreal ratio = 1.0;
    const QString path = PicturePath(name, &ratio);
    // The file's header gives the size; its pixels wait for the show.
    const QSize pixels = PictureReader(path).size();
    label->setPixmap(Blank(Shown(label, pixels, ratio).size(), ratio));
    new AtFirstShow(label, [label, name] { PutIn(label, Picture(name)); });
}

void SetDrawnPicture(QLabel *label, QSize size, std::function<QPixmap(qreal ratio)> draw)
{
    const qreal ratio = ScreenRatio();
    label->setPixmap(Blank(Shown(label, size * ratio, ratio).size(), ratio));
    new AtFirstShow(label, [label, draw = std::move(draw)] { PutIn(label, draw(label->devicePixelRatio())); });
}

void SetIconPicture(QLabel *label, QSize size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    label->setPixmap(Blank(AppIcon().actualSize(size * ratio), ratio));
    new AtFirstShow(label, [label, size] { label->setPixmap(AppIcon().pixmap(size)); });
}

QStringList PicturesRead()
{
    return picturesRead;
}

} // namespace look
