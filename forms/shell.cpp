#include "forms/shell.h"

#include "forms/frame.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

#include "forms/main.h"

namespace look {

namespace {

// Enter and Return press the focused push button, as Space does.
class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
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

QFont face(const char *family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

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
    // Liberation Sans and Serif share the character widths of the designed
    // faces, so the fixed boxes of the windows hold their texts as designed.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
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

void PinSystemLook()
{
    // The style first: setting a style hands the palette back to the theme.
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

QPixmap Picture(const QString &name)
{
    // On a high-density screen the picture drawn at twice the size, where
    // there is one, keeps it sharp.
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QPixmap sharp(QStringLiteral(":/pictures/%1@2x.png").arg(name));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(QStringLiteral(":/pictures/%1.png").arg(name));
}

QIcon AppIcon()
{
    // Adding a file decodes it at once, so the icon is made on first use
    // and then shared by every window.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int size : {VERDOLIN_ICON_SIZES})
            sizes.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return icon;
}

QIcon GlyphIcon(Glyph glyph)
{
    QIcon icon;
    if (glyph == Glyph::None)
        return icon;
    const QString name = glyph == Glyph::Tick ? QStringLiteral("tick") : QStringLiteral("cross");
    // Both resolutions go into the icon, which picks the one that suits the screen.
    for (auto [suffix, ratio] : {std::pair{QStringLiteral(""), 1.0}, std::pair{QStringLiteral("@2x"), 2.0}}) {
        const QImage strip(QStringLiteral(":/pictures/%1%2.png").arg(name, suffix));
        if (strip.isNull())
            continue;
        // The colour of the bottom-left pixel is the strip's transparent ground.
        const QColor key = strip.pixelColor(0, strip.height() - 1);
        const int half = strip.width() / 2;
        auto cut = [&](int left) {
            QImage part = strip.copy(left, 0, half, strip.height()).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x)
                    if (part.pixelColor(x, y) == key)
                        part.setPixelColor(x, y, Qt::transparent);
            QPixmap pixmap = QPixmap::fromImage(part);
            pixmap.setDevicePixelRatio(ratio);
            return pixmap;
        };
        // The left image serves every state but Disabled, which takes the right one.
        icon.addPixmap(cut(0), QIcon::Normal);
        icon.addPixmap(cut(0), QIcon::Active);
        icon.addPixmap(cut(half), QIcon::Disabled);
    }
    return icon;
}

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
    label->setProperty("autoSize", bool(flags & AutoSize));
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
    } else {
        label->adjustSize();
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

void FixedDialog::EndWithNo()
{
    accept();
    FormMain->close();
}

} // namespace look
