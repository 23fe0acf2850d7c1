#include "forms/main.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include "forms/about.h"
#include "forms/announce.h"
#include "forms/example.h"
#include "forms/help.h"
#include "forms/outcome.h"
#include "forms/panel.h"
#include "forms/tables.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/table.h"
#include "look/hiding.h"
#include "look/keys.h"
#include "look/window.h"

TFormMain::TFormMain(match::Match &match, match::Notepad &notepad, Announce::Announcer &announcer)
    : m_match(match), m_notepad(notepad), m_announcer(announcer)
{
    // The client area is fixed below, the window's size follows from it.
    look::SetupWindow(this, "FormMain", Texts::Of("FormMain", "Caption"), QSize(), false);
    // The board draws each change first, then the screen reader hears it.
    m_match.addListener(this);
    // What a screen reader hears of the board; nothing of it is seen.
    m_announcer.attach(this);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(350, 271);
    setCentralWidget(client);

    buildMenu();
    buildBoard(client);
    // The client area is fixed; the window is exactly it plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // One key router for the window and every button on it.  The buttons
    // already carry the shared filter that lets Enter press them
    // (look::MakeButton); installed after it, this one runs before it, takes
    // every typed key but Enter, Space and Tab, and leaves Enter to it.
    installEventFilter(this);
    client->installEventFilter(this);
    BitBtnOK->installEventFilter(this);
    BitBtnNo->installEventFilter(this);
    for (QPushButton *button : Button)
        button->installEventFilter(this);
}

TFormMain::~TFormMain()
{
    m_match.removeListener(this);
    // The windows the board opens go with it.  On Wayland one still on
    // screen (the panel at the end of the run) hides first, as any window
    // hides there (look::HideAfterFrame): a window destroyed while shown
    // tears its surface down just the same.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QList<QWidget *> windows{m_panel.get(), m_help.get(), m_about.get()};
    if (m_help)
        windows << &m_help->example();
    for (QWidget *window : windows)
        if (window && window->isVisible())
            window->hide();
}

void TFormMain::setVisible(bool visible)
{
    if (visible)
        QMainWindow::setVisible(true);
    else
        look::HideAfterFrame(this, [this] { QMainWindow::setVisible(false); });
}

void TFormMain::own(QWidget *window)
{
    // On X11 Qt already names the program's window group as the owner of
    // every dialog (WM_TRANSIENT_FOR), which keeps the dialogs above all of
    // the program's windows.  A window manager told the board itself may
    // attach a modal dialog to the board and centre it there (GNOME), or
    // hand the focus back later when it closes (openbox), so there the
    // dialogs keep the group, and stand where the program puts them.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        look::BelongTo(window, this);
}

void TFormMain::makeOutcomeDialogs()
{
    if (!m_outcomeDialogs.empty())
        return;
    m_outcomeDialogs = TOutcomeDialog::makeAll(m_announcer);
    for (const auto &dialog : m_outcomeDialogs)
        own(dialog.get());
}

QList<QWidget *> TFormMain::outcomeDialogs()
{
    makeOutcomeDialogs();
    QList<QWidget *> dialogs;
    for (const auto &dialog : m_outcomeDialogs)
        dialogs << dialog.get();
    return dialogs;
}

TFormHelp &TFormMain::help()
{
    if (!m_help)
        m_help = std::make_unique<TFormHelp>();
    return *m_help;
}

TFormAbout &TFormMain::about()
{
    if (!m_about) {
        m_about = std::make_unique<TFormAbout>();
        own(m_about.get());
    }
    return *m_about;
}

TFormPanel &TFormMain::panel()
{
    if (!m_panel) {
        m_panel = std::make_unique<TFormPanel>(m_notepad, m_match, m_announcer);
        // A Wayland client cannot keep a window above all others, only a
        // window above its parent: there the panel stays over the board as
        // its child.  Elsewhere it keeps to its own stay-on-top flag.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            look::BelongTo(m_panel.get(), this);
    }
    return *m_panel;
}

void TFormMain::prepare()
{
    makeOutcomeDialogs();
    help();
    about();
    panel();
}

void TFormMain::buildMenu()
{
    auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                       const QString &hint, void (TFormMain::*handler)()) {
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

    auto *MMenuFile = bar->addMenu(Texts::Of("FormMain", "MMenuFile"));
    MMenuFile->setObjectName(QStringLiteral("MMenuFile"));
    item(MMenuFile, "MenuNew", Texts::Of("FormMain", "MenuNew"), QKeySequence(Qt::CTRL | Qt::Key_N),
         Texts::Of("FormMain", "MenuNew:Hint"), &TFormMain::MenuNewClick);
    separator(MMenuFile, "N1");
    item(MMenuFile, "MenuExit", Texts::Of("FormMain", "MenuExit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
         Texts::Of("FormMain", "MenuExit:Hint"), &TFormMain::MenuExitClick);

    auto *MMenuPanel = bar->addMenu(Texts::Of("FormMain", "MMenuPanel"));
    MMenuPanel->setObjectName(QStringLiteral("MMenuPanel"));
    item(MMenuPanel, "MenuPanel", Texts::Of("FormMain", "MenuPanel"), QKeySequence(Qt::Key_F2),
         Texts::Of("FormMain", "MenuPanel:Hint"), &TFormMain::MenuPanelClick);

    auto *MMenuHelp = bar->addMenu(Texts::Of("FormMain", "MMenuHelp"));
    MMenuHelp->setObjectName(QStringLiteral("MMenuHelp"));
    item(MMenuHelp, "MenuHelp", Texts::Of("FormMain", "MenuHelp"), QKeySequence(Qt::Key_F1),
         Texts::Of("FormMain", "MenuHelp:Hint"), &TFormMain::MenuHelpClick);
    separator(MMenuHelp, "N2");
    item(MMenuHelp, "MenuAbout", Texts::Of("FormMain", "MenuAbout"), QKeySequence(),
         Texts::Of("FormMain", "MenuAbout:Hint"), &TFormMain::MenuAboutClick);
}

// The board, back to front: the sky, the bevels, the labels, OK and Cancel,
// the digits.  The labels it writes on start empty (Written) and show their
// hints as tooltips; the labels a screen reader hears by a spoken name are
// told of (Told) with what they show.
std::span<const look::Control> Tables::Board()
{
    using namespace look;
    using Announce::Shows;
    constexpr Face name{13, true};
    constexpr Face text{11};
    constexpr Face entry{11, true};
    constexpr Face score{19, false, false, Typeface::Times};
    constexpr Face guess{16, true, false, Typeface::Arial};
    constexpr Face button{11, true};
    static const Control controls[] = {
        {"ImageClouds", {-2, -8, 400, 300}, Kind::Picture, {}, {}, Fixed, {}, Glyph::None, "clouds"},
        {"BevelMain", {0, 0, 353, 269}, Kind::TopLine},
        {"BevelHumanBig", {8, 32, 77, 181}, Kind::Bevel},
        {"BevelComputerBig", {192, 32, 151, 181}, Kind::Bevel},
        {"BevelEditHuman", {22, 40, 49, 25}, Kind::SunkenBox},
        {"Bevel1", {282, 50, 13, 21}, Kind::SunkenBox},
        {"Bevel2", {300, 50, 13, 21}, Kind::SunkenBox},
        {"BevelTalker", {8, 220, 335, 42}, Kind::SunkenBox},
        Spoken({"LabelHuman", {8, 10, 77, 16}, Kind::Written, name, Navy, Centred, Lime}, Shows::PlayerName),
        Spoken({"LabelScore", {112, 8, 57, 21}, Kind::Written, score, Maroon, Centred}, Shows::Score),
        // The spaces around the name make the bar as wide as the Brain's
        // column; the box is held at that width so the bar spans it in any
        // face.
        Spoken({"LabelComputer", {192, 10, 150, 16}, Kind::Label, name, Navy, Centred, Lime}, Shows::BrainName),
        {"LabelComputerBC", {262, 34, 68, 13}, Kind::Label, text, Navy, AutoSize},
        {"LabelCompuerNumber", {204, 54, 39, 15}, Kind::Label, text, {}, WordWrap},
        Spoken({"LabelComputerNumberValue", {246, 54, 0, 13}, Kind::Written, entry, Black, AutoSize},
               Shows::BrainGuess),
        Spoken({"LabelEditComputer1", {284, 54, 0, 13}, Kind::Written, entry, Black, AutoSize}, Shows::Bulls),
        Spoken({"LabelEditComputer2", {302, 54, 0, 13}, Kind::Written, entry, Black, AutoSize}, Shows::Cows),
        Spoken({"LabelC1", {236, 78, 63, 129}, Kind::Written, text, {}, WordWrap}, Shows::BrainHistory),
        Spoken({"LabelEditHuman", {28, 44, 37, 19}, Kind::Written, guess, Black, Fixed}, Shows::Guess),
        Spoken({"LabelH1", {16, 72, 63, 134}, Kind::Written, text, {}, WordWrap}, Shows::PlayerHistory),
        {"LabelTalker", {12, 224, 325, 33}, Kind::Written, name, Navy, WordWrap, Red},
        {"BitBtnOK", {94, 32, 89, 31}, Kind::Button, button, Navy, Fixed, {}, Glyph::Tick},
        {"BitBtnNo", {94, 66, 89, 27}, Kind::Button, button, Maroon, Fixed, {}, Glyph::Cross},
        // The keypad in the buttons' own text colour: 0 across the top,
        // then 1 to 9 in rows of three.
        {"Button0", {94, 100, 89, 23}, Kind::Button, text, {}, Fixed | InOrder},
        {"Button1", {94, 124, 29, 29}, Kind::Button, text, {}, Fixed | InOrder},
        {"Button2", {124, 124, 29, 29}, Kind::Button, text, {}, Fixed | InOrder},
        {"Button3", {154, 124, 29, 29}, Kind::Button, text, {}, Fixed | InOrder},
        {"Button4", {94, 154, 29, 29}, Kind::Button, text, {}, Fixed | InOrder},
        {"Button5", {124, 154, 29, 29}, Kind::Button, text, {}, Fixed | InOrder},
        {"Button6", {154, 154, 29, 29}, Kind::Button, text, {}, Fixed | InOrder},
        {"Button7", {94, 184, 29, 29}, Kind::Button, text, {}, Fixed | InOrder},
        {"Button8", {124, 184, 29, 29}, Kind::Button, text, {}, Fixed | InOrder},
        {"Button9", {154, 184, 29, 29}, Kind::Button, text, {}, Fixed | InOrder},
    };
    return controls;
}

void TFormMain::buildBoard(QWidget *c)
{
    using namespace look;
    // A spoken label is told of before it shows any text: a screen reader
    // may ask for it as soon as its text is set, and should meet the
    // spoken name from the first.
    Build(c, "FormMain", Tables::Board(), Texts::Of,
          [this](QLabel *label, int told) { m_announcer.tell(label, Announce::Shows(told)); });
    LabelHuman = Find<QLabel>(c, "LabelHuman");
    LabelScore = Find<QLabel>(c, "LabelScore");
    LabelComputer = Find<QLabel>(c, "LabelComputer");
    LabelComputerNumberValue = Find<QLabel>(c, "LabelComputerNumberValue");
    LabelEditComputer1 = Find<QLabel>(c, "LabelEditComputer1");
    LabelEditComputer2 = Find<QLabel>(c, "LabelEditComputer2");
    LabelC1 = Find<QLabel>(c, "LabelC1");
    LabelEditHuman = Find<QLabel>(c, "LabelEditHuman");
    LabelH1 = Find<QLabel>(c, "LabelH1");
    LabelTalker = Find<QLabel>(c, "LabelTalker");
    BitBtnOK = Find<QPushButton>(c, "BitBtnOK");
    BitBtnNo = Find<QPushButton>(c, "BitBtnNo");
    for (int d = 0; d <= 9; ++d)
        Button[d] = Find<QPushButton>(c, ("Button" + QByteArray::number(d)).constData());

    connect(BitBtnOK, &QPushButton::clicked, this, &TFormMain::BitBtnOKClick);
    connect(BitBtnNo, &QPushButton::clicked, this, &TFormMain::BitBtnNoClick);
    for (int d = 0; d <= 9; ++d)
        connect(Button[d], &QPushButton::clicked, this, [this, d] { ButtonClick(d); });

    // Tab order: OK, Cancel, 0, 1 .. 9.
    QWidget::setTabOrder(BitBtnOK, BitBtnNo);
    QWidget::setTabOrder(BitBtnNo, Button[0]);
    for (int d = 0; d < 9; ++d)
        QWidget::setTabOrder(Button[d], Button[d + 1]);

    // The board as the match stands, every label's text, highlight and
    // button: the labels it writes on start empty.
    drawAll();
}

void TFormMain::setText(QLabel *label, const QString &text)
{
    label->setText(text);
    look::Fit(label);
}

void TFormMain::drawAll()
{
    for (match::Change change : match::WholeState)
        matchChanged(change);
}

void TFormMain::matchChanged(match::Change change)
{
    using match::Change;
    using match::Side;
    const match::State &state = m_match.state();
    switch (change) {
    case Change::ShownGuess:
        setText(LabelComputerNumberValue, Texts::Number(state.shownGuess));
        break;
    case Change::Highlight:
        look::SetOpaque(LabelHuman, state.highlighted == Side::Player);
        look::SetOpaque(LabelComputer, state.highlighted == Side::Brain);
        // Their names say whose move it is.
        Announce::Renamed(LabelHuman);
        Announce::Renamed(LabelComputer);
        break;
    case Change::Controls:
        BitBtnOK->setEnabled(state.ok);
        BitBtnNo->setEnabled(state.cancel);
        for (int d = 0; d <= 9; ++d)
            Button[d]->setEnabled(state.digits[static_cast<std::size_t>(d)]);
        break;
    case Change::FocusOk:
        // On an inactive board this names the control that takes the focus
        // when the board is next activated.
        BitBtnOK->setFocus();
        break;
    case Change::FocusCancel:
        BitBtnNo->setFocus();
        break;
    case Change::Message:
        setText(LabelTalker, Texts::Of(state.message));
        look::SetOpaque(LabelTalker, state.alert);
        break;
    case Change::Bulls:
        setText(LabelEditComputer1, Texts::Count(state.bulls));
        break;
    case Change::Cows:
        setText(LabelEditComputer2, Texts::Count(state.cows));
        break;
    case Change::Guess:
        setText(LabelEditHuman, Texts::Number(state.guess));
        break;
    case Change::BrainHistory:
        setText(LabelC1, Texts::BrainHistory(state.brainHistory));
        break;
    case Change::PlayerHistory:
        setText(LabelH1, Texts::PlayerHistory(state.playerHistory));
        break;
    case Change::Score:
        setText(LabelScore, Texts::Score(state.playerWins, state.brainWins));
        break;
    case Change::PlayerName:
        setText(LabelHuman, look::Isolated(QString::fromStdString(state.playerName)));
        break;
    case Change::Outcome:
        // The match reports an outcome as the last step of the act that led
        // to it, whichever window acted.  Its dialog opens once the act has
        // returned, from the event loop: every listener has heard the
        // outcome by then, what they said of the act is spoken first (the
        // announcer's queued words go ahead of this), and no step of the
        // match is under the dialog's loop.
        QMetaObject::invokeMethod(this, &TFormMain::runOutcome, Qt::QueuedConnection);
        break;
    }
}

void TFormMain::runOutcome()
{
    // A dialog that is open answers the outcome already; a match that
    // waits for nothing (a test loaded a new state) shows none.
    if (m_runningOutcome || m_match.outcome() == match::Outcome::None)
        return;
    m_runningOutcome = true;
    makeOutcomeDialogs();
    const auto shown = std::find_if(m_outcomeDialogs.begin(), m_outcomeDialogs.end(),
                                    [this](const auto &dialog) { return dialog->outcome() == m_match.outcome(); });
    // No ends the program: the board closes, and the match finishes the
    // step it was in before the program ends.
    if (shown != m_outcomeDialogs.end()
        && (*shown)->ask((*shown)->numberOf(m_match.state())) == TOutcomeDialog::Answer::No)
        close();
    m_runningOutcome = false;
    // An answer that leads to the next outcome (answers found contradictory
    // once the Brain's find is answered) is reported by this and shown in
    // its turn, the same way.
    m_match.acknowledge();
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
    look::CentreOnFirstShow(this, nullptr);
    // A player who cannot see the board hears the message line first: at
    // the start of the run it says how to begin a game.
    m_announcer.say(Announce::Topic::Message, Texts::Of(m_match.state().message));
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

void TFormMain::MenuPanelClick()
{
    TFormPanel &window = panel();
    if (window.isVisible()) {
        window.close();
    } else {
        window.show();
    }
}

void TFormMain::MenuHelpClick()
{
    TFormHelp &window = help();
    window.show();
    window.raise();
    window.activateWindow();
}

void TFormMain::MenuAboutClick()
{
    about().exec();
}

void TFormMain::MenuNewClick()
{
    m_match.newGame();
}

void TFormMain::ButtonClick(int digit)
{
    m_match.digit(digit);
}

void TFormMain::BitBtnOKClick()
{
    m_match.confirm();
}

void TFormMain::BitBtnNoClick()
{
    m_match.cancel();
}

void TFormMain::FormKeyPress(QChar key)
{
    MainKeyPress(key);
}

void TFormMain::MainKeyPress(QChar key)
{
    if (key == look::Escape || key == look::Backspace)
        BitBtnNoClick();
    else if (const int digit = look::DigitOf(key); digit >= 0)
        // The match takes the digits its move can take and ignores the rest.
        ButtonClick(digit);
}
