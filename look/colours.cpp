#include "look/colours.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace look {

namespace {

// The system colours the windows are drawn in: the light colours of the
// Fusion style, which every desktop without a theme of its own shows.  The
// inactive group equals the active one.
struct SystemColour {
    QPalette::ColorRole role;
    QRgb normal; // active and inactive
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
    {QPalette::PlaceholderText, 0x80000000, 0x80000000}, // black at half opacity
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
    "QToolButton",      "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView", "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",         "QLabel",    "QGroupBox",    "QMenu",       "QMenuBar",
    "QTextEdit",        "QTextControl",    "QLineEdit", "QComboBox",
};

// A desktop theme that changes while the program runs hands Qt its colours
// again, and Qt gives them to the hints (and may give them to classes of
// controls); this puts the program's own colours back whenever the theme or
// the application's colours change.
class KeepSystemLook : public QObject
{
public:
    using QObject::QObject;

    static void apply()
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
            apply();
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
    KeepSystemLook::apply();
    static QPointer<KeepSystemLook> keeper;
    if (!keeper) {
        keeper = new KeepSystemLook(qApp);
        qApp->installEventFilter(keeper);
    }
}

QColor TextColour(const QWidget *widget)
{
    const bool button = qobject_cast<const QPushButton *>(widget) != nullptr;
    return widget->palette().color(QPalette::Active, button ? QPalette::ButtonText : QPalette::WindowText);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    // The disabled group keeps the style's grey, as a disabled caption should.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(palette);
}

} // namespace look
