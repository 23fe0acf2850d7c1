// Draws the program's pictures and writes them as PNG files into the folder
// named on the command line: the icon in every size, the tick and cross
// button glyphs, the clouds behind the game board, the logo of the about
// window and the title of the rules window.
//
// To regenerate them run `make pictures` from the project root; it runs
//     QT_QPA_PLATFORM=offscreen build/tools/artwork resources
// and rebuilds the program with the new pictures compiled in.

#include <QColor>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Shared helpers

QImage TransparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Blurs an image in place with three passes of a box blur, which comes close
// to a Gaussian of the same radius.  Works on premultiplied pixels so that
// transparent surroundings do not darken the edges.
void Blur(QImage &image, int radius)
{
    if (radius < 1)
        return;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<std::array<int, 4>> line(static_cast<std::size_t>(std::max(w, h)));

    auto pass = [&](bool horizontal) {
        const int length = horizontal ? w : h;
        const int lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto pixel = [&](int i) -> QRgb & {
                const int x = horizontal ? i : l;
                const int y = horizontal ? l : i;
                return reinterpret_cast<QRgb *>(image.scanLine(y))[x];
            };
            for (int i = 0; i < length; ++i) {
                const QRgb p = pixel(i);
                line[static_cast<std::size_t>(i)] = {qAlpha(p), qRed(p), qGreen(p), qBlue(p)};
            }
            std::array<int, 4> sum{};
            const int window = 2 * radius + 1;
            for (int i = -radius - 1; i < radius; ++i) {
                if (i >= 0 && i < length)
                    for (std::size_t c = 0; c < 4; ++c)
                        sum[c] += line[static_cast<std::size_t>(i)][c];
            }
            for (int i = 0; i < length; ++i) {
                const int in = i + radius;
                const int out = i - radius - 1;
                for (std::size_t c = 0; c < 4; ++c) {
                    if (in < length)
                        sum[c] += line[static_cast<std::size_t>(in)][c];
                    if (out >= 0)
                        sum[c] -= line[static_cast<std::size_t>(out)][c];
                }
                pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
}

// A small deterministic random source, so that every run draws the same
// clouds on every machine.
class Lcg
{
public:
    explicit Lcg(std::uint32_t seed) : m_state(seed) {}

    // A number in [low, high).
    qreal uniform(qreal low, qreal high)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<qreal>(m_state >> 8) / 16777216.0;
    }

private:
    std::uint32_t m_state;
};

// The sixteen colours of the classic palette, by the letter that stands for
// each in the pixel maps below.
QRgb ClassicColour(char letter)
{
    // clang-format off
    switch (letter) {
    case 'k': return qRgb(0, 0, 0);         // black
    case 'm': return qRgb(128, 0, 0);       // maroon
    case 'g': return qRgb(0, 128, 0);       // green
    case 'o': return qRgb(128, 128, 0);     // olive
    case 'n': return qRgb(0, 0, 128);       // navy
    case 'p': return qRgb(128, 0, 128);     // purple
    case 't': return qRgb(0, 128, 128);     // teal
    case 's': return qRgb(192, 192, 192);   // silver
    case 'd': return qRgb(128, 128, 128);   // grey
    case 'r': return qRgb(255, 0, 0);       // red
    case 'l': return qRgb(0, 255, 0);       // lime
    case 'y': return qRgb(255, 255, 0);     // yellow
    case 'b': return qRgb(0, 0, 255);       // blue
    case 'f': return qRgb(255, 0, 255);     // fuchsia
    case 'a': return qRgb(0, 255, 255);     // aqua
    case 'w': return qRgb(255, 255, 255);   // white
    default: return qRgba(0, 0, 0, 0);      // '.' and anything else: transparent
    }
    // clang-format on
}

// Plots a picture from a map of palette letters, one string per row.
QImage PixelMap(const std::vector<std::string_view> &rows)
{
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ClassicColour(row[static_cast<std::size_t>(x)]));
    }
    return image;
}

// ---------------------------------------------------------------------------
// The icon: a green horned head in profile, facing left

// The head's outline in a 100 x 100 box: muzzle at the left, neck cut off at
// the bottom right.
QPainterPath HeadPath()
{
    QPainterPath p;
    p.moveTo(68, 100);                  // neck, front, at the bottom
    p.cubicTo(67, 92, 64, 86, 58, 82);  // throat
    p.cubicTo(50, 88, 36, 90, 24, 86);  // jaw to chin
    p.lineTo(18, 62);                   // hidden under the muzzle
    p.cubicTo(24, 50, 32, 38, 42, 32);  // bridge of the nose
    p.cubicTo(52, 26, 64, 24, 74, 29);  // forehead to the poll
    p.cubicTo(86, 36, 92, 52, 93, 70);  // back of the head
    p.cubicTo(94, 80, 95, 90, 96, 100); // neck, back
    p.closeSubpath();
    return p;
}

// The broad, lighter muzzle that caps the front of the face.
QPainterPath MuzzlePath()
{
    QPainterPath p;
    p.moveTo(26, 56);
    p.cubicTo(14, 54, 5, 60, 5, 71);   // top of the nose
    p.cubicTo(5, 83, 14, 90, 25, 89);  // chin
    p.cubicTo(34, 88, 38, 80, 36, 70); // back edge
    p.cubicTo(35, 62, 32, 57, 26, 56);
    p.closeSubpath();
    return p;
}

QPainterPath HornPath()
{
    QPainterPath p;
    p.moveTo(73, 34);
    p.cubicTo(76, 16, 62, 4, 42, 10);  // outer curve up to the tip
    p.cubicTo(56, 11, 61, 22, 57, 36); // inner curve back down
    p.closeSubpath();
    return p;
}

QPainterPath EarPath()
{
    QPainterPath p;
    p.moveTo(74, 34);
    p.cubicTo(84, 29, 94, 31, 99, 41);
    p.cubicTo(93, 48, 84, 49, 76, 46);
    p.closeSubpath();
    return p;
}

// Draws the head smoothly at any size from 22 pixels up; below 40 pixels the
// eye is larger and the fine details are left out.
QImage DrawnIcon(int size)
{
    QImage image = TransparentImage(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 100.0;
    painter.scale(unit, unit);
    const bool small = size < 40;
    const qreal line = (1.0 + size * 0.018) / unit; // outline width
    const QColor outline(0, 48, 0);
    const QPen outlinePen(outline, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Horn and ear first: the head covers their roots.
    {
        QLinearGradient bone(50, 8, 70, 22);
        bone.setColorAt(0, QColor(240, 240, 240));
        bone.setColorAt(0.45, QColor(192, 192, 192));
        bone.setColorAt(1, QColor(118, 118, 118));
        painter.setBrush(bone);
        painter.setPen(QPen(QColor(56, 56, 56), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(HornPath());
    }
    {
        QLinearGradient skin(76, 32, 90, 48);
        skin.setColorAt(0, QColor(40, 170, 40));
        skin.setColorAt(1, QColor(0, 100, 10));
        painter.fillPath(EarPath(), skin);
        painter.save();
        painter.setClipPath(EarPath());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(110, 120, 20));
        painter.drawEllipse(QPointF(89, 42), 8, 3);
        painter.restore();
        painter.strokePath(EarPath(), outlinePen);
    }

    // Head and neck.
    {
        QRadialGradient skin(QPointF(50, 48), 58, QPointF(46, 40));
        skin.setColorAt(0, QColor(90, 210, 80));
        skin.setColorAt(0.5, QColor(24, 154, 32));
        skin.setColorAt(1, QColor(0, 88, 10));
        painter.setPen(outlinePen);
        painter.setBrush(skin);
        painter.drawPath(HeadPath());
    }

    // Muzzle.
    {
        QRadialGradient skin(QPointF(20, 70), 20, QPointF(16, 66));
        skin.setColorAt(0, QColor(170, 240, 140));
        skin.setColorAt(0.6, QColor(110, 210, 90));
        skin.setColorAt(1, QColor(60, 170, 50));
        painter.setPen(outlinePen);
        painter.setBrush(skin);
        painter.drawPath(MuzzlePath());
    }

    // Eye: white, a black pupil looking ahead, a glint, a brow above.
    const qreal eye = small ? 1.3 : 1.0;
    painter.setPen(outlinePen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(52, 45), 8 * eye, 7.5 * eye);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(52 - 3.5 * eye, 46), 4.4 * eye, 4.8 * eye);
    if (!small) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(47, 44), 1.5, 1.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(outlinePen);
        QPainterPath brow;
        brow.moveTo(43, 35);
        brow.cubicTo(48, 31, 56, 31, 61, 35);
        painter.drawPath(brow);
    }

    // Nostril and the smiling mouth.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 48, 0));
    painter.save();
    painter.translate(12, 66);
    painter.rotate(-35);
    painter.drawEllipse(QPointF(0, 0), 3.8, 2.4);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(outlinePen);
    QPainterPath mouth;
    mouth.moveTo(9, 80);
    mouth.cubicTo(14, 83, 21, 83, 27, 80);
    painter.drawPath(mouth);
    return image;
}

// The 32 x 32 icon, plotted pixel by pixel in the sixteen classic colours:
// black outline, green skin with a lime muzzle and forehead, silver and grey
// horn, white eye, olive inside the ear.
QImage PixelIcon32()
{
    return PixelMap({
        "................................", "................................", "..............kkkkk.............",
        "............kkwwsssk............", "...........kwsssssssk...........", "............kkkkssssdk..........",
        "................ksssddk.........", ".................kssddk.........", ".................kssdddk........",
        ".............kkkkkssdddkk.......", "............kllllggggggggkkkk...", "...........klllgkkkggggggggggkk.",
        "..........klllgkwwwkgggggggooogk", ".........klllgkwkkwwkggggggooogk", ".........kllggkwkkwwkggggggkkkk.",
        "........kllggggkwwwkggggggggk...", "........klggggggkkkggggggggggk..", ".......klggggggggggggggggggggk..",
        "....kkkkkkgggggggggggggggggggk..", "...kllllllkggggggggggggggggggk..", "..kllklllllkgggggggggggggggggk..",
        ".klkkllllllkgggggggggggggggggk..", ".klllllllllkggggggggggggggggggk.", ".klllllllllkggggggggggggggggggk.",
        ".klllllllllkggggggggggggggggggk.", ".kllllllkllkggggggggggggggggggk.", "..kkkkkklllkggggggggggggggggggk.",
        "...kllllllkggggggkkkggggggggggk.", "....kkkkkkkkkkkkk...kgggggggggk.", "....................kgggggggggk.",
        ".....................kggggggggk.", ".....................kggggggggk.",
    });
}

// The 16 x 16 icon in the same colours, simplified to read at that size.
QImage PixelIcon16()
{
    return PixelMap({
        "................",
        "......kkkk......",
        ".....kwsssk.....",
        "......kkssdk....",
        "........ksdk....",
        ".....kkkksdkkk..",
        "....kllkkgggggkk",
        "...klggkwkggoook",
        "...klggkwkgggkk.",
        "..kkkggkkgggggk.",
        ".kllllkggggggk..",
        "klkllllkgggggk..",
        "klllllkggggggk..",
        "kkllllkggggggk..",
        ".kkkkkkkkkgggk..",
        ".........kgggk..",
    });
}

// ---------------------------------------------------------------------------
// Button glyphs: a 16 x 16 normal image and its disabled form side by side on
// a transparent ground, so that the program uses them as they are

// Draws `shape` (in a 16 x 16 box) twice: at the left in `face` over a dark
// shadow, at the right in grey over a white highlight.  Hard pixels only:
// every pixel is either fully drawn or left transparent.
QImage GlyphStrip(const QPainterPath &shape, const QBrush &face, const QColor &shadow, int scale)
{
    QImage image = TransparentImage(32 * scale, 16 * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.scale(scale, scale);

    const QPainterPath offset = shape.translated(1, 1);
    painter.fillPath(offset, shadow);
    painter.fillPath(shape, face);

    painter.translate(16, 0);
    painter.fillPath(offset, QColor(255, 255, 255));
    painter.fillPath(shape, QColor(128, 128, 128));
    return image;
}

// A line three pixels across at 45 degrees through the centres of the given
// pixels, cut off square by the edges of `box` (pixels, inclusive).  The
// tiny nudge keeps every pixel centre off the outline, so that hard-edged
// filling gives even stairs at any scale.
QPainterPath GlyphStroke(const std::vector<QPoint> &pixels, const QRect &box)
{
    const QPointF centre(0.51, 0.503);
    QPainterPath line;
    line.moveTo(QPointF(pixels.front()) + centre);
    for (std::size_t i = 1; i < pixels.size(); ++i)
        line.lineTo(QPointF(pixels[i]) + centre);
    QPainterPathStroker stroker;
    stroker.setWidth(3 / std::sqrt(2.0));
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath cut;
    cut.addRect(QRectF(box.x(), box.y(), box.width(), box.height()));
    return stroker.createStroke(line).intersected(cut);
}

QImage TickGlyph(int scale)
{
    const QPainterPath tick = GlyphStroke({{0, 5}, {6, 11}, {15, 2}}, QRect(2, 4, 13, 11));
    QLinearGradient face(0, 4, 0, 13);
    face.setColorAt(0, QColor(60, 220, 60));
    face.setColorAt(1, QColor(0, 140, 0));
    return GlyphStrip(tick, face, QColor(0, 48, 0), scale);
}

QImage CrossGlyph(int scale)
{
    const QRect box(2, 2, 12, 12);
    const QPainterPath cross = GlyphStroke({{1, 1}, {14, 14}}, box).united(GlyphStroke({{14, 1}, {1, 14}}, box));
    QLinearGradient face(0, 2, 0, 13);
    face.setColorAt(0, QColor(255, 60, 40));
    face.setColorAt(1, QColor(200, 0, 0));
    return GlyphStrip(cross, face, QColor(72, 0, 0), scale);
}

// ---------------------------------------------------------------------------
// The clouds behind the game board: 400 x 300 at scale 1

// A soft round puff: solid out to `core` of its radius, fading out beyond.
void DrawPuff(QPainter &painter, QPointF centre, qreal radius, const QColor &colour, qreal core = 0.5)
{
    QColor clear = colour;
    clear.setAlpha(0);
    QColor half = colour;
    half.setAlpha(colour.alpha() / 2);
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    g.setColorAt(core, colour);
    g.setColorAt((core + 1) / 2 + 0.03, half);
    g.setColorAt(1, clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawEllipse(centre, radius, radius);
}

QImage Clouds(int scale)
{
    QImage image(400 * scale, 300 * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(92, 152, 224));
    sky.setColorAt(0.55, QColor(142, 190, 240));
    sky.setColorAt(1, QColor(192, 224, 252));
    painter.fillRect(QRectF(0, 0, 400, 300), sky);

    // Thin streaks of high cloud, far behind the heaps.
    const std::array<QRectF, 4> streaks{{
        QRectF(120, 62, 130, 26),
        QRectF(240, 98, 150, 28),
        QRectF(-40, 120, 160, 26),
        QRectF(110, 196, 140, 22),
    }};
    for (const QRectF &s : streaks) {
        painter.save();
        painter.translate(s.center());
        painter.scale(s.width() / 2, s.height() / 2);
        DrawPuff(painter, QPointF(0, 0), 1, QColor(255, 255, 255, 110), 0);
        painter.restore();
    }

    // Each cloud is a heap of puffs along a flat base, tallest in the middle:
    // first a blue-grey underside a little lower, then the white tops.
    struct Cloud {
        qreal x, base, width, height;
    };
    const std::array<Cloud, 6> heaps{{
        {72, 52, 150, 40},
        {318, 44, 170, 46},
        {196, 140, 140, 34},
        {48, 222, 160, 42},
        {352, 206, 130, 36},
        {236, 296, 200, 50},
    }};
    Lcg random(1997u);
    for (const Cloud &c : heaps) {
        std::vector<std::pair<QPointF, qreal>> puffs;
        const int count = static_cast<int>(c.width / 6);
        for (int i = 0; i < count; ++i) {
            const qreal t = random.uniform(-1, 1);
            const qreal bulge = std::pow(1 - t * t, 0.6);
            const qreal radius = c.height * (0.22 + 0.5 * bulge * random.uniform(0.5, 1.0));
            const qreal rise = c.height * bulge * random.uniform(0.0, 0.45);
            puffs.emplace_back(QPointF(c.x + t * c.width / 2, c.base - radius * 0.55 - rise), radius);
        }
        for (const auto &[centre, radius] : puffs)
            DrawPuff(painter, centre + QPointF(0, radius * 0.22), radius * 1.05, QColor(176, 192, 222, 120));
        for (const auto &[centre, radius] : puffs)
            DrawPuff(painter, centre, radius, QColor(255, 255, 255, 190));
    }
    return image;
}

// ---------------------------------------------------------------------------
// The about window's logo: green strokes on black, 100 x 100 at scale 1

QImage Logo(int scale)
{
    // The sweep tapers at both ends: the area between two curves that meet
    // there.  The bars are short slanted strokes beneath its right half.
    QPainterPath sweep;
    sweep.moveTo(6, 76);
    sweep.cubicTo(40, 78, 72, 56, 94, 7);
    sweep.cubicTo(70, 48, 40, 70, 6, 76);
    sweep.closeSubpath();
    QPainterPath bars;
    for (int i = 0; i < 3; ++i) {
        const qreal x = 44 + i * 16;
        bars.moveTo(x, 93);
        bars.lineTo(x + 9, 78);
    }
    const QPen barPen(QColor(0, 255, 0), 6, Qt::SolidLine, Qt::RoundCap);

    auto drawStrokes = [&](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setPen(QPen(QColor(0, 255, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(0, 255, 0));
        painter.drawPath(sweep);
        painter.setPen(barPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(bars);
    };

    // A green glow: the strokes blurred.
    QImage glow = TransparentImage(100 * scale, 100 * scale);
    {
        QPainter painter(&glow);
        drawStrokes(painter);
    }
    Blur(glow, 3 * scale);

    QImage image(100 * scale, 100 * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.drawImage(0, 0, glow);
    painter.drawImage(0, 0, glow);
    drawStrokes(painter);

    // A pale core along the middle of each stroke.
    QPainterPath middle;
    middle.moveTo(6, 76);
    middle.cubicTo(40, 74, 71, 52, 94, 7);
    QPainterPath spine;
    spine.moveTo(middle.pointAtPercent(0.15));
    for (int i = 16; i <= 88; ++i)
        spine.lineTo(middle.pointAtPercent(i / 100.0));
    painter.setPen(QPen(QColor(190, 255, 190), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(spine);
    painter.drawPath(bars);
    return image;
}

// ---------------------------------------------------------------------------
// The rules window's title: the program's name on white, 229 x 43 at scale 1

QImage Title(int scale)
{
    const int width = 229 * scale;
    const int height = 43 * scale;

    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(100);
    if (QFontInfo(font).family() != font.family())
        std::fprintf(stderr, "artwork: %s is not installed, the title uses %s\n", qPrintable(font.family()),
                     qPrintable(QFontInfo(font).family()));
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("Verdolin"));

    // Fit the word into the picture, keeping a margin for the glow.
    const qreal margin = 4.0 * scale;
    const QRectF bounds = word.boundingRect();
    const qreal factor = std::min((width - 2 * margin) / bounds.width(), (height - 2 * margin) / bounds.height());
    const qreal widen = std::min(1.12, (width - 2 * margin) / bounds.width() / factor);
    QTransform fit;
    fit.translate(width / 2.0, height / 2.0);
    fit.scale(factor * widen, factor);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    word = fit.map(word);

    QImage glow = TransparentImage(width, height);
    {
        QPainter painter(&glow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(120, 190, 255), 2.0 * scale));
        painter.setBrush(QColor(120, 190, 255));
        painter.drawPath(word);
    }
    Blur(glow, 2 * scale);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, glow);
    painter.drawImage(0, 0, glow);

    const QRectF box = word.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(235, 248, 255));
    fill.setColorAt(0.5, QColor(160, 215, 250));
    fill.setColorAt(1, QColor(100, 175, 240));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(30, 90, 170), 1.0 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(word);
    return image;
}

// ---------------------------------------------------------------------------

bool Save(const QImage &image, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// One PNG chunk: its length, type, data and CRC.
QByteArray Chunk(const char *type, const QByteArray &data)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    auto bigEndian = [](std::uint32_t value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char((value >> (24 - 8 * i)) & 0xff);
        return bytes;
    };
    const QByteArray typed = QByteArray(type) + data;
    std::uint32_t crc = 0xffffffffu;
    for (char byte : typed)
        crc = table[(crc ^ std::uint8_t(byte)) & 0xff] ^ (crc >> 8);
    return bigEndian(std::uint32_t(data.size())) + typed + bigEndian(crc ^ 0xffffffffu);
}

// The icons and the button glyphs are read as the first window appears, so
// they are written to be quick to read: every row unfiltered, the whole
// image deflated once.  The pixels are the same as Qt's own writer gives.
bool SaveQuickToRead(const QImage &image, const QDir &folder, const QString &name)
{
    // Unpremultiplied as Qt's own writer does it.
    const QImage rgba = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << quint32(rgba.width()) << quint32(rgba.height()) << quint8(8) << quint8(6) << quint8(0) << quint8(0)
        << quint8(0);
    QByteArray density;
    QDataStream densityOut(&density, QIODevice::WriteOnly);
    densityOut << quint32(rgba.dotsPerMeterX()) << quint32(rgba.dotsPerMeterY()) << quint8(1);
    QByteArray rows;
    for (int y = 0; y < rgba.height(); ++y) {
        rows += '\0';
        const auto *line = reinterpret_cast<const QRgb *>(rgba.constScanLine(y));
        for (int x = 0; x < rgba.width(); ++x)
            for (int channel : {qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x])})
                rows += char(channel);
    }
    // qCompress puts the length in front of the zlib stream.
    const QByteArray deflated = qCompress(rows, 9).mid(4);
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("pHYs", density)
                           + Chunk("IDAT", deflated) + Chunk("IEND", QByteArray());
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
        std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "artwork: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    // The two smallest sizes are plotted pixel by pixel, the others drawn.
    for (int size : {VERDOLIN_ICON_SIZES}) {
        const QImage icon = size == 16 ? PixelIcon16() : size == 32 ? PixelIcon32() : DrawnIcon(size);
        ok &= SaveQuickToRead(icon, folder, QStringLiteral("icon-%1.png").arg(size));
    }

    ok &= SaveQuickToRead(TickGlyph(1), folder, QStringLiteral("tick.png"));
    ok &= SaveQuickToRead(TickGlyph(2), folder, QStringLiteral("tick@2x.png"));
    ok &= SaveQuickToRead(CrossGlyph(1), folder, QStringLiteral("cross.png"));
    ok &= SaveQuickToRead(CrossGlyph(2), folder, QStringLiteral("cross@2x.png"));
    ok &= Save(Clouds(1), folder, QStringLiteral("clouds.png"));
    ok &= Save(Clouds(2), folder, QStringLiteral("clouds@2x.png"));
    ok &= Save(Logo(1), folder, QStringLiteral("logo.png"));
    ok &= Save(Logo(2), folder, QStringLiteral("logo@2x.png"));
    ok &= Save(Title(1), folder, QStringLiteral("title.png"));
    ok &= Save(Title(2), folder, QStringLiteral("title@2x.png"));
    return ok ? 0 : 1;
}
