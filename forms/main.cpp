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
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/table.h"
#include "look/fonts.h"
#include "look/hiding.h"
#include "look/keys.h"
#include "look/pictures.h"
#include "look/window.h"

TFormMain::TFormMain(match::Match &match, match::Notepad &notepad, Announce::Announcer &announcer)
    : m_match(match), m_notepad(notepad), m_announcer(announcer)
{
    // The client area is fixed below, the window's size follows from it.
    look::SetupWindow(this, "FormMain", Texts::Board::Caption(), QSize(), false);
    // The board draws each change first, then the screen reader hears it.
    m_match.addListener(this);
    // What a screen reader hears of the board; nothing of it is seen.
    m_announcer.Attach(this);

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
        windows << &m_help->Example();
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

void TFormMain::Own(QWidget *window)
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

void TFormMain::MakeOutcomeDialogs()
{
    if (!m_outcomeDialogs.empty())
        return;
    m_outcomeDialogs = TOutcomeDialog::MakeAll(m_announcer);
    for (const auto &dialog : m_outcomeDialogs)
        Own(dialog.get());
}

QList<QWidget *> TFormMain::OutcomeDialogs()
{
    MakeOutcomeDialogs();
    QList<QWidget *> dialogs;
    for (const auto &dialog : m_outcomeDialogs)
        dialogs << dialog.get();
    return dialogs;
}

TFormHelp &TFormMain::Help()
{
    if (!m_help)
        m_help = std::make_unique<TFormHelp>();
    return *m_help;
}

TFormAbout &TFormMain::About()
{
    if (!m_about) {
        m_about = std::make_unique<TFormAbout>();
        Own(m_about.get());
    }
    return *m_about;
}

TFormPanel &TFormMain::Panel()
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

void TFormMain::Prepare()
{
    MakeOutcomeDialogs();
    Help();
    About();
    Panel();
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

    auto *MMenuFile = bar->addMenu(Texts::Board::MenuGame());
    MMenuFile->setObjectName(QStringLiteral("MMenuFile"));
    item(MMenuFile, "MenuNew", Texts::Board::MenuNew(), QKeySequence(Qt::CTRL | Qt::Key_N),
         Texts::Board::MenuNewHint(), &TFormMain::MenuNewClick);
    separator(MMenuFile, "N1");
    item(MMenuFile, "MenuExit", Texts::Board::MenuExit(), QKeySequence(Qt::CTRL | Qt::Key_Q),
         Texts::Board::MenuExitHint(), &TFormMain::MenuExitClick);

    auto *MMenuPanel = bar->addMenu(Texts::Board::MenuPanel());
    MMenuPanel->setObjectName(QStringLiteral("MMenuPanel"));
    item(MMenuPanel, "MenuPanel", Texts::Board::MenuPanel(), QKeySequence(Qt::Key_F2),
         Texts::Board::MenuPanelHint(), &TFormMain::MenuPanelClick);

    auto *MMenuHelp = bar->addMenu(Texts::Board::MenuHelpMenu());
    MMenuHelp->setObjectName(QStringLiteral("MMenuHelp"));
    item(MMenuHelp, "MenuHelp", Texts::Board::MenuHelp(), QKeySequence(Qt::Key_F1),
         Texts::Board::MenuHelpHint(), &TFormMain::MenuHelpClick);
    separator(MMenuHelp, "N2");
    item(MMenuHelp, "MenuAbout", Texts::Board::MenuAbout(), QKeySequence(),
         Texts::Board::MenuAboutHint(), &TFormMain::MenuAboutClick);
}

namespace {

// The board's plain controls, which it never changes: its bevels, back to
// front, then OK and Cancel.  The labels it writes on and the digits stay
// made by hand, between and after them.
std::span<const look::Control> boardControls()
{
    using namespace look;
    static const Control controls[] = {
        {"BevelMain", {0, 0, 353, 269}, Kind::TopLine},
        {"BevelHumanBig", {8, 32, 77, 181}, Kind::Bevel},
        {"BevelComputerBig", {192, 32, 151, 181}, Kind::Bevel},
        {"BevelEditHuman", {22, 40, 49, 25}, Kind::SunkenBox},
        {"Bevel1", {282, 50, 13, 21}, Kind::SunkenBox},
        {"Bevel2", {300, 50, 13, 21}, Kind::SunkenBox},
        {"BevelTalker", {8, 220, 335, 42}, Kind::SunkenBox},
        {"BitBtnOK", {94, 32, 89, 31}, Kind::Button, {11, true}, Navy, Fixed, {}, Glyph::Tick},
        {"BitBtnNo", {94, 66, 89, 27}, Kind::Button, {11, true}, Maroon, Fixed, {}, Glyph::Cross},
    };
    return controls;
}

} // namespace

void TFormMain::buildBoard(QWidget *c)
{
    using namespace look;
    const match::State &state = m_match.state();

    // Back to front: the sky, the bevels, the labels, the buttons.
    auto *ImageClouds = new QLabel(c);
    ImageClouds->setObjectName(QStringLiteral("ImageClouds"));
    ImageClouds->setTextFormat(Qt::PlainText);
    ImageClouds->setGeometry(Placed(c, {-2, -8, 400, 300}));
    SetPicture(ImageClouds, QStringLiteral("clouds"));

    Build(c, "FormMain", boardControls().first(7), Texts::Of);

    // A spoken label is told of before it shows any text: a screen reader
    // may ask for it as soon as its text is set, and should meet the
    // spoken name from the first.
    LabelHuman = MakeLabel(c, "LabelHuman", Placed(c, {8, 10, 77, 16}), QString(), Sans(13, true), Navy, Centred, Lime);
    m_announcer.Tell(LabelHuman, Announce::Shows::PlayerName);
    LabelHuman->setText(Isolated(QString::fromStdString(state.playerName)));
    LabelHuman->setToolTip(Texts::Board::HintName());
    LabelScore = MakeLabel(c, "LabelScore", Placed(c, {112, 8, 57, 21}), QString(), Times(19), Maroon, Centred);
    m_announcer.Tell(LabelScore, Announce::Shows::Score);
    LabelScore->setText(Texts::Score(state.playerWins, state.brainWins));
    LabelScore->setToolTip(Texts::Board::HintScore());
    // The spaces around the name make the bar as wide as the Brain's column;
    // the box is held at that width so the bar spans it in any face.
    LabelComputer = MakeLabel(c, "LabelComputer", Placed(c, {192, 10, 150, 16}), QString(), Sans(13, true), Navy,
                              Centred, Lime);
    m_announcer.Tell(LabelComputer, Announce::Shows::BrainName);
    LabelComputer->setText(Texts::Board::BrainName());
    MakeLabel(c, "LabelComputerBC", Placed(c, {262, 34, 68, 13}), Texts::Board::BullsCows(),
              Sans(11), Navy, AutoSize);
    MakeLabel(c, "LabelCompuerNumber", Placed(c, {204, 54, 39, 15}), Texts::Board::Number(),
              Sans(11), palette().color(QPalette::WindowText), WordWrap);
    LabelComputerNumberValue = MakeLabel(c, "LabelComputerNumberValue", Placed(c, {246, 54, 0, 13}), QString(),
                                         Sans(11, true), Black, AutoSize);
    m_announcer.Tell(LabelComputerNumberValue, Announce::Shows::BrainGuess);
    LabelComputerNumberValue->setToolTip(Texts::Board::HintBrainGuess());
    LabelEditComputer1 = MakeLabel(c, "LabelEditComputer1", Placed(c, {284, 54, 0, 13}), QString(),
                                   Sans(11, true), Black, AutoSize);
    m_announcer.Tell(LabelEditComputer1, Announce::Shows::Bulls);
    LabelEditComputer1->setToolTip(Texts::Board::HintBulls());
    LabelEditComputer2 = MakeLabel(c, "LabelEditComputer2", Placed(c, {302, 54, 0, 13}), QString(),
                                   Sans(11, true), Black, AutoSize);
    m_announcer.Tell(LabelEditComputer2, Announce::Shows::Cows);
    LabelEditComputer2->setToolTip(Texts::Board::HintCows());
    LabelC1 = MakeLabel(c, "LabelC1", Placed(c, {236, 78, 63, 129}), QString(), Sans(11),
                        palette().color(QPalette::WindowText), WordWrap);
    m_announcer.Tell(LabelC1, Announce::Shows::BrainHistory);
    LabelC1->setToolTip(Texts::Board::HintBrainHistory());
    LabelEditHuman = MakeLabel(c, "LabelEditHuman", Placed(c, {28, 44, 37, 19}), QString(), Arial(16, true), Black);
    m_announcer.Tell(LabelEditHuman, Announce::Shows::Guess);
    LabelEditHuman->setToolTip(Texts::Board::HintGuess());
    LabelH1 = MakeLabel(c, "LabelH1", Placed(c, {16, 72, 63, 134}), QString(), Sans(11),
                        palette().color(QPalette::WindowText), WordWrap);
    m_announcer.Tell(LabelH1, Announce::Shows::PlayerHistory);
    LabelH1->setToolTip(Texts::Board::HintPlayerHistory());
    LabelTalker = MakeLabel(c, "LabelTalker", Placed(c, {12, 224, 325, 33}), Texts::Of(state.message),
                            Sans(13, true), Navy, WordWrap, Red);

    Build(c, "FormMain", boardControls().subspan(7), Texts::Of);
    BitBtnOK = Find<QPushButton>(c, "BitBtnOK");
    BitBtnNo = Find<QPushButton>(c, "BitBtnNo");
    // The keypad keeps its order from left to right in either direction,
    // as keypads do; only the whole of it takes its mirrored place.
    const QRect keypad(94, 100, 89, 113);
    Button[0] = MakeButton(c, "Button0", PlacedIn(c, keypad, {94, 100, 89, 23}), QStringLiteral("0"), Sans(11),
                           palette().color(QPalette::ButtonText));
    for (int d = 1; d <= 9; ++d) {
        const int column = (d - 1) % 3;
        const int row = (d - 1) / 3;
        const QByteArray name = "Button" + QByteArray::number(d);
        Button[d] = MakeButton(c, name.constData(), PlacedIn(c, keypad, {94 + 30 * column, 124 + 30 * row, 29, 29}),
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

    // The board as the match stands, every label's text, highlight and
    // button.  The labels above start empty; the few that show a state
    // from the start took it at their making.
    drawAll();
}

void TFormMain::SetText(QLabel *label, const QString &text)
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
        SetText(LabelComputerNumberValue, Texts::Number(state.shownGuess));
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
        SetText(LabelTalker, Texts::Of(state.message));
        look::SetOpaque(LabelTalker, state.alert);
        break;
    case Change::Bulls:
        SetText(LabelEditComputer1, Texts::Count(state.bulls));
        break;
    case Change::Cows:
        SetText(LabelEditComputer2, Texts::Count(state.cows));
        break;
    case Change::Guess:
        SetText(LabelEditHuman, Texts::Number(state.guess));
        break;
    case Change::BrainHistory:
        SetText(LabelC1, Texts::BrainHistory(state.brainHistory));
        break;
    case Change::PlayerHistory:
        SetText(LabelH1, Texts::PlayerHistory(state.playerHistory));
        break;
    case Change::Score:
        SetText(LabelScore, Texts::Score(state.playerWins, state.brainWins));
        break;
    case Change::PlayerName:
        SetText(LabelHuman, look::Isolated(QString::fromStdString(state.playerName)));
        break;
    case Change::Outcome:
        // The match reports an outcome as the last step of the act that led
        // to it, whichever window acted.  Its dialog opens once the act has
        // returned, from the event loop: every listener has heard the
        // outcome by then, what they said of the act is spoken first (the
        // announcer's queued words go ahead of this), and no step of the
        // match is under the dialog's loop.
        QMetaObject::invokeMethod(this, &TFormMain::RunOutcome, Qt::QueuedConnection);
        break;
    }
}

void TFormMain::RunOutcome()
{
    // A dialog that is open answers the outcome already; a match that
    // waits for nothing (a test loaded a new state) shows none.
    if (m_runningOutcome || m_match.outcome() == match::Outcome::None)
        return;
    m_runningOutcome = true;
    MakeOutcomeDialogs();
    const auto shown = std::find_if(m_outcomeDialogs.begin(), m_outcomeDialogs.end(),
                                    [this](const auto &dialog) { return dialog->outcome() == m_match.outcome(); });
    // No ends the program: the board closes, and the match finishes the
    // step it was in before the program ends.
    if (shown != m_outcomeDialogs.end()
        && (*shown)->Ask((*shown)->NumberOf(m_match.state())) == TOutcomeDialog::Answer::No)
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
    look::CenterOnFirstShow(this, nullptr);
    // A player who cannot see the board hears the message line first: at
    // the start of the run it says how to begin a game.
    m_announcer.Say(Announce::Topic::Message, Texts::Of(m_match.state().message));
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
    TFormPanel &panel = Panel();
    if (panel.isVisible()) {
        panel.close();
    } else {
        panel.show();
    }
}

void TFormMain::MenuHelpClick()
{
    TFormHelp &help = Help();
    help.show();
    help.raise();
    help.activateWindow();
}

void TFormMain::MenuAboutClick()
{
    About().exec();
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
