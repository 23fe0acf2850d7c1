#include "forms/shell.h"

#include "forms/frame.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <QVersionNumber>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace look {

namespace {

// Enter and Return press the focused push button, as Space does; held
// with Ctrl or Alt they type nothing and press nothing.
class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (TypedChar(static_cast<QKeyEvent *>(event)) != QChar(Enter))
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

EnterPresses *enterPresses()
{
    static auto *filter = new EnterPresses(qApp);
    return filter;
}

// The designed faces and the installed families of the same character
// widths that stand in for them: with Liberation Sans and Serif the fixed
// boxes of the windows hold their texts as designed.
struct StandIn {
    const char *designed;
    const char *installed;
};
constexpr StandIn StandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

// The family each designed face is asked for by, once
// InstallFontSubstitutes() has looked; until then the designed name.
QString askedFamily[std::size(StandIns)];

QFont face(const char *family, int pixels, bool bold)
{
    QFont font(Family(QString::fromLatin1(family)));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QString Family(const QString &designed)
{
    for (std::size_t i = 0; i < std::size(StandIns); ++i)
        if (designed == QLatin1String(StandIns[i].designed))
            return askedFamily[i].isEmpty() ? designed : askedFamily[i];
    return designed;
}

QFont Sans(int pixels, bool bold, bool underline)
{
    QFont font = face("MS Sans Serif", pixels, bold);
    font.setUnderline(underline);
    return font;
}

QFont Times(int pixels, bool bold) { return face("Times New Roman", pixels, bold); }

QFont Arial(int pixels, bool bold) { return face("Arial", pixels, bold); }

void InstallFontSubstitutes()
{
    // An installed stand-in is asked for by its own name, so that it is
    // found at the first look: asked for by a designed name, the font
    // would be found only after fontconfig had sorted every installed font
    // as a fallback for the missing name.  Where a stand-in is not
    // installed, the designed name stays and a substitution names the
    // stand-in.
    const QStringList installed = QFontDatabase::families();
    for (std::size_t i = 0; i < std::size(StandIns); ++i) {
        const QString designed = QString::fromLatin1(StandIns[i].designed);
        const QString standIn = QString::fromLatin1(StandIns[i].installed);
        if (installed.contains(standIn)) {
            askedFamily[i] = standIn;
        } else {
            askedFamily[i] = designed;
            QFont::insertSubstitution(designed, standIn);
        }
    }
}

namespace {

// The system colours the windows are drawn in: the light colours of the
// Fusion style, which every desktop without a theme of its own shows.  The
// inactive group equals the active one.
struct SystemColour {
    QPalette::ColorRole role;
    QRgb normal;     // active and inactive
    QRgb disabled;
};
constexpr SystemColour SystemColours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},   // black at half opacity
};

// The system colours in every colour group, each one set.
QPalette SystemPalette()
{
    QPalette palette;
    for (const SystemColour &colour : SystemColours) {
        const QColor normal = QColor::fromRgba(colour.normal);
        palette.setColor(QPalette::Active, colour.role, normal);
        palette.setColor(QPalette::Inactive, colour.role, normal);
        palette.setColor(QPalette::Disabled, colour.role, QColor::fromRgba(colour.disabled));
    }
    return palette;
}

// The widget style every window is drawn with.
constexpr const char *SystemStyle = "Fusion";

// The classes a platform theme may colour on their own, apart from the
// application's colours.
const char *const ThemedClasses[] = {
    "QToolButton", "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView", "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox", "QMenu", "QMenuBar", "QTextEdit",
    "QTextControl", "QLineEdit", "QComboBox",
};

// A desktop theme that changes while the program runs hands Qt its colours
// again, and Qt gives them to the hints (and may give them to classes of
// controls); this puts the program's own colours back whenever the theme or
// the application's colours change.
class KeepSystemLook : public QObject
{
public:
    using QObject::QObject;

    static void Apply()
    {
        // Setting colours sends the change events that bring us back here.
        static bool applying = false;
        if (applying)
            return;
        applying = true;
        const QPalette own = SystemPalette();
        if (!samePalette(QGuiApplication::palette(), own))
            QApplication::setPalette(own);
        for (const char *className : ThemedClasses)
            if (!samePalette(QApplication::palette(className), own))
                QApplication::setPalette(own, className);
        if (!samePalette(QToolTip::palette(), own))
            QToolTip::setPalette(own);
        applying = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ThemeChange || event->type() == QEvent::ApplicationPaletteChange)
            Apply();
        return QObject::eventFilter(watched, event);
    }

private:
    // Equal colours, and every one of them set by the program.
    static bool samePalette(const QPalette &palette, const QPalette &own)
    {
        return palette == own && palette.resolveMask() == own.resolveMask();
    }
};

} // namespace

void PinSystemLook(bool keepStyle)
{
    // The style first: setting a style hands the palette back to the theme.
    if (!keepStyle)
        if (QStyle *style = QStyleFactory::create(QString::fromLatin1(SystemStyle)))
            QApplication::setStyle(style);
    // With every role of every group set, a theme has nothing left to fill
    // in, and the class palettes a theme gave menus, buttons, labels or
    // fields give way to the application's.
    KeepSystemLook::Apply();
    static QPointer<KeepSystemLook> keeper;
    if (!keeper) {
        keeper = new KeepSystemLook(qApp);
        qApp->installEventFilter(keeper);
    }
}

namespace {

QStringList picturesRead;

const QString PictureFolder = QStringLiteral(":/pictures/");

// Every picture file is decoded here, and noted.
QImage ReadImage(const QString &path)
{
    picturesRead << path.mid(PictureFolder.size());
    return QImage(path);
}

QPixmap ReadPixmap(const QString &path)
{
    picturesRead << path.mid(PictureFolder.size());
    return QPixmap(path);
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
        QRect part;            // the part of the file, in pixels; all of it if empty
        QSize size;            // in pixels
        qreal ratio = 1.0;
        QIcon::Mode mode = QIcon::Normal;
        QPixmap pixmap;        // once read
    };

    void add(const QString &path, QRect part, QSize size, qreal ratio, QIcon::Mode mode)
    {
        m_images.push_back({path, part, size, ratio, mode, QPixmap()});
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        return pixels(size, mode, 1.0);
    }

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
            pixmap = pixmap.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
            tries.insert(tries.end(), {QIcon::Normal, QIcon::Active,
                                       mode == QIcon::Disabled ? QIcon::Selected : QIcon::Disabled});
        else
            tries.insert(tries.end(), {mode == QIcon::Normal ? QIcon::Active : QIcon::Normal, QIcon::Disabled,
                                       QIcon::Selected});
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
};

// Runs an action once, at a widget's first show, or at its first paint if
// it is drawn without being shown, and then leaves.  A widget may also have
// its font changes held back until then; it gets one font change after the
// action.
class AtFirstShow : public QObject
{
public:
    enum class Hold { Nothing, FontChanges };

    AtFirstShow(QWidget *widget, std::function<void()> action, Hold hold = Hold::Nothing)
        : QObject(widget), m_action(std::move(action)), m_hold(hold)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_hold == Hold::FontChanges && event->type() == QEvent::FontChange)
            return true;
        if (event->type() == QEvent::Show || event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            if (m_action)
                m_action();
            if (m_hold == Hold::FontChanges) {
                QEvent fontChange(QEvent::FontChange);
                QCoreApplication::sendEvent(watched, &fontChange);
            }
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
    Hold m_hold;
};

// What a label holds until its picture is put in: a picture of the same
// size whose pixels are never drawn.
QPixmap Blank(QSize pixels, qreal ratio)
{
    QPixmap blank(pixels);
    blank.setDevicePixelRatio(ratio);
    return blank;
}

} // namespace

QPixmap Picture(const QString &name)
{
    qreal ratio = 1.0;
    QPixmap picture = ReadPixmap(PicturePath(name, &ratio));
    picture.setDevicePixelRatio(ratio);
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
            const QString path = PictureFolder + name + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png"));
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
    label->setPixmap(Blank(QImageReader(path).size(), ratio));
    new AtFirstShow(label, [label, name] { label->setPixmap(Picture(name)); });
}

void SetFieldFont(QLineEdit *field, const QFont &font)
{
    new AtFirstShow(field, nullptr, AtFirstShow::Hold::FontChanges);
    field->setFont(font);
}

void SetIconPicture(QLabel *label, QSize size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    label->setPixmap(Blank(AppIcon().actualSize(size * ratio), ratio));
    new AtFirstShow(label, [label, size] { label->setPixmap(AppIcon().pixmap(size)); });
}

QStringList PicturesRead() { return picturesRead; }

void SetupWindow(QWidget *window, const char *name, const QString &caption, QSize client,
                 bool dialog, bool stayOnTop)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    window->setWindowIcon(AppIcon());
    window->setFont(Sans(11));
    Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint
                            | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    window->setWindowFlags(flags);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    if (client.isValid())
        window->setFixedSize(client);
}

QPoint CenteredPosition(QSize outer, QSize screen)
{
    return QPoint(screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2);
}

void CenterOnFirstShow(QWidget *window, bool *centeredOnce)
{
    if (centeredOnce) {
        if (*centeredOnce)
            return;
        *centeredOnce = true;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before its first show a window on X11 has no frame yet, so its frame
    // comes from the window manager; the client area is placed inside it,
    // which holds whether or not Qt already knows the frame.
    const QMargins frame = FrameMargins(window);
    const QPoint topLeft = CenteredPosition(window->size().grownBy(frame), screen->geometry().size());
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}

QLabel *MakeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text,
                  const QFont &font, const QColor &color, int flags, const QColor &background)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setMargin(0);
    label->setIndent(0);
    label->setWordWrap(flags & WordWrap);
    Qt::Alignment align = Qt::AlignTop;
    if (flags & Centred)
        align |= Qt::AlignHCenter;
    else if (flags & RightAligned)
        align |= Qt::AlignRight;
    else
        align |= Qt::AlignLeft;
    label->setAlignment(align);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    if (background.isValid())
        palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setGeometry(geometry);
    label->setText(text);
    if (flags & AutoSize)
        label->setProperty("autoSize", true);
    SetOpaque(label, flags & Opaque);
    if (flags & AutoSize)
        Fit(label);
    return label;
}

void SetOpaque(QLabel *label, bool opaque) { label->setAutoFillBackground(opaque); }

bool IsOpaque(const QLabel *label) { return label->autoFillBackground(); }

void Fit(QLabel *label)
{
    if (!label->property("autoSize").toBool())
        return;
    const QPoint topLeft = label->pos();
    if (label->wordWrap()) {
        // Keeps its width and takes the height the text needs.
        label->resize(label->width(), label->heightForWidth(label->width()));
    } else if (label->text().isEmpty()) {
        label->adjustSize();
    } else {
        // The size the label asks for: its plain text laid out on one line,
        // measured as QLabel measures it (these labels have no margin,
        // indent or frame).  Asking the label itself would also measure the
        // minimum sizes a layout wants, twice more the text work.
        label->ensurePolished();
        const QString text = label->text();
        const Qt::Alignment align =
            QStyle::visualAlignment(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
        const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
        const QRect box = label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text);
        label->resize(box.size().expandedTo(label->minimumSize()));
    }
    label->move(topLeft);
}

QColor TextColor(const QWidget *widget)
{
    const bool button = qobject_cast<const QPushButton *>(widget) != nullptr;
    return widget->palette().color(QPalette::Active, button ? QPalette::ButtonText : QPalette::WindowText);
}

void SetTextColor(QWidget *widget, const QColor &color)
{
    // The disabled group keeps the style's grey, as a disabled caption should.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
        palette.setColor(group, QPalette::Text, color);
    }
    widget->setPalette(palette);
}

QPushButton *MakeButton(QWidget *parent, const char *name, QRect geometry, const QString &caption,
                        const QFont &font, const QColor &color, Glyph glyph)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    SetTextColor(button, color);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    if (glyph != Glyph::None) {
        button->setIcon(GlyphIcon(glyph));
        button->setIconSize(QSize(16, 16));
    }
    // Installed first, so a window's own key router installed on the button
    // afterwards sees each key before it (the main window's leaves Enter
    // to this one).
    button->installEventFilter(enterPresses());
    return button;
}

QFrame *MakeBevel(QWidget *parent, const char *name, QRect geometry, Bevel shape, const QString &hint)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    switch (shape) {
    case Bevel::TopLine:
        // An etched line along the top edge only.
        frame->setGeometry(geometry.x(), geometry.y(), geometry.width(), 2);
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        break;
    case Bevel::Frame:
        frame->setGeometry(geometry);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        break;
    case Bevel::SunkenBox:
        frame->setGeometry(geometry);
        frame->setFrameShape(QFrame::Panel);
        frame->setFrameShadow(QFrame::Sunken);
        break;
    }
    frame->setLineWidth(1);
    frame->setToolTip(hint);
    return frame;
}

QChar TypedChar(const QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QChar();
    switch (key->key()) {
    case Qt::Key_Escape:
        return QChar(Escape);
    case Qt::Key_Backspace:
        return QChar(Backspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(Enter);
    default:
        return key->text().size() == 1 ? key->text().at(0) : QChar();
    }
}

namespace {

void (*beforeDialogShows)() = nullptr;

} // namespace

void SetBeforeDialogShows(void (*hook)()) { beforeDialogShows = hook; }

FixedDialog::FixedDialog(const char *name, const QString &caption, QSize client, bool *centeredOnce)
    : m_centeredOnce(centeredOnce)
{
    SetupWindow(this, name, caption, client, true);
    setModal(true);
}

void FixedDialog::showEvent(QShowEvent *event)
{
    // A dialog restored from the task bar is not shown anew: it stays put
    // and keeps its focus.
    if (!event->spontaneous()) {
        // The show event comes before the window is on screen and before a
        // screen reader is told that it shows.
        if (beforeDialogShows)
            beforeDialogShows();
        CenterOnFirstShow(this, m_centeredOnce);
        FormShow();
    }
    QDialog::showEvent(event);
}

void FixedDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace look
