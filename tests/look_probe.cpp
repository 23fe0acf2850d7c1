// Builds the program's windows as start-up does and writes down how they
// look, so that test_look can compare runs under different desktops:
//
//   look_probe DIR [--imitate-dark-theme] [--change-theme]
//
//   DIR/look.txt     the application's style and colours, the hint colours,
//                    and every named control of every window: its class,
//                    style, font and every colour of every colour group
//   DIR/desktop.txt  what the desktop offered before the program set its own
//                    look (style and colours), and how many theme changes
//                    reached the windows
//   DIR/*.png        every window, the main window in a game, its first
//                    drop-down menu and a hint, as drawn
//
// --imitate-dark-theme does, before the windows are built, what a dark
// desktop theme does to an application: dark colours for the application,
// for the classes a theme colours on its own (menus, buttons, labels,
// fields) and for hints, and another widget style.
// --change-theme changes the desktop theme once the windows exist: through
// GTK's own settings when the gtk3 platform theme is loaded, otherwise as Qt
// does on a theme change (the theme's hint and class colours again, then a
// ThemeChange event to every window).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QMetaEnum>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTextStream>
#include <QToolTip>
#include <QWidget>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

#include "engine/number.h"
#include "forms/language.h"
#include "look/controls.h"
#include "tests/world.h"

namespace {

// The program's windows, as start-up makes them.
using world::Board;
using world::Settle;

using look::Find;

QDir Out;

QPalette DarkPalette()
{
    // Dark colours such as a dark desktop theme gives Qt's roles, most of
    // them those of GTK's dark Adwaita.
    const struct {
        QPalette::ColorRole role;
        QRgb colour;
    } roles[] = {
        {QPalette::WindowText, 0xfff0f0f0},    {QPalette::Button, 0xff323232},
        {QPalette::Light, 0xff4b4b4b},         {QPalette::Midlight, 0xff2a2a2a},
        {QPalette::Dark, 0xff212121},          {QPalette::Mid, 0xff262626},
        {QPalette::Text, 0xfff0f0f0},          {QPalette::BrightText, 0xff4b4b4b},
        {QPalette::ButtonText, 0xfff0f0f0},    {QPalette::Base, 0xff242424},
        {QPalette::Window, 0xff323232},        {QPalette::Shadow, 0xff191919},
        {QPalette::Highlight, 0xff15539e},     {QPalette::HighlightedText, 0xfff0f0f0},
        {QPalette::Link, 0xff308cc6},          {QPalette::LinkVisited, 0xffa020f0},
        {QPalette::AlternateBase, 0xff2b2b2b}, {QPalette::ToolTipBase, 0xff1c1c1c},
        {QPalette::ToolTipText, 0xffe0e0e0},   {QPalette::PlaceholderText, 0x80f0f0f0},
    };
    QPalette palette;
    for (const auto &entry : roles)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, entry.role,
                             group == QPalette::Disabled ? QColor::fromRgba(entry.colour).darker(150)
                                                         : QColor::fromRgba(entry.colour));
    return palette;
}

// The classes a platform theme may give colours of their own.
const char *const ThemedClasses[] = {"QAbstractButton", "QLabel", "QLineEdit", "QMenu", "QMenuBar"};

void ImitateDarkTheme()
{
    QApplication::setStyle(QStringLiteral("Windows"));
    const QPalette dark = DarkPalette();
    QApplication::setPalette(dark);
    for (const char *className : ThemedClasses)
        QApplication::setPalette(dark, className);
    QToolTip::setPalette(dark);
}

// Sets a GTK setting in the GTK the gtk3 platform theme has loaded; false
// when no GTK is loaded.
bool SetGtkThemeName(const char *name)
{
    void *gtk = dlopen("libgtk-3.so.0", RTLD_NOLOAD | RTLD_LAZY);
    void *gobject = dlopen("libgobject-2.0.so.0", RTLD_NOLOAD | RTLD_LAZY);
    if (!gtk || !gobject)
        return false;
    using Settings = void *(*)();
    using Set = void (*)(void *, const char *, ...);
    auto settings = reinterpret_cast<Settings>(dlsym(gtk, "gtk_settings_get_default"));
    auto set = reinterpret_cast<Set>(dlsym(gobject, "g_object_set"));
    if (!settings || !set || !settings())
        return false;
    set(settings(), "gtk-theme-name", name, nullptr);
    return true;
}

void ChangeTheme()
{
    if (SetGtkThemeName("Adwaita-dark")) {
        Settle();
        return;
    }
    const QPalette dark = DarkPalette();
    QToolTip::setPalette(dark);
    for (const char *className : ThemedClasses)
        QApplication::setPalette(dark, className);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::ThemeChange);
        QCoreApplication::sendEvent(window, &change);
    }
    Settle();
}

// Counts the theme changes that reach the windows.
class ThemeChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ThemeChange && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            ++count;
        return false;
    }
};

QString Colours(const QPalette &palette, const QString &indent)
{
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
    QString text;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        text += indent + QString::fromLatin1(groups.valueToKey(group));
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const QBrush brush = palette.brush(group, QPalette::ColorRole(role));
            text += QStringLiteral(" %1=%2/%3")
                        .arg(QString::fromLatin1(roles.valueToKey(role)), brush.color().name(QColor::HexArgb))
                        .arg(int(brush.style()));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString Describe(const QWidget *widget, const QString &path)
{
    return path + QLatin1Char(' ') + QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" style=")
           + widget->style()->name() + QStringLiteral(" font=") + widget->font().toString() + QLatin1Char('\n')
           + Colours(widget->palette(), QStringLiteral("  "));
}

// Every window of the program, by name.
QList<QWidget *> ProgramWindows()
{
    QList<QWidget *> windows = world::Windows();
    std::sort(windows.begin(), windows.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    return windows;
}

QString Look()
{
    QString text = QStringLiteral("application style=") + QApplication::style()->name() + QLatin1Char('\n')
                   + Colours(QGuiApplication::palette(), QStringLiteral("  "));
    text += QStringLiteral("hints\n") + Colours(QToolTip::palette(), QStringLiteral("  "));
    for (QWidget *window : ProgramWindows()) {
        text += Describe(window, window->objectName());
        QStringList lines;
        for (QWidget *child : window->findChildren<QWidget *>()) {
            const QString name = child->objectName();
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
                lines << Describe(child, window->objectName() + QLatin1Char('/') + name);
        }
        lines.sort();
        text += lines.join(QString());
    }
    return text;
}

bool Save(const QPixmap &pixmap, const QString &name)
{
    if (pixmap.toImage().save(Out.filePath(name + QStringLiteral(".png"))))
        return true;
    std::fprintf(stderr, "look_probe: cannot write %s\n", qPrintable(name));
    return false;
}

bool Pictures()
{
    bool saved = true;
    for (QWidget *window : ProgramWindows()) {
        window->show();
        Settle();
        saved &= Save(window->grab(), window->objectName());
        window->hide();
        Settle();
    }

    // A game under way: the name bars, the Brain's guess and the keys that
    // are on and off; then its first drop-down menu.
    world::Game().random.setFixedSeed(15);
    Board()->show();
    Board()->MenuNewClick();
    Settle();
    saved &= Save(Board()->grab(), QStringLiteral("FormMain-game"));
    QMenu *menu = Find<QMenu>(Board(), "MMenuFile");
    menu->popup(Board()->mapToGlobal(QPoint(0, 0)));
    Settle();
    saved &= Save(menu->grab(), QStringLiteral("MMenuFile"));
    menu->hide();

    // A hint over the main window.
    QToolTip::showText(Board()->mapToGlobal(QPoint(100, 100)), QStringLiteral("Подсказка"), Board());
    Settle();
    bool shown = false;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            saved &= Save(widget->grab(), QStringLiteral("hint"));
            shown = true;
        }
    QToolTip::hideText();
    Board()->hide();
    Settle();
    if (!shown)
        std::fprintf(stderr, "look_probe: no hint was shown\n");
    return saved && shown;
}

bool Write(const QString &name, const QString &text)
{
    QFile file(Out.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

int main(int argc, char **argv)
{
    // As the program does: a style asked for on the command line is kept.
    const bool styleAsked = Startup::AsksForStyle(argc, argv);
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: look_probe DIR [--imitate-dark-theme] [--change-theme]\n");
        return 2;
    }
    Out = QDir(arguments[1]);
    if (!Out.mkpath(QStringLiteral(".")))
        return 1;

    if (arguments.contains(QStringLiteral("--imitate-dark-theme")))
        ImitateDarkTheme();
    const QString desktop = QStringLiteral("style=") + QApplication::style()->name() + QLatin1Char('\n')
                            + Colours(QGuiApplication::palette(), QStringLiteral("  "));

    Language::Translators translators;
    Startup::SetUpApplication(translators, styleAsked);
    // The desktop's font is left out where the toolkit's own controls take
    // it (the menu bar, drop-down menus, hints): one font for them in every
    // run keeps it out of the pictures.  Every other control keeps whatever
    // font reaches it, so a desktop font that reached the windows would show.
    const QFont toolkit(QStringLiteral("Liberation Sans"), 9);
    for (const char *className : {"QMenuBar", "QMenu", "QTipLabel"})
        QApplication::setFont(toolkit, className);
    world::FreshWorld();

    ThemeChanges changes;
    app.installEventFilter(&changes);
    // Every window has been on screen once before the theme changes.
    for (QWidget *window : ProgramWindows()) {
        window->show();
        Settle();
        window->hide();
    }
    if (arguments.contains(QStringLiteral("--change-theme")))
        ChangeTheme();

    const bool pictures = Pictures();
    const bool written =
        Write(QStringLiteral("look.txt"), Look())
        && Write(QStringLiteral("desktop.txt"), desktop + QStringLiteral("theme-changes=%1\n").arg(changes.count));
    // The windows go while the application that shows them still exists.
    world::EndWorld();
    return pictures && written ? 0 : 1;
}
