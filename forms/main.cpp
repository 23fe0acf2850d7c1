#include "forms/main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include "forms/about.h"
#include "forms/announce.h"
#include "forms/help.h"
#include "forms/panel.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/keys.h"
#include "look/pictures.h"
#include "look/window.h"

TFormMain *FormMain = nullptr;

namespace {

const QString BrainName = QStringLiteral("               Мозг             ");
const QString StartMessage =
    QStringLiteral("Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\".");
const QString HintGuess = QStringLiteral("Сюда вводите вариант числа");
const QString HintBulls = QStringLiteral("Сюда вводите число быков в варианте Мозга");
const QString HintCows = QStringLiteral("Сюда вводите число коров в варианте Мозга");

} // namespace

TFormMain::TFormMain()
{
    // The client area is fixed below, the window's size follows from it.
    look::SetupWindow(this, "FormMain", QStringLiteral("Verdolin"), QSize(), false);
    // What a screen reader hears of the board; nothing of it is seen.
    Announce::Install(this);

    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->setFixedSize(350, 271);
    setCentralWidget(Client);

    buildMenu();
    buildBoard();
    // The client area is fixed; the window is exactly it plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // One key router for the window and every button on it.  The buttons
    // already carry the shared filter that lets Enter press them
    // (look::MakeButton); installed after it, this one runs before it, takes
    // every typed key but Enter, Space and Tab, and leaves Enter to it.
    installEventFilter(this);
    Client->installEventFilter(this);
    BitBtnOK->installEventFilter(this);
    BitBtnNo->installEventFilter(this);
    for (QPushButton *button : Button)
        button->installEventFilter(this);
}

void TFormMain::buildMenu()
{
    auto item = [this](QMenu *menu, const char *name, const QString &caption,
                       const QKeySequence &shortcut, const QString &hint, void (TFormMain::*handler)()) {
        auto *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setStatusTip(hint);
        if (!shortcut.isEmpty()) {
            action->setShortcut(shortcut);
            // Acts from every window of the program, the panel included.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto separator = [](QMenu *menu, const char *name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    bar->setNativeMenuBar(false);

    MMenuFile = bar->addMenu(QStringLiteral("&Игра"));
    MMenuFile->setObjectName(QStringLiteral("MMenuFile"));
    MenuNew = item(MMenuFile, "MenuNew", QStringLiteral("&Новая Игра"), QKeySequence(Qt::CTRL | Qt::Key_N),
                   QStringLiteral("Начать новую игру"), &TFormMain::MenuNewClick);
    separator(MMenuFile, "N1");
    MenuExit = item(MMenuFile, "MenuExit", QStringLiteral("&Выход"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                    QStringLiteral("Выход из программы"), &TFormMain::MenuExitClick);

    MMenuPanel = bar->addMenu(QStringLiteral("П&анель"));
    MMenuPanel->setObjectName(QStringLiteral("MMenuPanel"));
    MenuPanel = item(MMenuPanel, "MenuPanel", QStringLiteral("П&анель"), QKeySequence(Qt::Key_F2),
                     QStringLiteral("Вызов панели (для вашего удобства)"), &TFormMain::MenuPanelClick);

    MMenuHelp = bar->addMenu(QStringLiteral("&Помощь"));
    MMenuHelp->setObjectName(QStringLiteral("MMenuHelp"));
    MenuHelp = item(MMenuHelp, "MenuHelp", QStringLiteral("&Описание игры"), QKeySequence(Qt::Key_F1),
                    QStringLiteral("Вызов описания игры"), &TFormMain::MenuHelpClick);
    separator(MMenuHelp, "N2");
    MenuAbout = item(MMenuHelp, "MenuAbout", QStringLiteral("О &программе..."), QKeySequence(),
                     QStringLiteral("Verdolin v1.0"), &TFormMain::MenuAboutClick);
}

void TFormMain::buildBoard()
{
    using namespace look;
    QWidget *c = Client;

    // Back to front: the sky, the bevels, the labels, the buttons.
    ImageClouds = new QLabel(c);
    ImageClouds->setObjectName(QStringLiteral("ImageClouds"));
    ImageClouds->setTextFormat(Qt::PlainText);
    ImageClouds->setGeometry(-2, -8, 400, 300);
    SetPicture(ImageClouds, QStringLiteral("clouds"));

    BevelMain = MakeBevel(c, "BevelMain", {0, 0, 353, 269}, Bevel::TopLine);
    BevelHumanBig = MakeBevel(c, "BevelHumanBig", {8, 32, 77, 181}, Bevel::Frame);
    BevelComputerBig = MakeBevel(c, "BevelComputerBig", {192, 32, 151, 181}, Bevel::Frame);
    BevelEditHuman = MakeBevel(c, "BevelEditHuman", {22, 40, 49, 25}, Bevel::SunkenBox, HintGuess);
    Bevel1 = MakeBevel(c, "Bevel1", {282, 50, 13, 21}, Bevel::SunkenBox, HintBulls);
    Bevel2 = MakeBevel(c, "Bevel2", {300, 50, 13, 21}, Bevel::SunkenBox, HintCows);
    BevelTalker = MakeBevel(c, "BevelTalker", {8, 220, 335, 42}, Bevel::SunkenBox);

    LabelHuman = MakeLabel(c, "LabelHuman", {8, 10, 77, 16}, QStringLiteral("Хочу Чаю"),
                           Sans(13, true), Navy, Centred, Lime);
    LabelHuman->setToolTip(QStringLiteral("Это ваше имя"));
    LabelScore = MakeLabel(c, "LabelScore", {112, 8, 57, 21}, QStringLiteral("0 : 0"),
                           Times(19), Maroon, Centred);
    LabelScore->setToolTip(QStringLiteral("Счет"));
    // The spaces around the name make the bar as wide as the Brain's column;
    // the box is held at that width so the bar spans it in any face.
    LabelComputer = MakeLabel(c, "LabelComputer", {192, 10, 150, 16}, BrainName,
                              Sans(13, true), Navy, Centred, Lime);
    LabelComputerBC = MakeLabel(c, "LabelComputerBC", {262, 34, 68, 13}, QStringLiteral("быков  коров"),
                                Sans(11), Navy, AutoSize);
    LabelCompuerNumber = MakeLabel(c, "LabelCompuerNumber", {204, 54, 39, 15}, QStringLiteral("Число :"),
                                   Sans(11), palette().color(QPalette::WindowText), WordWrap);
    LabelComputerNumberValue = MakeLabel(c, "LabelComputerNumberValue", {246, 54, 0, 13}, QString(),
                                         Sans(11, true), Black, AutoSize);
    LabelComputerNumberValue->setToolTip(QStringLiteral("Вариант Мозга"));
    LabelEditComputer1 = MakeLabel(c, "LabelEditComputer1", {284, 54, 0, 13}, QString(),
                                   Sans(11, true), Black, AutoSize);
    LabelEditComputer1->setToolTip(HintBulls);
    LabelEditComputer2 = MakeLabel(c, "LabelEditComputer2", {302, 54, 0, 13}, QString(),
                                   Sans(11, true), Black, AutoSize);
    LabelEditComputer2->setToolTip(HintCows);
    LabelC1 = MakeLabel(c, "LabelC1", {236, 78, 63, 129}, QString(), Sans(11),
                        palette().color(QPalette::WindowText), WordWrap);
    LabelC1->setToolTip(QStringLiteral("Ваши ответы на варианты Мозга"));
    LabelEditHuman = MakeLabel(c, "LabelEditHuman", {28, 44, 37, 19}, QString(), Arial(16, true), Black);
    LabelEditHuman->setToolTip(HintGuess);
    LabelH1 = MakeLabel(c, "LabelH1", {16, 72, 63, 134}, QString(), Sans(11),
                        palette().color(QPalette::WindowText), WordWrap);
    LabelH1->setToolTip(QStringLiteral("Ответы Мозга на ваши варианты"));
    LabelTalker = MakeLabel(c, "LabelTalker", {12, 224, 325, 33}, StartMessage,
                            Sans(13, true), Navy, WordWrap, Red);

    BitBtnOK = MakeButton(c, "BitBtnOK", {94, 32, 89, 31}, QStringLiteral("ОК   "),
                          Sans(11, true), Navy, Glyph::Tick);
    BitBtnNo = MakeButton(c, "BitBtnNo", {94, 66, 89, 27}, QStringLiteral("Отмена "),
                          Sans(11, true), Maroon, Glyph::Cross);
    Button[0] = MakeButton(c, "Button0", {94, 100, 89, 23}, QStringLiteral("0"), Sans(11),
                           palette().color(QPalette::ButtonText));
    for (int d = 1; d <= 9; ++d) {
        const int column = (d - 1) % 3;
        const int row = (d - 1) / 3;
        const QByteArray name = "Button" + QByteArray::number(d);
        Button[d] = MakeButton(c, name.constData(), {94 + 30 * column, 124 + 30 * row, 29, 29},
                               QString::number(d), Sans(11), palette().color(QPalette::ButtonText));
    }

    connect(BitBtnOK, &QPushButton::clicked, this, &TFormMain::BitBtnOKClick);
    connect(BitBtnNo, &QPushButton::clicked, this, &TFormMain::BitBtnNoClick);
    for (int d = 0; d <= 9; ++d)
        connect(Button[d], &QPushButton::clicked, this, [this, d] { ButtonClick(d); });

    // Tab order: OK, Cancel, 0, 1 .. 9.
    QWidget::setTabOrder(BitBtnOK, BitBtnNo);
    QWidget::setTabOrder(BitBtnNo, Button[0]);
    for (int d = 0; d < 9; ++d)
        QWidget::setTabOrder(Button[d], Button[d + 1]);

    BitBtnOK->setEnabled(false);
    BitBtnNo->setEnabled(false);
    for (QPushButton *button : Button)
        button->setEnabled(false);
}

void TFormMain::SetText(QLabel *label, const QString &text)
{
    label->setText(text);
    look::Fit(label);
    Announce::LabelChanged(label);
}

void TFormMain::showEvent(QShowEvent *event)
{
    // A window restored from the task bar is not shown anew: it stays put.
    if (!event->spontaneous())
        FormShow();
    QMainWindow::showEvent(event);
}

void TFormMain::FormShow()
{
    look::CenterOnFirstShow(this, nullptr);
    // A player who cannot see the board hears the message line first: at
    // the start of the run it says how to begin a game.
    Announce::Say(Announce::Topic::Message, LabelTalker->text());
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    // No confirmation: the window closes and the program ends as soon as
    // the event being handled now has run to its end.
    event->accept();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const QChar typed = look::TypedChar(static_cast<QKeyEvent *>(event));
    // Enter and Space are left to the focused button, Tab to the focus
    // chain; a key that types no character is left alone.
    if (typed.isNull() || typed == look::Enter || typed == u' ' || typed == u'\t')
        return false;
    // Every key of the window and of its controls: taken here, so that a key
    // the focused button passes on does not reach the window a second time.
    FormKeyPress(typed);
    return true;
}

void TFormMain::MenuExitClick()
{
    close();
}

void Main::EndWithNo(QDialog *dialog)
{
    dialog->accept();
    FormMain->close();
}

void TFormMain::MenuPanelClick()
{
    if (FormPanel->isVisible()) {
        FormPanel->close();
    } else {
        FormPanel->show();
    }
}

void TFormMain::MenuHelpClick()
{
    FormHelp->show();
    FormHelp->raise();
    FormHelp->activateWindow();
}

void TFormMain::MenuAboutClick()
{
    FormAbout->exec();
}
