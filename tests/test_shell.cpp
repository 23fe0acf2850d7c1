// Tests of the application shell: the welcome dialog, the five outcome
// dialogs and the about window (their layouts, buttons and keys, and the
// player's name reaching the board), and the placement rule.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "forms/about.h"
#include "forms/main.h"
#include "forms/outcome.h"
#include "forms/startup.h"
#include "forms/tables.h"
#include "forms/welcome.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/keys.h"
#include "look/pictures.h"
#include "look/table.h"
#include "look/window.h"
#include "tests/harness.h"

namespace {

const QString SuggestedName = QStringLiteral("Хочу Чаю");

// The colour a control draws its text in.
QColor ShownColour(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget))
        return widget->palette().color(QPalette::Text);
    return look::TextColour(widget);
}

QString ShownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return QString();
}

// Types `text` into `widget` character by character, as the keyboard would;
// "\b" is the Backspace key.
void Type(QWidget *widget, const QString &text)
{
    for (QChar ch : text) {
        if (ch == u'\b')
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Backspace, QString(), Qt::NoModifier);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
    }
}

// Acts on an open dialog as the user would.  `steps` is a space-separated
// script: a key name (Return, Enter, Space, Tab, Escape, Home, Backspace)
// is typed into the dialog's focused control, "cursor=N" puts its cursor
// after N UTF-16 units, "click=Name" clicks the named button with the
// mouse, "paste=text" pastes the text with Ctrl+V into the focused control,
// "menu-paste=text" pastes it with the Paste of the control's context menu,
// "drop=text" drops it at the control's right end, "undo" and "redo" press
// Ctrl+Z and Ctrl+Shift+Z there, "close" uses the close box.  An input
// method's events reach the focused control as Qt delivers them:
// "compose=text" shows text being composed, its cursor at its end,
// "commit=text" commits text in place of what was being composed, and
// "recommit=N,text" commits text in place of the N UTF-16 units before the
// cursor, as an input method converts again what it committed.
void Perform(QDialog *dialog, const QString &steps)
{
    // clang-format off
    static const QHash<QString, Qt::Key> keys = {
        {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Enter"), Qt::Key_Enter},
        {QStringLiteral("Space"), Qt::Key_Space},   {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Home"), Qt::Key_Home},
        {QStringLiteral("Backspace"), Qt::Key_Backspace},
    };
    // clang-format on
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == QStringLiteral("close"))
            dialog->close();
        else if (step.startsWith(QStringLiteral("click=")))
            QTest::mouseClick(harness::Find<QPushButton>(dialog, step.mid(6)), Qt::LeftButton);
        else if (step.startsWith(QStringLiteral("paste="))) {
            QGuiApplication::clipboard()->setText(step.mid(6));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_V, Qt::ControlModifier);
        } else if (step.startsWith(QStringLiteral("menu-paste="))) {
            QGuiApplication::clipboard()->setText(step.mid(11));
            QWidget *field = dialog->focusWidget();
            QContextMenuEvent open(QContextMenuEvent::Keyboard, field->rect().center(),
                                   field->mapToGlobal(field->rect().center()));
            QApplication::sendEvent(field, &open);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const QString paste = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            const QList<QAction *> actions = menu->actions();
            const auto found = std::find_if(actions.cbegin(), actions.cend(),
                                            [&](const QAction *action) { return action->text().endsWith(paste); });
            QVERIFY(found != actions.cend());
            (*found)->trigger();
            menu->close();
        } else if (step.startsWith(QStringLiteral("drop="))) {
            QWidget *field = dialog->focusWidget();
            QMimeData data;
            data.setText(step.mid(5));
            // As a drag ends over the field: it enters, moves, drops.
            const QPoint at(field->width() - 2, field->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &move);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
        } else if (step.startsWith(QStringLiteral("cursor="))) {
            qobject_cast<QLineEdit *>(dialog->focusWidget())->setCursorPosition(step.mid(7).toInt());
        } else if (step.startsWith(QStringLiteral("compose="))) {
            const QString composing = step.mid(8);
            QInputMethodEvent compose(
                composing, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(composing.size()), 1)});
            QApplication::sendEvent(dialog->focusWidget(), &compose);
        } else if (step.startsWith(QStringLiteral("commit="))) {
            QInputMethodEvent commit;
            commit.setCommitString(step.mid(7));
            QApplication::sendEvent(dialog->focusWidget(), &commit);
        } else if (step.startsWith(QStringLiteral("recommit="))) {
            const QString what = step.mid(9);
            const int replaced = what.section(u',', 0, 0).toInt();
            QInputMethodEvent commit;
            commit.setCommitString(what.section(u',', 1), -replaced, replaced);
            QApplication::sendEvent(dialog->focusWidget(), &commit);
        } else if (step == QStringLiteral("undo"))
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        else if (step == QStringLiteral("redo"))
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(dialog->focusWidget(), keys.value(step));
    }
}

// What a modal showing looked like from inside and how it ended.
struct Showing {
    QWidget *modal = nullptr;    // the application's modal window while open
    QString focusOnOpen;         // the dialog's focused control when it opened
    bool openAfterSteps = false; // still open once the steps were done
    int result = -1;             // the modal result
    bool answeredNo = false;     // an outcome dialog reported No
};

// Shows `dialog` modally, performs `steps` inside its modal loop, and ends
// it with the close box if the steps left it open.
Showing RunModal(QDialog *dialog, const QString &steps)
{
    Showing showing;
    QTimer::singleShot(0, dialog, [&] {
        showing.modal = QApplication::activeModalWidget();
        if (QWidget *focus = dialog->focusWidget())
            showing.focusOnOpen = focus->objectName();
        Perform(dialog, steps);
        showing.openAfterSteps = dialog->isVisible();
        if (dialog->isVisible())
            dialog->close();
    });
    // An outcome dialog is shown as the board shows it, and reports the
    // player's answer.
    if (auto *outcome = dynamic_cast<TOutcomeDialog *>(dialog)) {
        showing.answeredNo = outcome->ask() == TOutcomeDialog::Answer::No;
        showing.result = outcome->result();
    } else {
        showing.result = dialog->exec();
    }
    return showing;
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void aboutPictures();
    void tables_data();
    void tables();

    void buttonsAndKeys_data();
    void buttonsAndKeys();
    void playerName_data();
    void playerName();
    void composingShowsWhatFits_data();
    void composingShowsWhatFits();

    void startUp();
    void noDisplay();
    void impossibleScale_data();
    void impossibleScale();
    void impossibleScreenScale_data();
    void impossibleScreenScale();

    void typedChar_data();
    void typedChar();
    void enterPressesButtons_data();
    void enterPressesButtons();

    void centredPosition_data();
    void centredPosition();
    void placement_data();
    void placement();
    void parentWindow_data();
    void parentWindow();
};

void TestShell::initTestCase()
{
    harness::CreateProgramWindows();
}

// Every test, and every row of a table, starts from a world of its own:
// the windows as start-up builds them, never shown, the match before its
// first game.
void TestShell::init()
{
    harness::FreshWorld();
}

void TestShell::windows_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");

    QTest::newRow("FormWelcome") << QStringLiteral("Добро пожаловать!") << QSize(231, 105);
    QTest::newRow("FormYourNumber") << QStringLiteral("Мозг отгадал число!") << QSize(216, 132);
    QTest::newRow("FormWin") << QStringLiteral("Победа!") << QSize(195, 103);
    QTest::newRow("FormOver") << QStringLiteral("Проигрыш...") << QSize(196, 124);
    QTest::newRow("FormCompromis") << QStringLiteral("Ничья!") << QSize(196, 101);
    QTest::newRow("FormYourError") << QStringLiteral("Вы где-то ошиблись!") << QSize(215, 118);
    QTest::newRow("FormAbout") << QStringLiteral("О программе...") << QSize(365, 383);
}

// Fixed-size modal windows with the program's icon and no maximise box.
void TestShell::windows()
{
    QFETCH(QString, caption);
    QFETCH(QSize, client);

    QDialog *dialog = harness::Window<QDialog>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->size(), client);
    QCOMPARE(dialog->minimumSize(), client);
    QCOMPARE(dialog->maximumSize(), client);
    QVERIFY(dialog->isModal());
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!dialog->windowIcon().isNull());
    QVERIFY(!dialog->isVisible());
}

void TestShell::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry"); // labels that size themselves: position only
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font");  // pixel height, then "bold" and "underline" if so
    QTest::addColumn<QColor>("colour"); // invalid: the system's window-text colour

    const QString label = QStringLiteral("QLabel");
    const QString button = QStringLiteral("QPushButton");
    const QString edit = QStringLiteral("QLineEdit");
    const QString again = QStringLiteral("Хотите сыграть еще раз?");
    const QString yes = QStringLiteral("Да   ");
    const QString no = QStringLiteral("Нет  ");
    const QString bold11 = QStringLiteral("11 bold");
    const QString bold16 = QStringLiteral("16 bold");
    const QColor windowText;
    auto row = [](const char *name) { return &QTest::newRow(name); };

    // clang-format off
    *row("FormWelcome/LabelWellcome") << label << QRect(56, 12, 119, 16) << true
        << QStringLiteral("Введите ваше имя") << QStringLiteral("13") << look::Black;
    *row("FormWelcome/EditWelcome") << edit << QRect(56, 32, 121, 24) << false << SuggestedName
        << QStringLiteral("13 bold") << look::Green;
    *row("FormWelcome/BitBtnWelcomeOK") << button << QRect(80, 70, 75, 25) << false
        << QStringLiteral("OK   ") << bold11 << look::Navy;

    *row("FormYourNumber/LabelYourNumber0") << label << QRect(32, 10, 122, 20) << true
        << QStringLiteral("Ваше число :  ") << bold16 << look::Black;
    *row("FormYourNumber/LabelYourNumber") << label << QRect(148, 10, 41, 20) << true
        << QStringLiteral("1234") << bold16 << look::Blue;
    *row("FormYourNumber/LabelOneStep1") << label << QRect(18, 36, 182, 13) << true
        << QStringLiteral("У вас остался последний ход!") << bold11 << look::Black;
    *row("FormYourNumber/LabelOneStep2") << label << QRect(20, 54, 177, 13) << true
        << QStringLiteral("Если сейчас вы не отгадаете") << bold11 << look::Black;
    *row("FormYourNumber/LabelOneStep3") << label << QRect(36, 70, 148, 13) << true
        << QStringLiteral("число, то вы проиграете") << bold11 << look::Black;
    *row("FormYourNumber/BitBtnYourNumberOK") << button << QRect(64, 96, 91, 25) << false
        << QStringLiteral("OK  ") << bold11 << look::Navy;

    *row("FormWin/LabelWin1") << label << QRect(40, 10, 118, 20) << true
        << QStringLiteral("Вы победили!") << bold16 << look::Blue;
    *row("FormWin/LabelWin2") << label << QRect(18, 40, 155, 13) << true << again << bold11
        << look::Black;
    *row("FormWin/BitBtnWinYes") << button << QRect(18, 66, 75, 25) << false << yes << bold11
        << look::Navy;
    *row("FormWin/BitBtnWinNo") << button << QRect(102, 66, 75, 25) << false << no << bold11
        << look::Maroon;

    *row("FormOver/LabelOver1") << label << QRect(40, 16, 119, 20) << true
        << QStringLiteral("Вы проиграли") << bold16 << look::Black;
    *row("FormOver/LabelNumberL") << label << QRect(28, 40, 100, 16) << true
        << QStringLiteral("Число Мозга:") << QStringLiteral("13 bold") << windowText;
    *row("FormOver/LabelNumber") << label << QRect(128, 38, 41, 20) << true
        << QStringLiteral("1234") << bold16 << look::Blue;
    *row("FormOver/LabelOver2") << label << QRect(22, 64, 155, 13) << true << again << bold11
        << look::Black;
    *row("FormOver/BitBtnOverYes") << button << QRect(20, 86, 75, 25) << false << yes << bold11
        << look::Navy;
    *row("FormOver/BitBtnOverNo") << button << QRect(104, 86, 75, 25) << false << no << bold11
        << look::Maroon;

    *row("FormCompromis/LabelCompromis1") << label << QRect(66, 12, 59, 20) << true
        << QStringLiteral("Ничья!") << bold16 << look::Black;
    *row("FormCompromis/LabelCompromis2") << label << QRect(20, 40, 155, 13) << true << again
        << bold11 << look::Black;
    *row("FormCompromis/BitBtnCompromisYes") << button << QRect(20, 66, 75, 25) << false << yes
        << bold11 << look::Navy;
    *row("FormCompromis/BitBtnCompromisNo") << button << QRect(102, 66, 75, 25) << false << no
        << bold11 << look::Maroon;

    *row("FormYourError/LabelYourError1") << label << QRect(18, 10, 180, 20) << true
        << QStringLiteral("Вы где-то ошиблись!") << bold16 << look::Black;
    *row("FormYourError/LabelYourError2") << label << QRect(32, 36, 151, 13) << true
        << QStringLiteral("(проверьте ваши ответы)") << bold11 << look::Black;
    *row("FormYourError/LabelYourError3") << label << QRect(32, 56, 155, 13) << true << again
        << bold11 << look::Black;
    *row("FormYourError/BitBtnYourErrorYes") << button << QRect(28, 82, 77, 25) << false << yes
        << bold11 << look::Navy;
    *row("FormYourError/BitBtnYourErrorNo") << button << QRect(114, 82, 75, 25) << false
        << QStringLiteral("Нет") << bold11 << look::Maroon;

    const QString regular11 = QStringLiteral("11");
    *row("FormAbout/LabelAboutVersion") << label << QRect(146, 10, 174, 29) << true
        << QStringLiteral("Verdolin") << QStringLiteral("24") << look::Navy;
    *row("FormAbout/LabelAboutPlatform") << label << QRect(130, 44, 213, 13) << true
        << QStringLiteral("для Microsoft Windows 9x/Me/NT/2000/XP") << regular11 << look::Black;
    *row("FormAbout/LabelVersion") << label << QRect(204, 64, 61, 13) << true
        << QStringLiteral("Версия 1.03") << regular11 << windowText;
    *row("FormAbout/LabelAboutRights") << label << QRect(158, 84, 150, 13) << true
        << QStringLiteral("© 2026 Команда Verdolin") << regular11 << windowText;
    *row("FormAbout/LabelAbut1") << label << QRect(20, 116, 329, 29) << false
        << QStringLiteral("Логическая игра «Быки и коровы» против компьютера") << regular11
        << look::Maroon;
    *row("FormAbout/LabelLicense") << label << QRect(20, 152, 329, 69) << false
        << QStringLiteral("Программа бесплатная: вы можете свободно пользоваться ею и делиться ею "
                          "с другими. Она предоставляется «как есть», без каких-либо гарантий; "
                          "авторы не отвечают за последствия её использования.")
        << regular11 << windowText;
    *row("FormAbout/LabelStrah") << label << QRect(20, 228, 329, 29) << false
        << QStringLiteral("Используйте на свой страх и риск и не забудьте обновить базы вашего "
                          "антивируса. Всего хорошего.")
        << regular11 << windowText;
    *row("FormAbout/LabelAboutWorker1") << label << QRect(88, 264, 191, 13) << true
        << QStringLiteral("Программирование и дизайн: команда Verdolin") << regular11 << windowText;
    *row("FormAbout/LabelAboutWorker2") << label << QRect(112, 280, 149, 13) << true
        << QStringLiteral("Тестирование: команда Verdolin") << regular11 << windowText;
    *row("FormAbout/LabelSite") << label << QRect(116, 300, 142, 16) << true
        << QStringLiteral("www.example.org") << QStringLiteral("13 bold underline") << look::Blue;
    *row("FormAbout/LabelAboutEmail") << label << QRect(80, 320, 106, 13) << true
        << QStringLiteral("verdolin@example.org") << regular11 << look::Navy;
    *row("FormAbout/LabelAboutICQ") << label << QRect(216, 320, 76, 13) << true
        << QStringLiteral("ICQ: 000-000-000") << regular11 << look::Navy;
    *row("FormAbout/BitBtnAboutOK") << button << QRect(150, 344, 75, 25) << false
        << QStringLiteral("OK   ") << bold11 << look::Navy;
    *row("FormAbout/LabelAboutFree") << label << QRect(280, 348, 77, 29) << false
        << QStringLiteral("Freeware   Open Source") << bold11 << look::Lime;
    // clang-format on
}

// Every control as laid out: kind, place, text, face and colour, and its
// text held whole inside its box and the box inside the window.  The
// windows are as start-up builds them: the number rows show the number
// they were built with, which every ask() replaces with its own, and the
// name field the suggested name, which typing replaces.
void TestShell::controls()
{
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(bool, autoSize);
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(QColor, colour);

    const QStringList path = QString::fromLatin1(QTest::currentDataTag()).split(u'/');
    QDialog *dialog = harness::Window<QDialog>(path[0]);
    QVERIFY(dialog);
    QWidget *control = harness::Find(dialog, path[1]);

    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    if (autoSize)
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
    QVERIFY(dialog->rect().contains(control->geometry()));
    QCOMPARE(ShownText(control), text);

    const QStringList face = font.split(u' ');
    QCOMPARE(control->font().family(), look::Family(QStringLiteral("MS Sans Serif")));
    QCOMPARE(control->font().pixelSize(), face[0].toInt());
    QCOMPARE(control->font().bold(), face.contains(QStringLiteral("bold")));
    QCOMPARE(control->font().underline(), face.contains(QStringLiteral("underline")));
    QCOMPARE(ShownColour(control), colour.isValid() ? colour : qApp->palette().color(QPalette::WindowText));
    QVERIFY(control->toolTip().isEmpty());

    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->autoFillBackground());
        // The text is never clipped: a sized-to-text label grew to it, a
        // fixed box holds all of its wrapped lines.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(QStringLiteral("needs %1 px").arg(label->heightForWidth(label->width()))));
        else
            QVERIFY(label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height());
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        // No buttons carry the cross, Yes and OK buttons the tick.
        const bool cross = colour == look::Maroon;
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->icon().pixmap(16).toImage(),
                 look::GlyphIcon(cross ? look::Glyph::Cross : look::Glyph::Tick).pixmap(16).toImage());
    }
}

void TestShell::aboutPictures()
{
    auto *logo = harness::Find<QLabel>(harness::About(), "ImageLogo");
    QCOMPARE(logo->geometry(), QRect(8, 8, 100, 100));
    QCOMPARE(logo->pixmap().deviceIndependentSize().toSize(), QSize(100, 100));
    // "Freeware" and "Open Source" on a line each.
    const QLabel *free = harness::Find<QLabel>(harness::About(), "LabelAboutFree");
    const int lines = free->heightForWidth(free->width()) / free->fontMetrics().lineSpacing();
    QCOMPARE(lines, 2);
}

void TestShell::tables_data()
{
    QTest::addColumn<QString>("window");
    for (QWidget *window : harness::Windows())
        QTest::newRow(qPrintable(window->objectName())) << window->objectName();
}

// Every window is built from its table, found by the window's name: each
// row is a control of the window with the row's name, of the row's kind,
// where the row puts it, and the rows are made in the table's order, which
// is the order they are painted in.
void TestShell::tables()
{
    QFETCH(QString, window);
    const std::span<const look::Control> table = Tables::Of(window);
    QVERIFY(!table.empty());
    const QWidget *shown = harness::Window(window);
    const QObject *previous = nullptr;
    for (const look::Control &row : table) {
        const QString name = QString::fromLatin1(row.name);
        const QList<QWidget *> found = shown->findChildren<QWidget *>(name);
        QVERIFY2(found.size() == 1, qPrintable(name));
        const QWidget *control = found.front();
        const char *kind = "QLabel";
        switch (row.kind) {
        case look::Kind::Button:
            kind = "QPushButton";
            break;
        case look::Kind::Bevel:
        case look::Kind::SunkenBox:
        case look::Kind::TopLine:
            kind = "QFrame";
            break;
        case look::Kind::Note:
            kind = "QLineEdit";
            break;
        default:
            break;
        }
        QVERIFY2(qstrcmp(control->metaObject()->className(), kind) == 0, qPrintable(name));
        QCOMPARE(control->pos(), row.box.topLeft());
        if (!(row.flags & look::AutoSize))
            QCOMPARE(control->width(), row.box.width());
        if (previous) {
            // Siblings, the later one above the earlier.
            QCOMPARE(control->parent(), previous->parent());
            const QObjectList &children = control->parent()->children();
            QVERIFY2(children.indexOf(previous) < children.indexOf(control), qPrintable(name));
        }
        previous = control;
    }
}

// clang-format off
void TestShell::buttonsAndKeys_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("first");        // the control focused when it opens
    QTest::addColumn<QString>("steps");        // see Perform()
    QTest::addColumn<bool>("ends");            // the steps end the modal showing
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("answersNo");       // the board closes on it (see TestFlow::noEndsTheProgram)

    const int ok = QDialog::Accepted;
    const int closed = QDialog::Rejected;
    auto add = [](const QString &dialog, const QString &first, const QString &what,
                  const QString &steps, bool ends, int result, bool answersNo) {
        QTest::addRow("%s: %s", qPrintable(dialog), qPrintable(what))
            << dialog << first << steps << ends << result << answersNo;
    };

    // The four dialogs that ask whether to play again.
    const QStringList questions = {QStringLiteral("Win"), QStringLiteral("Over"),
                                   QStringLiteral("Compromis"), QStringLiteral("YourError")};
    for (const QString &unit : questions) {
        const QString dialog = QStringLiteral("Form") + unit;
        const QString yes = QStringLiteral("BitBtn%1Yes").arg(unit);
        const QString no = QStringLiteral("BitBtn%1No").arg(unit);
        add(dialog, yes, QStringLiteral("Yes clicked"), QStringLiteral("click=") + yes, true, ok, false);
        add(dialog, yes, QStringLiteral("No clicked"), QStringLiteral("click=") + no, true, ok, true);
        add(dialog, yes, QStringLiteral("Enter presses Yes"), QStringLiteral("Return"), true, ok, false);
        add(dialog, yes, QStringLiteral("keypad Enter presses Yes"), QStringLiteral("Enter"), true, ok, false);
        add(dialog, yes, QStringLiteral("Space presses Yes"), QStringLiteral("Space"), true, ok, false);
        add(dialog, yes, QStringLiteral("Tab then Enter presses No"), QStringLiteral("Tab Return"), true, ok, true);
        add(dialog, yes, QStringLiteral("Tab then Space presses No"), QStringLiteral("Tab Space"), true, ok, true);
        add(dialog, yes, QStringLiteral("close box"), QStringLiteral("close"), true, closed, false);
        add(dialog, yes, QStringLiteral("Escape ignored"), QStringLiteral("Escape"), false, closed, false);
    }

    const QString yourNumber = QStringLiteral("FormYourNumber");
    const QString numberOk = QStringLiteral("BitBtnYourNumberOK");
    add(yourNumber, numberOk, QStringLiteral("OK clicked"), QStringLiteral("click=") + numberOk, true, ok, false);
    add(yourNumber, numberOk, QStringLiteral("Enter presses OK"), QStringLiteral("Return"), true, ok, false);
    add(yourNumber, numberOk, QStringLiteral("Space presses OK"), QStringLiteral("Space"), true, ok, false);
    add(yourNumber, numberOk, QStringLiteral("close box"), QStringLiteral("close"), true, closed, false);
    add(yourNumber, numberOk, QStringLiteral("Escape ignored"), QStringLiteral("Escape"), false, closed, false);

    // OK is the about window's only control that takes the focus, and
    // Escape closes the window as OK does.
    const QString about = QStringLiteral("FormAbout");
    const QString aboutOk = QStringLiteral("BitBtnAboutOK");
    add(about, aboutOk, QStringLiteral("OK clicked"), QStringLiteral("click=") + aboutOk, true, ok, false);
    add(about, aboutOk, QStringLiteral("Tab keeps OK, Enter presses it"), QStringLiteral("Tab Return"), true, ok, false);
    add(about, aboutOk, QStringLiteral("Space presses OK"), QStringLiteral("Space"), true, ok, false);
    add(about, aboutOk, QStringLiteral("Escape acts as OK"), QStringLiteral("Escape"), true, ok, false);
    add(about, aboutOk, QStringLiteral("close box"), QStringLiteral("close"), true, closed, false);

    const QString welcome = QStringLiteral("FormWelcome");
    const QString edit = QStringLiteral("EditWelcome");
    add(welcome, edit, QStringLiteral("Enter in the field is OK"), QStringLiteral("Return"), true, ok, false);
    add(welcome, edit, QStringLiteral("Tab then Enter presses OK"), QStringLiteral("Tab Return"), true, ok, false);
    add(welcome, edit, QStringLiteral("Tab then Space presses OK"), QStringLiteral("Tab Space"), true, ok, false);
    add(welcome, edit, QStringLiteral("close box"), QStringLiteral("close"), true, closed, false);
    add(welcome, edit, QStringLiteral("Escape ignored"), QStringLiteral("Escape"), false, closed, false);
}
// clang-format on

// How each dialog opens and ends: modal, with its first control focused at
// every show, ended by its buttons, Enter, Space and the close box; an
// outcome dialog reports No, and only No, and leaves closing the board to it.
void TestShell::buttonsAndKeys()
{
    QFETCH(QString, dialog);
    QFETCH(QString, first);
    QFETCH(QString, steps);
    QFETCH(bool, ends);
    QFETCH(int, result);
    QFETCH(bool, answersNo);

    QDialog *window = harness::Window<QDialog>(dialog);
    QVERIFY(window);
    harness::Board()->show();

    const Showing showing = RunModal(window, steps);

    QCOMPARE(showing.modal, window);
    QCOMPARE(showing.focusOnOpen, first);
    QCOMPARE(showing.openAfterSteps, !ends);
    QCOMPARE(showing.result, result);
    QVERIFY(!window->isVisible());
    QCOMPARE(showing.answeredNo, answersNo);
    QVERIFY(harness::Board()->isVisible());
}

// clang-format off
void TestShell::playerName_data()
{
    QTest::addColumn<QString>("typed");   // typed into the field; "\b" is Backspace
    QTest::addColumn<QString>("steps");   // then, see Perform()
    QTest::addColumn<QString>("name");    // the name on the board afterwards

    const QString ok = QStringLiteral("click=BitBtnWelcomeOK");
    QTest::newRow("initial text") << QString() << ok << SuggestedName;
    QTest::newRow("empty field") << QStringLiteral("\b") << ok << QString();
    QTest::newRow("spaces kept") << QStringLiteral("  Ян  ") << ok << QStringLiteral("  Ян  ");
    QTest::newRow("ninth character refused") << QStringLiteral("Александра") << ok
                                             << QStringLiteral("Александ");
    // The digits of Arabic and Persian keyboards are characters of a name
    // like any other, one each, kept as typed.
    QTest::newRow("ninth digit of an Arabic or a Persian keyboard refused")
        << QStringLiteral("\u0661\u0662\u0663\u0664\u06F5\u06F6\u06F7\u06F8\u0669") << ok
        << QStringLiteral("\u0661\u0662\u0663\u0664\u06F5\u06F6\u06F7\u06F8");
    // The limit counts the characters a player sees: an emoji (two UTF-16
    // units), a letter with a combining accent, a flag (two code points)
    // are one each, and one that does not fit is refused whole, never cut.
    const QString smile = QStringLiteral("\U0001F600");
    const QString accented = QStringLiteral("e\u0301");
    const QString flag = QStringLiteral("\U0001F1F7\U0001F1FA");
    QTest::newRow("an emoji pasted as the eighth character")
        << QStringLiteral("Алексан") << QStringLiteral("paste=") + smile + u' ' + ok
        << QStringLiteral("Алексан") + smile;
    QTest::newRow("an emoji pasted as the ninth character is refused")
        << QStringLiteral("Александ") << QStringLiteral("paste=") + smile + u' ' + ok
        << QStringLiteral("Александ");
    QTest::newRow("a long paste is cut after the eighth whole character")
        << QStringLiteral("\b") << QStringLiteral("paste=Ян") + smile.repeated(7) + u' ' + ok
        << QStringLiteral("Ян") + smile.repeated(6);
    QTest::newRow("accented letters count once each")
        << QStringLiteral("\b") << QStringLiteral("paste=") + accented.repeated(9) + u' ' + ok
        << accented.repeated(8);
    QTest::newRow("flags count once each")
        << QStringLiteral("\b") << QStringLiteral("paste=") + flag.repeated(9) + u' ' + ok
        << flag.repeated(8);
    QTest::newRow("a ninth character after eight emoji is refused")
        << QStringLiteral("\b") << QStringLiteral("paste=") + smile.repeated(8) + QStringLiteral(" paste=Я Return")
        << smile.repeated(8);
    // The name is one line of printable characters.  A line break pasted
    // inside it parts two words, as the two lines did, so it becomes a
    // space, and a run of them (Windows's CR LF) one space; one at either
    // end is the end of a copied line and goes.  A tab is a space too;
    // other control characters (NUL, escape, delete) are nothing to show
    // and go.
    QTest::newRow("a line break pasted becomes a space")
        << QStringLiteral("\b") << QStringLiteral("paste=Ян\nЛи ") + ok << QStringLiteral("Ян Ли");
    QTest::newRow("CR LF pasted becomes one space")
        << QStringLiteral("\b") << QStringLiteral("paste=Ян\r\nЛи ") + ok << QStringLiteral("Ян Ли");
    QTest::newRow("a copied line's own break goes")
        << QStringLiteral("Ян") << QStringLiteral("paste=\u2028Ли\n\n ") + ok << QStringLiteral("ЯнЛи");
    QTest::newRow("a tab pasted becomes a space")
        << QStringLiteral("\b") << QStringLiteral("paste=Ян\tЛи\t ") + ok << QStringLiteral("Ян Ли ");
    QTest::newRow("control characters go")
        << QStringLiteral("\b")
        << QStringLiteral("paste=") + QChar(0) + QStringLiteral("Я\x1b[31mн\x7f\u0085\u202e ") + ok
        << QStringLiteral("Я[31мн").replace(u'м', u'm');
    QTest::newRow("only control characters leave the selection")
        << QString() << QStringLiteral("paste=\n\x01 ") + ok << SuggestedName;
    QTest::newRow("a line break in a paste cut at the limit")
        << QStringLiteral("Ян") << QStringLiteral("paste=Ли\nАлександра ") + ok << QStringLiteral("ЯнЛи Але");
    QTest::newRow("the menu's paste is one line cut at the limit")
        << QStringLiteral("Ян") << QStringLiteral("menu-paste=Ли\nАлександра ") + ok << QStringLiteral("ЯнЛи Але");
    QTest::newRow("a drop is one line cut at the limit")
        << QStringLiteral("Ян") << QStringLiteral("drop=Ли\nАлександра ") + ok << QStringLiteral("ЯнЛи Але");
    QTest::newRow("a paste cut at the limit before the text after the cursor")
        << QStringLiteral("Ян") << QStringLiteral("Home paste=Александра ") + ok << QStringLiteral("АлексаЯн");
    // A character of many combining marks counts once, but one larger than
    // any real character is refused whole: no half of it stays.
    const QString marks = QStringLiteral("\u0301").repeated(31);
    QTest::newRow("a letter with 31 marks is one character")
        << QStringLiteral("Ян") << QStringLiteral("paste=a") + marks + u' ' + ok
        << QStringLiteral("Ян") + u'a' + marks;
    QTest::newRow("a letter with 32 marks is refused whole")
        << QStringLiteral("Ян") << QStringLiteral("paste=a") + marks + QStringLiteral("\u0301 ") + ok
        << QStringLiteral("Ян");
    QTest::newRow("a mark that would make a character too large is refused")
        << QStringLiteral("Ян") << QStringLiteral("paste=a") + marks + QStringLiteral(" paste=\u0301 ") + ok
        << QStringLiteral("Ян") + u'a' + marks;
    QTest::newRow("a letter between two heaps of marks can be deleted")
        << QStringLiteral("\b") << QStringLiteral("paste=a") + QStringLiteral("\u0301").repeated(20) + u'b'
                                      + QStringLiteral("\u0301").repeated(20)
                                      + QStringLiteral(" cursor=22 Backspace ")
                                      + ok
        << u'a' + QStringLiteral("\u0301").repeated(40);
    QTest::newRow("a paste of 100 000 marks is refused whole")
        << QStringLiteral("Ян") << QStringLiteral("paste=a") + QStringLiteral("\u0301").repeated(100000) + u' ' + ok
        << QStringLiteral("Ян");
    QTest::newRow("a family of four with skin tones is one character")
        << QStringLiteral("Александ\b")
        << QStringLiteral("paste=\U0001F468\U0001F3FB\u200D\U0001F469\U0001F3FB\u200D\U0001F467\U0001F3FB\u200D"
                          "\U0001F466\U0001F3FB ")
               + ok
        << QStringLiteral("Алексан\U0001F468\U0001F3FB\u200D\U0001F469\U0001F3FB\u200D\U0001F467\U0001F3FB\u200D"
                          "\U0001F466\U0001F3FB");
    // Undo and redo keep working after the limit cut a paste or refused a key.
    QTest::newRow("undo after a paste cut at the limit")
        << QStringLiteral("Ян") << QStringLiteral("paste=Александра undo ") + ok << QStringLiteral("Ян");
    QTest::newRow("redo after a paste cut at the limit")
        << QStringLiteral("Ян") << QStringLiteral("paste=Александра undo redo ") + ok
        << QStringLiteral("ЯнАлекса");
    QTest::newRow("undo after a refused key")
        << QStringLiteral("Ян") << QStringLiteral("paste=Александ paste=р undo ") + ok << QStringLiteral("Ян");
    QTest::newRow("undo after a pasted line break")
        << QStringLiteral("Ян") << QStringLiteral("paste=\nЛи undo redo undo ") + ok << QStringLiteral("Ян");
    // A name typed through an input method (Japanese, Chinese, Korean) is
    // composed, then committed; the commit is held to the limit as typed
    // text is, in whole characters (𠮷, a Japanese name's character outside
    // the basic plane, is two UTF-16 units).
    QTest::newRow("a name composed, then committed")
        << QStringLiteral("\b") << QStringLiteral("compose=や compose=やまだ compose=山田 commit=山田 ") + ok
        << QStringLiteral("山田");
    QTest::newRow("a composition replaces the selected suggestion")
        << QString() << QStringLiteral("compose=す compose=すずき commit=鈴木 ") + ok << QStringLiteral("鈴木");
    QTest::newRow("a commit is cut after the eighth whole character")
        << QStringLiteral("Алексан") << QStringLiteral("compose=やまだ commit=山田 ") + ok
        << QStringLiteral("Алексан山");
    QTest::newRow("a character outside the basic plane committed as the eighth")
        << QStringLiteral("Алексан") << QStringLiteral("commit=\U00020BB7野 ") + ok
        << QStringLiteral("Алексан\U00020BB7");
    QTest::newRow("a character outside the basic plane committed as the ninth is refused")
        << QStringLiteral("Александ") << QStringLiteral("compose=\U00020BB7 commit=\U00020BB7 ") + ok
        << QStringLiteral("Александ");
    QTest::newRow("a commit converted again in a full field")
        << QStringLiteral("\b") << QStringLiteral("commit=山田太郎花子一二 recommit=2,三四五 ") + ok
        << QStringLiteral("山田太郎花子三四");
    QTest::newRow("a composition given up leaves the name as it was")
        << QStringLiteral("Ян") << QStringLiteral("compose=やま compose= ") + ok << QStringLiteral("Ян");
    QTest::newRow("Enter is OK") << QStringLiteral("Вася") << QStringLiteral("Return")
                                 << QStringLiteral("Вася");
    QTest::newRow("markup shown as typed") << QStringLiteral("<b>x</b>") << ok
                                           << QStringLiteral("<b>x</b>");
    QTest::newRow("close box keeps the suggested name") << QStringLiteral("Петя")
                                                     << QStringLiteral("close") << SuggestedName;
}
// clang-format on

// The name reaches the board exactly as typed, and only through OK.
void TestShell::playerName()
{
    QFETCH(QString, typed);
    QFETCH(QString, steps);
    QFETCH(QString, name);

    // The fresh world suggests the default name.
    auto *field = harness::Find<QLineEdit>(harness::Welcome(), "EditWelcome");
    QString selected;
    QTimer::singleShot(0, harness::Welcome(), [&] {
        // The whole suggestion is selected, so typing replaces it.
        selected = field->selectedText();
        Type(field, typed);
        Perform(harness::Welcome(), steps);
        if (harness::Welcome()->isVisible())
            harness::Welcome()->close();
    });
    harness::Welcome()->exec();

    QCOMPARE(selected, SuggestedName);
    QCOMPARE(QString::fromStdString(harness::Game().match.state().playerName), name);
    const auto *shown = harness::Find<QLabel>(harness::Board(), "LabelHuman");
    QCOMPARE(shown->text(), name);
    QCOMPARE(shown->textFormat(), Qt::PlainText);
}

// What an input method is composing shows in the field only as far as
// the name has room for it, in whole characters: the field looks as it
// would with only that much composed.
// clang-format off
void TestShell::composingShowsWhatFits_data()
{
    QTest::addColumn<QString>("typed");      // typed into the field first; "\b" is Backspace
    QTest::addColumn<QString>("composing");  // what the input method composes
    QTest::addColumn<QString>("shown");      // what of it the field shows
    QTest::addColumn<QString>("left");       // the field's text meanwhile

    // Composing is not typing: the text stays as it was, but for a
    // selection, which the composition takes the place of.
    QTest::newRow("room for all of it") << QStringLiteral("\b") << QStringLiteral("やまだ") << QStringLiteral("やまだ")
                                        << QString();
    QTest::newRow("room for one of three") << QStringLiteral("Алексан") << QStringLiteral("たなか")
                                           << QStringLiteral("た") << QStringLiteral("Алексан");
    QTest::newRow("no room") << QStringLiteral("Александ") << QStringLiteral("た") << QString()
                             << QStringLiteral("Александ");
    QTest::newRow("a character outside the basic plane whole")
        << QStringLiteral("Алексан") << QStringLiteral("\U00020BB7野") << QStringLiteral("\U00020BB7")
        << QStringLiteral("Алексан");
    QTest::newRow("a character outside the basic plane, no room")
        << QStringLiteral("Александ") << QStringLiteral("\U00020BB7") << QString() << QStringLiteral("Александ");
    QTest::newRow("the selected suggestion makes room") << QString() << QStringLiteral("すずきたろうはなこ")
                                                        << QStringLiteral("すずきたろうはな") << QString();
}
// clang-format on

void TestShell::composingShowsWhatFits()
{
    QFETCH(QString, typed);
    QFETCH(QString, composing);
    QFETCH(QString, shown);
    QFETCH(QString, left);

    // The cursor stays drawn, so that two looks at the field differ only
    // by what it shows.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    auto *welcome = harness::Welcome();
    auto *field = harness::Find<QLineEdit>(welcome, "EditWelcome");
    welcome->show();
    QVERIFY(QTest::qWaitForWindowExposed(welcome));
    field->setFocus();
    field->selectAll();
    Type(field, typed);
    const auto look = [&](const QString &composition) {
        Perform(welcome, QStringLiteral("compose=") + composition);
        const QImage image = field->grab().toImage();
        Perform(welcome, QStringLiteral("compose="));
        return image;
    };
    const QImage bare = look(QString());
    const QImage asComposed = look(composing);
    const QString meanwhile = field->text();
    const QImage asShown = look(shown);
    welcome->hide();
    QApplication::setCursorFlashTime(flashTime);

    QCOMPARE(asComposed, asShown);
    QCOMPARE(asShown == bare, shown.isEmpty());
    QCOMPARE(meanwhile, left);
}

// clang-format off
void TestShell::typedChar_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");      // the text the key event carries
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("typed");         // the character code; 0: none

    const int none = Qt::NoModifier;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QStringLiteral("\x1b") << none << 27;
    QTest::newRow("Escape without text") << int(Qt::Key_Escape) << QString() << none << 27;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << QStringLiteral("\b") << none << 8;
    QTest::newRow("Backspace without text") << int(Qt::Key_Backspace) << QString() << none << 8;
    QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("\r") << none << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QString() << int(Qt::KeypadModifier) << 13;
    QTest::newRow("digit") << int(Qt::Key_7) << QStringLiteral("7") << none << int('7');
    QTest::newRow("keypad digit") << int(Qt::Key_0) << QStringLiteral("0") << int(Qt::KeypadModifier) << int('0');
    QTest::newRow("shifted mark") << int(Qt::Key_Exclam) << QStringLiteral("!") << int(Qt::ShiftModifier)
                                  << int('!');
    QTest::newRow("Space") << int(Qt::Key_Space) << QStringLiteral(" ") << none << int(' ');
    QTest::newRow("Cyrillic letter") << int(Qt::Key_unknown) << QStringLiteral("ж") << none << 0x0436;
    QTest::newRow("Ctrl with a digit") << int(Qt::Key_1) << QStringLiteral("1") << int(Qt::ControlModifier) << 0;
    QTest::newRow("Alt with a digit") << int(Qt::Key_1) << QStringLiteral("1") << int(Qt::AltModifier) << 0;
    QTest::newRow("Ctrl with Escape") << int(Qt::Key_Escape) << QStringLiteral("\x1b")
                                      << int(Qt::ControlModifier) << 0;
    QTest::newRow("Alt with Return") << int(Qt::Key_Return) << QStringLiteral("\r") << int(Qt::AltModifier)
                                     << 0;
    QTest::newRow("function key") << int(Qt::Key_F2) << QString() << none << 0;
    QTest::newRow("two characters at once") << int(Qt::Key_unknown) << QStringLiteral("12") << none << 0;
}
// clang-format on

// The one reading of a key press that every window's key router takes.
void TestShell::typedChar()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(int, typed);

    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(int(look::TypedChar(&event).unicode()), typed);
}

// clang-format off
void TestShell::enterPressesButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");

    const int none = Qt::NoModifier;
    QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("\r") << none << true << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QStringLiteral("\r") << int(Qt::KeypadModifier) << true
                                  << 1;
    QTest::newRow("Shift with Return") << int(Qt::Key_Return) << QStringLiteral("\r") << int(Qt::ShiftModifier)
                                       << true << 1;
    QTest::newRow("Ctrl with Return") << int(Qt::Key_Return) << QStringLiteral("\r") << int(Qt::ControlModifier)
                                      << true << 0;
    QTest::newRow("Alt with Return") << int(Qt::Key_Return) << QStringLiteral("\r") << int(Qt::AltModifier) << true
                                     << 0;
    QTest::newRow("Ctrl with keypad Enter") << int(Qt::Key_Enter) << QStringLiteral("\r")
                                            << int(Qt::ControlModifier | Qt::KeypadModifier) << true << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << QStringLiteral("a") << none << true << 0;
    QTest::newRow("Return on a disabled button") << int(Qt::Key_Return) << QStringLiteral("\r") << none << false
                                                 << 0;
}
// clang-format on

// Enter presses the focused button of any window; held with Ctrl or Alt it
// is a command and presses nothing.
void TestShell::enterPressesButtons()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);

    QWidget window;
    QPushButton *button =
        look::MakeButton(&window, "Button", QRect(8, 8, 75, 25), QStringLiteral("Да"), look::Sans(11), look::Black);
    button->setEnabled(enabled);
    int clicked = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicked] { ++clicked; });
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(button, &press);
    QCOMPARE(clicked, clicks);
}

// clang-format off
void TestShell::centredPosition_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("237x130 on 800x600") << QSize(237, 130) << QSize(800, 600) << QPoint(282, 235);
    QTest::newRow("halves truncated before subtracting") << QSize(801, 601) << QSize(1024, 768)
                                                         << QPoint(112, 84);
    QTest::newRow("larger than the screen, not clamped") << QSize(1001, 700) << QSize(800, 600)
                                                         << QPoint(-100, -50);
}
// clang-format on

void TestShell::centredPosition()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, screen);
    QFETCH(QPoint, position);

    QCOMPARE(look::CentredPosition(outer, screen), position);
}

// clang-format off
void TestShell::placement_data()
{
    QTest::addColumn<bool>("everyShow");

    QTest::newRow("FormWelcome") << true;
    for (const char *name : {"FormYourNumber", "FormWin", "FormOver", "FormCompromis",
                             "FormYourError", "FormAbout"})
        QTest::newRow(name) << false;
}
// clang-format on

// The first show centres every window; a window of the first-show kind then
// keeps wherever it was moved to, the welcome dialog is centred again.
void TestShell::placement()
{
    QFETCH(bool, everyShow);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QDialog *dialog = harness::Window<QDialog>(name);
    QVERIFY(dialog);
    harness::ForgetFirstShows();
    dialog->move(3, 4);

    dialog->show();
    const QPoint centred =
        look::CentredPosition(dialog->frameGeometry().size(), QGuiApplication::primaryScreen()->geometry().size());
    QCOMPARE(dialog->pos(), centred);

    const QPoint moved = centred + QPoint(37, -23);
    dialog->move(moved);
    dialog->hide();
    dialog->show();
    QCOMPARE(dialog->pos(), everyShow ? centred : moved);
}

void TestShell::parentWindow_data()
{
    QTest::addColumn<bool>("overBoard");

    for (const char *name : {"FormYourNumber", "FormYourError", "FormWin", "FormCompromis", "FormOver", "FormAbout"})
        QTest::newRow(name) << true;
    // Opens before the board is on the screen.
    QTest::newRow("FormWelcome") << false;
    // Kept above every window by its own flag; on Wayland it belongs to the board.
    QTest::newRow("FormPanel") << false;
    QTest::newRow("FormHelp") << false;
}

// A dialog shown over the board has the board as its parent window, which
// tells the window system that it belongs there; it stays a top-level
// widget of its own, with its own flags.
void TestShell::parentWindow()
{
    QFETCH(bool, overBoard);
    QWidget *window = harness::Window(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(window);
    const Qt::WindowFlags flags = window->windowFlags();

    window->show();
    QVERIFY(window->windowHandle());
    // Not while the board is hidden.
    QCOMPARE(window->windowHandle()->transientParent(), nullptr);
    window->hide();

    harness::Board()->show();
    QVERIFY(QTest::qWaitForWindowExposed(harness::Board()));
    window->show();
    QCOMPARE(window->windowHandle()->transientParent(), overBoard ? harness::Board()->windowHandle() : nullptr);
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->windowFlags(), flags);
}

// The welcome dialog comes first and alone; the main window follows,
// centred, and closing it ends the event loop with status 0.
void TestShell::startUp()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Verdolin"));
    QVERIFY(QGuiApplication::quitOnLastWindowClosed() == false);
    QStringList visibleWithWelcome;
    bool welcomeWasModal = false;
    bool mainShown = false;
    QPoint mainAt;
    QTimer::singleShot(0, harness::Welcome(), [&] {
        welcomeWasModal = QApplication::activeModalWidget() == harness::Welcome();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != harness::Welcome())
                visibleWithWelcome << window->objectName();
        harness::Find<QPushButton>(harness::Welcome(), "BitBtnWelcomeOK")->click();
        // Once the dialog is answered the board shows and the event loop
        // runs; there the board is noted and closed.
        QTimer::singleShot(0, harness::Board(), [&] {
            mainShown = harness::Board()->isVisible();
            mainAt = harness::Board()->pos();
            harness::Board()->close();
        });
    });
    // Ends a loop that would not end; gone with the test.
    QObject guard;
    QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(99); });
    QCOMPARE(Startup::Start(harness::Current().windows), 0);
    QVERIFY(welcomeWasModal);
    QCOMPARE(visibleWithWelcome, QStringList());
    QVERIFY(mainShown);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(mainAt, look::CentredPosition(harness::Board()->frameGeometry().size(), screen));
    QVERIFY(!harness::Board()->isVisible());
}

// Without a display the program says so in one line and fails cleanly.
void TestShell::noDisplay()
{
    const harness::ProgramRun run =
        harness::RunWithoutDisplay(QStringLiteral(VERDOLIN_BINARY), {}, QStringLiteral("xcb"));
    QVERIFY(run.ended);
    QCOMPARE(run.status, 1);
    const QStringList lines = run.error.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().startsWith(QStringLiteral("verdolin: ")));
    QVERIFY(run.out.isEmpty());
}

// clang-format off
void TestShell::impossibleScale_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("platform");
    // Each a number to Qt, which would take it: as Qt reads numbers, in
    // any case and with spaces around.
    QTest::newRow("zero") << "QT_SCALE_FACTOR=0" << "offscreen";
    QTest::newRow("zero on X11") << "QT_SCALE_FACTOR=0" << "xcb";
    QTest::newRow("negative") << "QT_SCALE_FACTOR=-2" << "offscreen";
    QTest::newRow("not a number") << "QT_SCALE_FACTOR=nan" << "offscreen";
    QTest::newRow("not a number on X11") << "QT_SCALE_FACTOR=nan" << "xcb";
    QTest::newRow("NaN") << "QT_SCALE_FACTOR=NaN" << "offscreen";
    QTest::newRow("NAN on X11") << "QT_SCALE_FACTOR=NAN" << "xcb";
    QTest::newRow("INF") << "QT_SCALE_FACTOR=INF" << "offscreen";
    QTest::newRow("Inf") << "QT_SCALE_FACTOR=Inf" << "offscreen";
    QTest::newRow("space before nan") << "QT_SCALE_FACTOR= nan" << "offscreen";
    QTest::newRow("space after nan") << "QT_SCALE_FACTOR=nan " << "offscreen";
    QTest::newRow("infinite") << "QT_SCALE_FACTOR=inf" << "offscreen";
    QTest::newRow("minus infinite") << "QT_SCALE_FACTOR=-inf" << "offscreen";
    QTest::newRow("too small to draw at") << "QT_SCALE_FACTOR=1e-300" << "offscreen";
    QTest::newRow("too large to draw at") << "QT_SCALE_FACTOR=1e300" << "offscreen";
    QTest::newRow("below 1") << "QT_SCALE_FACTOR=0.99" << "offscreen";
    QTest::newRow("above 10") << "QT_SCALE_FACTOR=10.01" << "offscreen";
    QTest::newRow("zero written long") << "QT_SCALE_FACTOR=0000000000000000000000000000000000000000000000000000000"
                                          "0000000000000000000000000000000000000000000000000000000000000000000000000"
                                       << "offscreen";
    // The screens' factors, in the screens' order or by name.
    QTest::newRow("screen infinite") << "QT_SCREEN_SCALE_FACTORS=inf" << "offscreen";
    QTest::newRow("screen infinite on X11") << "QT_SCREEN_SCALE_FACTORS=inf" << "xcb";
    QTest::newRow("screen 1e308") << "QT_SCREEN_SCALE_FACTORS=1e308" << "offscreen";
    QTest::newRow("screen 1e-300") << "QT_SCREEN_SCALE_FACTORS=1e-300" << "offscreen";
    QTest::newRow("screen 0.05") << "QT_SCREEN_SCALE_FACTORS=0.05" << "offscreen";
    QTest::newRow("screen 11") << "QT_SCREEN_SCALE_FACTORS=11" << "offscreen";
    QTest::newRow("second screen NaN") << "QT_SCREEN_SCALE_FACTORS=2; NaN" << "offscreen";
    QTest::newRow("screen by name") << "QT_SCREEN_SCALE_FACTORS=HDMI-1=2;DP-1=INF " << "offscreen";
    QTest::newRow("screen by name, zero") << "QT_SCREEN_SCALE_FACTORS=HDMI-1=0" << "offscreen";
}
// clang-format on

// A scale factor that no window can be drawn at is refused in one line,
// with the status of a bad command line, before any window or display:
// on X11 without a display the program still says this, not that it has
// no display.
void TestShell::impossibleScale()
{
    QFETCH(QString, variable);
    QFETCH(QString, platform);
    const harness::ProgramRun run =
        harness::RunWithoutDisplay(QStringLiteral(VERDOLIN_BINARY), {}, platform, {variable});
    QVERIFY(run.ended);
    QCOMPARE(run.status, 2);
    const QStringList lines = run.error.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(
        lines.first(),
        QStringLiteral("verdolin: %1: в таком масштабе окна не нарисовать; укажите число от 1 до 10.")
            .arg(variable.size() > 100 ? variable.left(79 + variable.indexOf(u'=') + 1) + QChar(0x2026) : variable));
    QVERIFY(run.out.isEmpty());
}

// The scale a screen asks for, which both variables make together, is
// checked as Qt reports it once the display is open: one line, status 2.
// Every scale allowed works (test_look draws the windows at them).
void TestShell::impossibleScreenScale_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("4 times 4") << QStringList{"QT_SCALE_FACTOR=4", "QT_SCREEN_SCALE_FACTORS=4"} << 2
                               << "verdolin: экран просит масштаб 16, а окна рисуются только в масштабе от 1 до 10.";
    QTest::newRow("10 times 1.5") << QStringList{"QT_SCALE_FACTOR=10", "QT_SCREEN_SCALE_FACTORS=1.5"} << 2
                                  << "verdolin: экран просит масштаб 15, а окна рисуются только в масштабе от 1 до 10.";
}

void TestShell::impossibleScreenScale()
{
    QFETCH(QStringList, variables);
    QFETCH(int, status);
    QFETCH(QString, said);
    const harness::ProgramRun run =
        harness::RunWithoutDisplay(QStringLiteral(VERDOLIN_BINARY), {}, QStringLiteral("offscreen"), variables);
    QVERIFY(run.ended);
    QCOMPARE(run.status, status);
    QCOMPARE(run.error.split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral("verdolin")), QStringList{said});
    QVERIFY(run.out.isEmpty());
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
