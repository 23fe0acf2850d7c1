// Start-up does no work for what is not on the screen: only the welcome
// dialog is made before its first frame, no picture file is read before the
// window that shows it is shown, the icons read only the sizes asked for and
// give the pixels Qt's own file icons give, the button glyphs keep their
// transparent ground, fitted labels take the size Qt would give them, and
// the designed faces come out in their stand-ins.
#include <QtTest>

#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include "forms/about.h"
#include "forms/example.h"
#include "forms/help.h"
#include "forms/main.h"
#include "forms/panel.h"
#include "forms/welcome.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"
#include "tests/harness.h"

namespace {

QImage Rgba(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture files read since `before` was taken.
QStringList ReadSince(const QStringList &before)
{
    return look::PicturesRead().mid(before.size());
}

// What a test of the pictures read needs: a process that has read none
// yet, as the program's own process at its start.  The process keeps what
// it has read for its whole life, so where a test before has read some,
// the test (or its data row) runs again alone, in a new process of this
// test program, and passes or fails there.  Says whether the test is to
// run here.
bool RunsHere(QString *failure)
{
    if (look::PicturesRead().isEmpty())
        return true;
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += u':' + QString::fromUtf8(QTest::currentDataTag());
    QProcess alone;
    alone.setProcessChannelMode(QProcess::MergedChannels);
    alone.start(QCoreApplication::applicationFilePath(), {name});
    if (!alone.waitForFinished(60000) || alone.exitStatus() != QProcess::NormalExit || alone.exitCode() != 0)
        *failure = name + QStringLiteral(" failed in a process of its own:\n") + QString::fromUtf8(alone.readAll());
    return false;
}

#define IN_A_PROCESS_THAT_HAS_READ_NO_PICTURE()                                                                        \
    do {                                                                                                               \
        QString failure;                                                                                               \
        if (!RunsHere(&failure)) {                                                                                     \
            QVERIFY2(failure.isEmpty(), qPrintable(failure));                                                          \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

// The program's windows that exist, by name.
QStringList ProgramWindows()
{
    QStringList names;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (!window->parentWidget() && window->objectName().startsWith(QLatin1String("Form")))
            names << window->objectName();
    names.sort();
    return names;
}

const QStringList AllWindows{
    "FormAbout", "FormCompromis", "FormExample", "FormHelp",      "FormMain",       "FormOver",
    "FormPanel", "FormWelcome",   "FormWin",     "FormYourError", "FormYourNumber",
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void welcomeFirstTheRestAfterItsFirstFrame();
    void nothingReadBeforeShown();
    void picturesAtFirstShow_data();
    void picturesAtFirstShow();

    void iconsMatchQtFileIcons_data();
    void iconsMatchQtFileIcons();
    void iconReadsOnlyTheSizeAsked_data();
    void iconReadsOnlyTheSizeAsked();
    void windowIconSizes_data();
    void windowIconSizes();
    void glyphHalves_data();
    void glyphHalves();

    void fitMatchesQtSizing_data();
    void fitMatchesQtSizing();
    void designedFacesComeOutInTheirStandIns_data();
    void designedFacesComeOutInTheirStandIns();

    void panelFieldsLayOutInTheirFaces();
};

void TestStartup::initTestCase()
{
    harness::SetUpProgram();
}

void TestStartup::init()
{
    harness::FreshWorld();
}

void TestStartup::cleanup()
{
    harness::HideAll();
}

// Start-up makes the welcome dialog alone before the dialog's first frame;
// the board and every window it opens are made just after that frame, while
// the dialog waits for the player's name.
void TestStartup::welcomeFirstTheRestAfterItsFirstFrame()
{
    harness::EndWorld();
    Startup::Models models;
    Startup::Windows windows(models);
    QCOMPARE(ProgramWindows(), QStringList{"FormWelcome"});

    // Noted as the dialog paints its first frame, and again once the
    // event loop has run on after it.
    struct FirstFrame : QObject {
        QStringList made;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && made.isEmpty())
                made = ProgramWindows();
            return false;
        }
    } firstFrame;
    windows.welcome().installEventFilter(&firstFrame);
    QStringList afterIt;
    QTimer answer;
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, &windows.welcome(), [&] {
        if (firstFrame.made.isEmpty() || !windows.welcome().isVisible())
            return;
        afterIt = ProgramWindows();
        answer.stop();
        harness::Find<QPushButton>(&windows.welcome(), "BitBtnWelcomeOK")->click();
        QTimer::singleShot(0, &windows.board(), [&windows] { windows.board().close(); });
    });
    answer.start();
    QTimer timeLimit;
    timeLimit.setSingleShot(true);
    connect(&timeLimit, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    timeLimit.start(5000);
    QCOMPARE(Startup::Start(windows), 0);
    QCOMPARE(firstFrame.made, QStringList{"FormWelcome"});
    QCOMPARE(afterIt, AllWindows);
}

// All eleven windows exist, with their picture labels holding pictures of
// the right size (the part of the picture its frame shows), and not one
// picture file has been read.
void TestStartup::nothingReadBeforeShown()
{
    IN_A_PROCESS_THAT_HAS_READ_NO_PICTURE();
    QCOMPARE(ProgramWindows(), AllWindows);
    QCOMPARE(look::PicturesRead(), QStringList());
    QCOMPARE(harness::Find<QLabel>(harness::Board(), "ImageClouds")->pixmap().deviceIndependentSize().toSize(),
             QSize(400, 300));
    QCOMPARE(harness::Find<QLabel>(harness::Help(), "ImageHelpMain")->pixmap().deviceIndependentSize().toSize(),
             QSize(437, 376));
    QCOMPARE(harness::Find<QLabel>(harness::Panel(), "ImageCow")->pixmap().deviceIndependentSize().toSize(),
             QSize(32, 32));
    QVERIFY(!harness::Find<QPushButton>(harness::Welcome(), "BitBtnWelcomeOK")->icon().isNull());
    QVERIFY(!harness::Board()->windowIcon().isNull());
    QCOMPARE(look::PicturesRead(), QStringList());
}

// Each window in the order a player might open them: the files its first
// show and first paint read, and nothing else.  `before` are the windows
// the player opened first, `label` names a picture label of the window and
// `picture` what it shows.
void TestStartup::picturesAtFirstShow_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("picture");
    QStringList before;
    auto row = [&before](const char *name, const char *window, const QStringList &read, const QString &label,
                         const QString &picture) {
        QTest::newRow(name) << before << QString::fromLatin1(window) << read << label << picture;
        before << QString::fromLatin1(window);
    };
    row("welcome", "FormWelcome", {"tick.png"}, QString(), QString());
    row("main", "FormMain", {"clouds.png", "cross.png"}, "ImageClouds", "clouds");
    row("about", "FormAbout", {"logo.png"}, "ImageLogo", "logo");
    // The rules page draws its pictures of the board and the panel, whose
    // sky the board has read already; the frame's icon is the window's own.
    row("rules", "FormHelp", {"icon-16.png", "icon-32.png", "title.png"}, "ImageRules", "title");
    row("example", "FormExample", {}, QString(), QString());
    row("panel", "FormPanel", {}, "ImageCow", QString());
    row("about again", "FormAbout", {}, "ImageLogo", "logo");
}

void TestStartup::picturesAtFirstShow()
{
    QFETCH(QStringList, before);
    QFETCH(QString, window);
    QFETCH(QStringList, read);
    QFETCH(QString, label);
    QFETCH(QString, picture);
    IN_A_PROCESS_THAT_HAS_READ_NO_PICTURE();
    auto showAndHide = [](QWidget *shown) {
        shown->show();
        const bool exposed = QTest::qWaitForWindowExposed(shown);
        QCoreApplication::processEvents();
        return exposed;
    };
    for (const QString &opened : std::as_const(before)) {
        QWidget *first = harness::Window(opened);
        QVERIFY(first);
        QVERIFY(showAndHide(first));
        first->hide();
    }
    QWidget *shown = harness::Window(window);
    QVERIFY(shown);
    const QStringList readBefore = look::PicturesRead();
    QVERIFY(showAndHide(shown));
    QStringList got = ReadSince(readBefore);
    got.sort();
    read.sort();
    QCOMPARE(got, read);
    if (label.isEmpty())
        return;
    // The label now holds the real picture, not its blank.
    const auto *image = harness::Find<QLabel>(shown, label);
    const QPixmap want = picture.isEmpty() ? look::AppIcon().pixmap(QSize(32, 32)) : look::Picture(picture);
    QCOMPARE(Rgba(image->pixmap()), Rgba(want));
}

// The program's icons against icons Qt makes itself from the same files:
// the same pixels for every size and state asked for, at both pixel ratios.
void TestStartup::iconsMatchQtFileIcons_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("ratio");
    for (int side : {8, 16, 20, 22, 24, 32, 40, 48, 64, 100, 128, 256, 300})
        QTest::addRow("app %d", side) << "app" << side << qreal(1);
    for (int side : {16, 32, 64})
        QTest::addRow("app %d @2", side) << "app" << side << qreal(2);
    for (const char *glyph : {"tick", "cross"})
        for (int side : {12, 16, 24, 32})
            for (qreal ratio : {1.0, 2.0})
                QTest::addRow("%s %d @%g", glyph, side, ratio) << glyph << side << ratio;
}

void TestStartup::iconsMatchQtFileIcons()
{
    QFETCH(QString, icon);
    QFETCH(int, side);
    QFETCH(qreal, ratio);
    QIcon reference;
    QIcon ours;
    if (icon == QStringLiteral("app")) {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            reference.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size), QSize(size, size));
        ours = look::AppIcon();
    } else {
        for (const QString &suffix : {QString(), QStringLiteral("@2x")}) {
            const QImage strip(QStringLiteral(":/pictures/%1%2.png").arg(icon, suffix));
            QVERIFY(!strip.isNull());
            const int half = strip.width() / 2;
            const qreal stripRatio = suffix.isEmpty() ? 1.0 : 2.0;
            for (auto [left, modes] : {std::pair{0, std::vector{QIcon::Normal, QIcon::Active}},
                                       std::pair{half, std::vector{QIcon::Disabled}}}) {
                QPixmap part = QPixmap::fromImage(strip.copy(left, 0, half, strip.height()));
                part.setDevicePixelRatio(stripRatio);
                for (QIcon::Mode mode : modes)
                    reference.addPixmap(part, mode);
            }
        }
        ours = look::GlyphIcon(icon == QStringLiteral("tick") ? look::Glyph::Tick : look::Glyph::Cross);
    }
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled, QIcon::Selected}) {
        const QPixmap want = reference.pixmap(QSize(side, side), ratio, mode);
        const QPixmap got = ours.pixmap(QSize(side, side), ratio, mode);
        QCOMPARE(got.size(), want.size());
        QCOMPARE(got.devicePixelRatio(), want.devicePixelRatio());
        QCOMPARE(Rgba(got), Rgba(want));
    }
    if (icon == QStringLiteral("app"))
        QCOMPARE(ours.availableSizes(), reference.availableSizes());
}

// Asking the application icon for a size reads at most the one file that
// serves it: the smallest at least as large, or the largest.
void TestStartup::iconReadsOnlyTheSizeAsked_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("file");
    QTest::newRow("exact 48") << 48 << "icon-48.png";
    QTest::newRow("20 from 22") << 20 << "icon-22.png";
    QTest::newRow("100 from 128") << 100 << "icon-128.png";
    QTest::newRow("300 from 256") << 300 << "icon-256.png";
    QTest::newRow("exact 16") << 16 << "icon-16.png";
}

void TestStartup::iconReadsOnlyTheSizeAsked()
{
    QFETCH(int, side);
    QFETCH(QString, file);
    const QStringList before = look::PicturesRead();
    QCOMPARE(look::AppIcon().availableSizes().size(), 8);
    QCOMPARE(look::PicturesRead(), before);
    const QPixmap pixmap = look::AppIcon().pixmap(QSize(side, side), 1.0);
    QCOMPARE(pixmap.size(), QSize(std::min(side, 256), std::min(side, 256)));
    const QStringList read = ReadSince(before);
    QVERIFY2(read.isEmpty() || read == QStringList{file}, qPrintable(read.join(u' ')));
    QVERIFY(look::PicturesRead().contains(file));
}

// What every window hands the window system: the program's pictures up to
// 64 x 64 and no larger one.  Qt's X11 platform asks for every size offered,
// at the screen's pixel ratio, as a window first appears; that reads no
// larger picture file than the ratio calls for.
void TestStartup::windowIconSizes_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("scale 1") << qreal(1);
    QTest::newRow("scale 2") << qreal(2);
}

void TestStartup::windowIconSizes()
{
    QFETCH(qreal, ratio);
    const QIcon icon = look::WindowIcon();
    const QList<QSize> offered = icon.availableSizes();
    QCOMPARE(offered, (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const char *window : {"FormMain", "FormWelcome", "FormYourNumber", "FormPanel", "FormHelp"})
        QCOMPARE(harness::Window(QString::fromLatin1(window))->windowIcon().availableSizes(), offered);

    const QStringList before = look::PicturesRead();
    for (const QSize &size : offered) {
        const QPixmap pixmap = icon.pixmap(size, ratio);
        QCOMPARE(pixmap.size(), size * ratio);
        QCOMPARE(Rgba(pixmap), Rgba(look::AppIcon().pixmap(size, ratio)));
    }
    for (const QString &file : ReadSince(before)) {
        const int side = file.section(u'-', 1).section(u'.', 0, 0).toInt();
        QVERIFY2(side >= 16 && side <= 64 * ratio, qPrintable(file));
    }
}

// The two-state glyphs: the left half normal, the right half disabled, on
// a transparent ground at the bottom-left corner and all round the shape.
void TestStartup::glyphHalves_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    for (const char *name : {"tick", "cross"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << 1;
        QTest::addRow("%s@2x", name) << QString::fromLatin1(name) << 2;
    }
}

void TestStartup::glyphHalves()
{
    QFETCH(QString, file);
    QFETCH(int, scale);
    const QString path =
        QStringLiteral(":/pictures/%1%2.png").arg(file, scale == 2 ? QStringLiteral("@2x") : QString());
    const QImage strip = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(strip.size(), QSize(32 * scale, 16 * scale));
    QCOMPARE(qAlpha(strip.pixel(0, strip.height() - 1)), 0);
    // Every pixel is either ground or fully drawn: no edge blends.
    int drawn = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            const int alpha = qAlpha(strip.pixel(x, y));
            QVERIFY(alpha == 0 || alpha == 255);
            drawn += alpha == 255;
        }
    QVERIFY(drawn > 0 && drawn < strip.width() * strip.height() / 2);

    const QIcon icon = look::GlyphIcon(file == QStringLiteral("tick") ? look::Glyph::Tick : look::Glyph::Cross);
    const int side = 16 * scale;
    QCOMPARE(Rgba(icon.pixmap(QSize(16, 16), qreal(scale), QIcon::Normal)),
             Rgba(QPixmap::fromImage(strip.copy(0, 0, side, side))));
    QCOMPARE(Rgba(icon.pixmap(QSize(16, 16), qreal(scale), QIcon::Disabled)),
             Rgba(QPixmap::fromImage(strip.copy(side, 0, side, side))));
}

// A fitted label takes exactly the size Qt's own sizing gives a label of
// the same text, face and alignment.
void TestStartup::fitMatchesQtSizing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("flags");
    QTest::newRow("empty") << QString() << look::Sans(11, true) << 0;
    QTest::newRow("digits") << "5291" << look::Sans(11, true) << 0;
    QTest::newRow("heads") << "быков  коров" << look::Sans(11) << 0;
    QTest::newRow("title 24") << "Verdolin" << look::Sans(24) << 0;
    QTest::newRow("underlined") << "www.example.org" << look::Sans(13, true, true) << 0;
    QTest::newRow("centred") << "Вы отгадали число" << look::Sans(16, true) << int(look::Centred);
    QTest::newRow("right") << "© 2026 Команда Verdolin" << look::Sans(11) << int(look::RightAligned);
    QTest::newRow("spaces") << "  4б.0к.  " << look::Times(19) << 0;
    QTest::newRow("arial") << "1234" << look::Arial(16, true) << 0;
}

void TestStartup::fitMatchesQtSizing()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(int, flags);
    QWidget parent;
    QLabel *fitted =
        look::MakeLabel(&parent, "Fitted", QRect(5, 7, 1, 1), text, font, look::Black, flags | look::AutoSize);
    QLabel *plain = look::MakeLabel(&parent, "Plain", QRect(5, 7, 1, 1), text, font, look::Black, flags);
    plain->adjustSize();
    QCOMPARE(fitted->geometry(), QRect(QPoint(5, 7), plain->size()));

    // And again after a change of text, as the board changes its labels.
    const QString longer = text + QStringLiteral("  3б.1к.");
    fitted->setText(longer);
    look::Fit(fitted);
    plain->setText(longer);
    plain->adjustSize();
    QCOMPARE(fitted->geometry(), QRect(QPoint(5, 7), plain->size()));
}

// The faces on the screen: each designed face is asked for by its
// installed stand-in of the same metrics, which the text is set in.
// clang-format off
void TestStartup::designedFacesComeOutInTheirStandIns_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("sans 11") << look::Sans(11) << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("sans 13 bold") << look::Sans(13, true) << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("sans 24") << look::Sans(24) << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("times 19") << look::Times(19) << "Times New Roman" << "Liberation Serif";
    QTest::newRow("arial 16 bold") << look::Arial(16, true) << "Arial" << "Liberation Sans";
}
// clang-format on

void TestStartup::designedFacesComeOutInTheirStandIns()
{
    QFETCH(QFont, font);
    QFETCH(QString, designed);
    QFETCH(QString, shown);
    QCOMPARE(look::Family(designed), shown);
    QCOMPARE(font.family(), shown);
    const QFontInfo info(font);
    QCOMPARE(info.family(), shown);
    QCOMPARE(info.pixelSize(), font.pixelSize());
    QCOMPARE(info.bold(), font.bold());
}

// The panel's fields take their faces only when the panel is first shown;
// on screen they lay out their text as a field given its face at once does.
void TestStartup::panelFieldsLayOutInTheirFaces()
{
    QWidget *panel = harness::Window(QStringLiteral("FormPanel"));
    QVERIFY(panel);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    const QList<QLineEdit *> fields = panel->findChildren<QLineEdit *>();
    QCOMPARE(fields.size(), 5);
    for (QLineEdit *field : fields) {
        QLineEdit reference;
        reference.setFont(field->font());
        reference.setReadOnly(true);
        reference.resize(field->size());
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        for (const QString &text : {QString(), QStringLiteral(" 5")}) {
            field->setText(text);
            reference.setText(text);
            QCOMPARE(field->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
                     reference.inputMethodQuery(Qt::ImCursorRectangle).toRect());
            QCOMPARE(field->sizeHint(), reference.sizeHint());
        }
        field->clear();
    }
    panel->hide();
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
