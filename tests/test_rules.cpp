// Tests of the rules window and the example window: the page's texts and
// layout, the link, the example's answers, scrolling and the pictures.
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "engine/number.h"
#include "forms/annotated.h"
#include "forms/example.h"
#include "forms/help.h"
#include "forms/language.h"
#include "forms/startup.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/pictures.h"
#include "look/window.h"
#include "tests/harness.h"

using namespace Qt::StringLiterals;

namespace {

// Counts the visible top-level windows with the given object name; the comparison adds 1 or 0 per
// widget. Hidden windows are left out, so a test can tell "one window on screen" from "the window
// exists but is not shown", and a second copy would raise the count to 2.
int VisibleWindowsNamed(const QString &name)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && widget->isVisible();
    return count;
}

// Lines a word-wrapped label lays its text out in at its own width.
int Lines(const QLabel *label)
{
    // Integer division drops any rest smaller than a line. With a 13-pixel font height, a needed
    // height of 39 to 51 pixels counts as three lines and 52 as four.
    return label->heightForWidth(label->width()) / label->fontMetrics().height();
}

// Turns the first word of a style string from labels_data() into the colour to expect. Any word
// other than the three tested here, "windowtext" included, falls through to the application's own
// text colour, so a new colour word needs a branch of its own.
QColor Named(const QString &name)
{
    if (name == u"green")
        return look::Green;
    if (name == u"blue")
        return look::Blue;
    if (name == u"black")
        return look::Black;
    return QApplication::palette().color(QPalette::WindowText);
}

// The rules window's scroll box, its page, and a control of the page.
QScrollArea *Box()
{
    return harness::Find<QScrollArea>(harness::Help(), "ScrollBoxHelpRules");
}
QWidget *Page()
{
    return harness::Find(harness::Help(), "PageHelpRules");
}
QLabel *OnPage(const char *name)
{
    return harness::Find<QLabel>(Page(), name);
}

// A label of the example window.
QLabel *InExample(const QString &name)
{
    return harness::Find<QLabel>(harness::Example(), name);
}
QPushButton *ExampleButton()
{
    return harness::Find<QPushButton>(harness::Example(), "BitBtnExample");
}

QScrollBar *Bar()
{
    return Box()->verticalScrollBar();
}
QWidget *Viewport()
{
    return Box()->viewport();
}

// Where a page control stands in the visible part of the scroll box.
int VisibleTop(const QWidget *control)
{
    return control->mapTo(Viewport(), QPoint(0, 0)).y();
}

QImage Rgb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

#ifdef VERDOLIN_PINNED_PICTURES
// A picture's pixels in a few letters: the first 16 hexadecimal digits of
// the SHA-256 of its rows as 32-bit RGB.
QString Digest(const QPixmap &pixmap)
{
    const QImage image = Rgb(pixmap);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4));
    return QString::fromLatin1(hash.result().toHex().left(16));
}
#endif

} // namespace

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { harness::CreateProgramWindows(); }

    // Every test starts from a world of its own: both windows hidden and
    // never shown, the page scrolled to its top.
    void init() { harness::FreshWorld(); }

    // Every label of both windows: place, text, colour, face, opacity, and
    // that the text fits its box and no later control covers it.  A height
    // of 0 marks a note that takes the height its text needs.
    void labels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, const char *window, QRect geometry, const char *style, const QString &text) {
            QTest::newRow(name) << QString::fromLatin1(window) << geometry << QString::fromLatin1(style) << text;
        };
        // LabelHelpMain3, LabelHelpMain4, Label5, Label9 and Label11 are a few
        // pixels wider than designed so that their one-line texts stay on one
        // line in the substitute face (LabelHelpMain4 in every language, the
        // longest Ukrainian «Рахунок»).
        // clang-format off
    row("LabelHelpRules", "FormHelp", {220, 64, 105, 16}, "green 13px bold opaque",
        u"Правила игры"_s);
    row("LabelHelpLabelExample", "FormHelp", {50, 340, 295, 16}, "black 13px opaque",
        u"Правила  можно  понять  быстрее  посмотрев"_s);
    row("LabelHelpExample", "FormHelp", {350, 339, 56, 16}, "blue 13px bold underline opaque",
        u"пример"_s);
    row("LabelHelpPoint", "FormHelp", {408, 341, 3, 16}, "black 13px opaque",
        u"."_s);
    row("LabelHelpMainPic", "FormHelp", {146, 438, 250, 16}, "green 13px bold opaque",
        u"Назначение некоторых объектов"_s);
    row("LabelHelpPanelTitle", "FormHelp", {156, 1101, 236, 16}, "green 13px bold opaque",
        u"Пример использования Панели"_s);
    row("LabelRules1", "FormHelp", {50, 94, 447, 83}, "black 13px",
        u"Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это"_s);
    row("LabelRules2", "FormHelp", {50, 141, 445, 36}, "black 13px",
        u"сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. "_s);
    row("LabelRules3", "FormHelp", {50, 186, 447, 49}, "black 13px opaque",
        u"Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров."_s);
    row("LabelRules4", "FormHelp", {50, 248, 447, 87}, "black 13px opaque",
        u"Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то"_s);
    row("LabelRules5", "FormHelp", {50, 296, 449, 33}, "black 13px opaque",
        u"цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает."_s);
    row("LabelPanel1", "FormHelp", {48, 914, 449, 49}, "black 13px opaque",
        u"Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами "_s);
    row("LabelPanel2", "FormHelp", {48, 962, 449, 67}, "black 13px opaque",
        u"число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка \"Авто\"),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно."_s);
    row("LabelHelpMain5", "FormHelp", {390, 480, 101, 0}, "black 11px",
        u"Кто зеленый - тому и принадлежит ход "_s);
    row("LabelHelpMain4", "FormHelp", {286, 492, 48, 0}, "black 11px",
        u"Счет"_s);
    row("LabelHelpMain6", "FormHelp", {473, 520, 58, 0}, "black 11px",
        u"Вариант числа - его дает Мозг, пытаясь отгадать ваше число"_s);
    row("LabelHelpMain3", "FormHelp", {10, 544, 52, 0}, "black 11px",
        u"Ваше имя"_s);
    row("LabelHelpMain2", "FormHelp", {10, 568, 74, 0}, "black 11px",
        u"Сюда вводите число, которе поможет вам отгадать число мозга"_s);
    row("LabelHelpMain7", "FormHelp", {471, 628, 59, 0}, "black 11px",
        u"Сюда вводите ваш ответ на вариант Мозга"_s);
    row("LabelHelpMain1", "FormHelp", {12, 666, 50, 0}, "black 11px",
        u"Ответ Мозга на ваш вариант"_s);
    row("LabelHelpMain8", "FormHelp", {482, 730, 47, 0}, "black 11px",
        u"Это для контроля"_s);
    row("LabelHelpMain9", "FormHelp", {460, 802, 69, 0}, "black 11px",
        u"Это окно дает подсказки и комментарии"_s);
    row("LabelHelpPanel2", "FormHelp", {455, 1142, 74, 0}, "black 11px",
        u"В эти 4 поля я ввожу цифры, которые отгадал"_s);
    row("LabelHelpPanel1", "FormHelp", {12, 1154, 66, 0}, "black 11px",
        u"Сюда я ввел загаданное мной число"_s);
    row("LabelHelpPanel4", "FormHelp", {12, 1211, 103, 165}, "black 11px",
        u"При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля."_s);
    row("LabelHelpPanel3", "FormHelp", {448, 1274, 81, 0}, "black 11px",
        u"Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как"_s);
    row("Label1", "FormExample", {22, 18, 175, 13}, "windowtext 11px",
        u"Пусть Мозг загадал число \"1234\"."_s);
    row("Label2", "FormExample", {22, 42, 193, 26}, "windowtext 11px",
        u"Вот таблица соответствий вариантов чисел  количеству быков  и  коров :"_s);
    row("Label3", "FormExample", {22, 78, 66, 26}, "windowtext 11px",
        u"5678 - 0б.0к. 9856 - 0б.0к."_s);
    row("Label4", "FormExample", {96, 77, 92, 26}, "windowtext 11px",
        u"здесь вообще нет цифр 1,2,3 или 4."_s);
    row("Label5", "FormExample", {22, 116, 66, 13}, "windowtext 11px",
        u"1234 - 4б.0к."_s);
    row("Label6", "FormExample", {96, 116, 163, 13}, "windowtext 11px",
        u"число совпадает с загаданным."_s);
    row("Label7", "FormExample", {22, 142, 66, 26}, "windowtext 11px",
        u"4321 - 0б.4к. 3412 - 0б.4к."_s);
    row("Label8", "FormExample", {96, 142, 215, 39}, "windowtext 11px",
        u"все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению."_s);
    row("Label9", "FormExample", {22, 194, 66, 13}, "windowtext 11px",
        u"1268 - 2б.0к."_s);
    row("Label10", "FormExample", {96, 194, 195, 26}, "windowtext 11px",
        u"1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном."_s);
    row("Label11", "FormExample", {22, 230, 66, 13}, "windowtext 11px",
        u"1742 - 1б.2к."_s);
    row("Label12", "FormExample", {96, 230, 199, 26}, "windowtext 11px",
        u"1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует."_s);
        // clang-format on
    }

    void labels()
    {
        QFETCH(QString, window);
        QFETCH(QRect, geometry);
        QFETCH(QString, style);
        QFETCH(QString, text);
        const QString name = QString::fromLatin1(QTest::currentDataTag());

        QWidget *shown = harness::Window(window);
        QCOMPARE(shown->objectName(), window);
        shown->show();
        auto *label = harness::Find<QLabel>(shown, name);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);

        const QStringList traits = style.split(u' ');
        QCOMPARE(look::TextColour(label), Named(traits[0]));
        QCOMPARE(label->font().pixelSize(), traits[1].chopped(2).toInt());
        QCOMPARE(label->font().bold(), traits.contains(u"bold"_s));
        QCOMPARE(label->font().underline(), traits.contains(u"underline"_s));
        QCOMPARE(look::IsOpaque(label), traits.contains(u"opaque"_s));
        if (look::IsOpaque(label))
            QCOMPARE(label->palette().color(QPalette::Window), look::White);

        QCOMPARE(label->pos(), geometry.topLeft());
        QCOMPARE(label->width(), geometry.width());
        if (geometry.height() == 0) {
            QVERIFY(label->wordWrap());
            QCOMPARE(label->height(), label->heightForWidth(label->width()));
        } else {
            QCOMPARE(label->height(), geometry.height());
        }

        // The text fits its box in the installed face.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
        else
            QVERIFY2(label->fontMetrics().boundingRect(text).width() <= label->width(), qPrintable(name));

        // Nothing created later lies over the label's top-left corner.
        QCOMPARE(label->parentWidget()->childAt(label->pos() + QPoint(1, 1)), label);
    }

    // A paired paragraph: the first label shows exactly three lines, and
    // the second starts where the fourth would, so the sentence runs on.
    void pairedParagraphs_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("first rules paragraph") << u"LabelRules1"_s << u"LabelRules2"_s;
        QTest::newRow("third rules paragraph") << u"LabelRules4"_s << u"LabelRules5"_s;
        QTest::newRow("panel paragraph") << u"LabelPanel1"_s << u"LabelPanel2"_s;
    }

    void pairedParagraphs()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        auto *head = harness::Find<QLabel>(Page(), first);
        auto *tail = harness::Find<QLabel>(Page(), second);
        QCOMPARE(Lines(head), 3);
        // A line by its face's height or as the label lays it out: a face
        // of East Asian words lays its lines out a pixel taller than its
        // metrics round to, and the Arabic letters' second face (DejaVu
        // Sans) a pixel taller than the first face's height.
        const auto runsOn = [&](int pitch) {
            const int gap = tail->y() - (head->y() + 3 * pitch);
            return gap >= 0 && gap < pitch;
        };
        const int face = head->fontMetrics().height();
        const int laidOut = head->heightForWidth(head->width()) / 3;
        QVERIFY2(runsOn(face) || runsOn(laidOut),
                 qPrintable(u"%1 starts at %2, %3 at %4, its lines %5 or %6 high"_s.arg(second)
                                .arg(tail->y())
                                .arg(first)
                                .arg(head->y())
                                .arg(face)
                                .arg(laidOut)));
        QVERIFY(tail->heightForWidth(tail->width()) <= tail->height());
    }

    void linkShowsOneExampleWindow_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("releaseOnLink");
        QTest::addColumn<bool>("shown");
        QTest::newRow("one click") << 1 << true << true;
        // The second and third click meet a window that is already open, which must neither close
        // nor be doubled.
        QTest::newRow("clicked again while open") << 3 << true << true;
        QTest::newRow("released off the link") << 1 << false << false;
    }

    void linkShowsOneExampleWindow()
    {
        QFETCH(int, clicks);
        QFETCH(bool, releaseOnLink);
        QFETCH(bool, shown);
        harness::Help()->show();
        QLabel *link = OnPage("LabelHelpExample");
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // Remembers the example window before the clicks, to show later that the link opens this
        // very instance and does not put another in its place.
        const QWidget *before = harness::Example();
        for (int i = 0; i < clicks; ++i) {
            if (releaseOnLink) {
                QTest::mouseClick(link, Qt::LeftButton);
            } else {
                // A press on the link with the release at (-20, -20), up and left of its corner,
                // is not a click and must open nothing.
                QTest::mousePress(link, Qt::LeftButton);
                QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, -20));
            }
        }
        QCOMPARE(harness::Example()->isVisible(), shown);
        QCOMPARE(VisibleWindowsNamed(u"FormExample"_s), shown ? 1 : 0);
        QCOMPARE(static_cast<const QWidget *>(harness::Example()), before);
        // The remaining checks concern an open example window, so the row that expects none stops
        // here.
        if (!shown)
            return;
        // Activation arrives from the window system after the show, so the test waits for it
        // before it looks at the focus.
        QVERIFY(QTest::qWaitForWindowActive(harness::Example()));
        QCOMPARE(harness::Example()->focusWidget(), ExampleButton());
        QVERIFY(!(harness::Example()->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!harness::Example()->isModal());

        // The two windows are independent: closing the rules leaves the example.
        harness::Help()->close();
        QVERIFY(harness::Example()->isVisible());
    }

    // The example's answers are the scores of its guesses against the
    // number it names, each guess on a line of its own.
    void exampleAnswersAreScores()
    {
        const QRegularExpression number(u"\"(\\d{4})\""_s);
        const auto secret = number.match(InExample(u"Label1"_s)->text());
        QVERIFY(secret.hasMatch());
        const QString hidden = secret.captured(1);

        const QRegularExpression entry(u"^(\\d{4}) - (\\d)б\\.(\\d)к\\.$"_s);
        int guesses = 0;
        for (int index : {3, 5, 7, 9, 11}) {
            QLabel *label = InExample(u"Label%1"_s.arg(index));
            const QStringList entries = label->text().split(u' ', Qt::SkipEmptyParts).join(u' ').split(u"к. "_s);
            QCOMPARE(Lines(label), int(entries.size()));
            for (QString text : entries) {
                if (!text.endsWith(u"к."_s))
                    text += u"к."_s;
                const auto match = entry.match(text);
                QVERIFY2(match.hasMatch(), qPrintable(text));
                const engine::Answer answer = harness::Score(match.captured(1), hidden);
                QCOMPARE(match.captured(2).toInt(), answer.bulls);
                QCOMPARE(match.captured(3).toInt(), answer.cows);
                ++guesses;
            }
        }
        QCOMPARE(guesses, 7);
    }

    void exampleButtonCloses_data()
    {
        QTest::addColumn<int>("key"); // 0: a mouse click
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // Opens the example and closes it by mouse or by key. The key goes straight to the button,
    // which is fair because the loop below shows that no other control of the window can take the
    // focus.
    void exampleButtonCloses()
    {
        QFETCH(int, key);
        harness::Example()->show();
        QPushButton *button = ExampleButton();
        // The trailing spaces are part of the caption and are compared too.
        QCOMPARE(button->text(), u"OK   "_s);
        // The button is the window's only focusable control.
        for (QWidget *child : harness::Example()->findChildren<QWidget *>())
            QCOMPARE(child->focusPolicy() != Qt::NoFocus, child == button);
        if (key == 0)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(button, Qt::Key(key));
        QVERIFY(!harness::Example()->isVisible());
    }

    void pageFitsTheScrollBox()
    {
        harness::Help()->show();
        QScrollArea *box = Box();
        // One pixel wider and higher than the window's client size of 566 by 384 in
        // showing_data().
        QCOMPARE(box->geometry(), QRect(0, 0, 567, 385));
        QCOMPARE(Page()->height(), 1388);
        // The page is exactly as wide as the visible area, which leaves nothing to scroll
        // sideways; the horizontal maximum of 0 confirms it.
        QCOMPARE(Page()->width(), Viewport()->width());
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        QVERIFY(Bar()->isVisible());
        // With tracking on, the bar reports its value while the handle is being dragged, so the
        // page follows the handle instead of jumping on release.
        QVERIFY(Bar()->hasTracking());
        // The furthest scroll position puts the page's last row at the bottom of the viewport. A
        // viewport 385 pixels high, for instance, would give 1388 - 385 = 1003.
        QCOMPARE(Bar()->maximum(), 1388 - Viewport()->height());
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. The panel picture
        // ends at 1130 + 258 = 1388, exactly where the page does.
        QCOMPARE(OnPage("ImageHelpPanel")->geometry().bottom() + 1, 1388);
        QCOMPARE(Page()->palette().color(QPalette::Window), look::White);
    }

    // Keys and the wheel move the page; at either end the first or the last
    // control shows at the edge of the box.
    void scrolling_data()
    {
        QTest::addColumn<bool>("fromEnd");
        QTest::addColumn<int>("key");        // 0: the wheel
        QTest::addColumn<int>("wheel");      // wheel angle, positive upwards
        QTest::addColumn<QString>("expect"); // "top", "end", "down", "up"
        QTest::newRow("End") << false << int(Qt::Key_End) << 0 << u"end"_s;
        QTest::newRow("Home") << true << int(Qt::Key_Home) << 0 << u"top"_s;
        QTest::newRow("Page Down") << false << int(Qt::Key_PageDown) << 0 << u"down"_s;
        QTest::newRow("Page Up") << true << int(Qt::Key_PageUp) << 0 << u"up"_s;
        QTest::newRow("Down") << false << int(Qt::Key_Down) << 0 << u"down"_s;
        QTest::newRow("Up") << true << int(Qt::Key_Up) << 0 << u"up"_s;
        QTest::newRow("wheel down") << false << 0 << -120 << u"down"_s;
        QTest::newRow("wheel up") << true << 0 << 120 << u"up"_s;
    }

    void scrolling()
    {
        QFETCH(bool, fromEnd);
        QFETCH(int, key);
        QFETCH(int, wheel);
        QFETCH(QString, expect);
        harness::Help()->show();
        QCOMPARE(harness::Help()->focusWidget(), Box());
        const int start = fromEnd ? Bar()->maximum() : 0;
        Bar()->setValue(start);
        if (key) {
            QTest::keyClick(Box(), Qt::Key(key));
        } else {
            const QPointF at(100, 100);
            QWheelEvent event(at, Viewport()->mapToGlobal(at), QPoint(), QPoint(0, wheel), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(Viewport(), &event);
        }
        if (expect == u"end") {
            QCOMPARE(Bar()->value(), Bar()->maximum());
            QCOMPARE(VisibleTop(OnPage("ImageHelpPanel")) + OnPage("ImageHelpPanel")->height(), Viewport()->height());
        } else if (expect == u"top") {
            QCOMPARE(Bar()->value(), 0);
            QCOMPARE(VisibleTop(OnPage("ImageIcon")), 8);
        } else if (expect == u"down") {
            QVERIFY(Bar()->value() > start);
            QCOMPARE(VisibleTop(OnPage("ImageIcon")), 8 - Bar()->value());
        } else {
            QVERIFY(Bar()->value() < start);
        }
    }

    // The pictures at their sizes; the main window's picture is centred in
    // its smaller frame, cut by 55 pixels at the sides and 7 at top and bottom,
    // on a dense screen as on a plain one (rules_2x runs at scale 2, where the
    // pictures are drawn at twice the size).  The page shows what the program
    // draws, at the screen's density, and a picture shown whole is the drawn
    // one itself, not a copy of it.
    void pictures()
    {
        const qreal r = qApp->devicePixelRatio();
        harness::Help()->show();
        QCOMPARE(OnPage("ImageIcon")->geometry(), QRect(12, 8, 32, 32));
        QCOMPARE(OnPage("ImageIcon")->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        QCOMPARE(OnPage("ImageRules")->geometry(), QRect(154, 10, 229, 43));
        QCOMPARE(OnPage("ImageRules")->pixmap().deviceIndependentSize().toSize(), QSize(229, 43));

        const Annotated::Pictures drawn = Annotated::Draw(harness::Help(), r);
        QCOMPARE(drawn.main.size(), QSize(547, 390) * r);
        QCOMPARE(drawn.main.devicePixelRatio(), r);
        QCOMPARE(OnPage("ImageHelpMain")->geometry(), QRect(56, 480, 437, 376));
        QCOMPARE(OnPage("ImageHelpMain")->pixmap().devicePixelRatio(), r);
        QCOMPARE(Rgb(OnPage("ImageHelpMain")->grab()),
                 Rgb(drawn.main).copy(QRect(QPoint(qRound(55 * r), qRound(7 * r)), (QSizeF(437, 376) * r).toSize())));

        QCOMPARE(drawn.panel.size(), QSize(547, 258) * r);
        QCOMPARE(OnPage("ImageHelpPanel")->geometry(), QRect(0, 1130, 547, 258));
        QCOMPARE(Rgb(OnPage("ImageHelpPanel")->grab()), Rgb(drawn.panel));
    }

    // A drawn picture that a label shows whole goes in as it was drawn,
    // shared, not copied; one larger than its label is cut to the part the
    // label shows.
    void drawnPicturesCutOnlyWhereLarger()
    {
        QWidget window;
        auto *whole = new QLabel(&window);
        whole->setGeometry(0, 0, 20, 10);
        auto *cut = new QLabel(&window);
        cut->setGeometry(0, 20, 10, 10);
        cut->setAlignment(Qt::AlignCenter);
        QPixmap drawn(QSize(20, 10) * qApp->devicePixelRatio());
        drawn.setDevicePixelRatio(qApp->devicePixelRatio());
        drawn.fill(Qt::red);
        for (QLabel *label : {whole, cut})
            look::SetDrawnPicture(label, QSize(20, 10), [&drawn](qreal) { return drawn; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(whole->pixmap().cacheKey(), drawn.cacheKey());
        QVERIFY(cut->pixmap().cacheKey() != drawn.cacheKey());
        QCOMPARE(cut->pixmap().deviceIndependentSize().toSize(), QSize(10, 10));
    }

    // The annotated pictures speak the running language, drawn at the
    // screen's density (rules runs at scale 1, rules_2x at 2, rules_1.5x
    // and rules_3x at 1.5 and 3).  In Russian at scale 1 and 2 they are,
    // pixel for pixel, the pictures the rules page has always shown (their
    // digests below); at any other scale they are as sharp as the screen,
    // not the picture of a plainer screen scaled up.  In another language
    // the words in them are that language's, so they are other pictures.
    // The digests hold for the Qt the pictures were first drawn with (see
    // tests/CMakeLists.txt); another Qt draws the windows a little
    // differently, and there the rest is checked.
    void picturesOfTheLanguage()
    {
        const qreal ratio = qApp->devicePixelRatio();
#ifdef VERDOLIN_PINNED_PICTURES
        const struct {
            qreal ratio;
            const char *main;
            const char *panel;
        } russian[] = {{1.0, "209cf8cf846480b3", "cd994c850fec67ad"}, {2.0, "d4fe42130eaaae34", "5177ec4c70f70984"}};
        const bool inRussian = harness::Translators().current() == Language::Default;
#endif
        const Annotated::Pictures drawn = Annotated::Draw(harness::Help(), ratio);
        const Annotated::Pictures plain = Annotated::Draw(harness::Help(), 1.0);
        for (const bool main : {true, false}) {
            const QPixmap &picture = main ? drawn.main : drawn.panel;
            const QSize size = main ? Annotated::MainSize : Annotated::PanelSize;
            QCOMPARE(picture.size(), (QSizeF(size) * ratio).toSize());
            QCOMPARE(picture.devicePixelRatio(), ratio);
#ifdef VERDOLIN_PINNED_PICTURES
            for (const auto &known : russian) {
                if (known.ratio != ratio)
                    continue;
                const QString digest = QString::fromLatin1(main ? known.main : known.panel);
                if (inRussian)
                    QCOMPARE(Digest(picture), digest);
                else
                    QVERIFY2(Digest(picture) != digest, "the picture is the Russian one");
            }
#endif
            if (ratio == 1.0)
                continue;
            // Not scaled up from the plain one, in either way Qt scales.
            const QPixmap &small = main ? plain.main : plain.panel;
            for (Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation})
                QVERIFY(Rgb(picture) != Rgb(small.scaled(picture.size(), Qt::IgnoreAspectRatio, mode)));
        }
    }

    // Both windows: caption and size, the first show centres, later shows
    // keep the place, and showing a shown window leaves one window.
    void showing_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        // A place off to the side where the window is put before its first show; centring has to
        // override it.
        QTest::addColumn<QPoint>("before");
        QTest::newRow("FormHelp") << u"Правила игры"_s << QSize(566, 384) << QPoint(334, 251);
        QTest::newRow("FormExample") << u"Пример"_s << QSize(341, 318) << QPoint(245, 111);
    }

    void showing()
    {
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QPoint, before);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // The world's own rules and example windows, found by name too.
        QWidget *window = name == u"FormHelp" ? static_cast<QWidget *>(harness::Help()) : harness::Example();
        QCOMPARE(window->objectName(), name);
        QCOMPARE(harness::Window(name), window);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), client);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));

        harness::ForgetFirstShows();
        window->move(before);
        window->show();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(window->pos(), look::CentredPosition(window->frameGeometry().size(), screen));

        window->move(40, 30);
        window->hide();
        window->show();
        window->show();
        QCOMPARE(window->pos(), QPoint(40, 30));
        QCOMPARE(VisibleWindowsNamed(name), 1);

        // Closing only hides: the one instance lives on.
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QCOMPARE(harness::Window(name), window);
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the slots. The include after
// it is required because the class with Q_OBJECT is declared in a .cpp file, so its generated code
// must be compiled here.
QTEST_MAIN(TestRules)
#include "test_rules.moc"
