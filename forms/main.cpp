#include "forms/main.h"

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
#include "forms/help.h"
#include "forms/outcome.h"
#include "forms/panel.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/keys.h"
#include "look/pictures.h"
#include "look/window.h"

TFormMain::TFormMain(match::Match &match, match::Notepad &notepad) : m_match(match), m_notepad(notepad)
{
    // The client area is fixed below, the window's size follows from it.
    look::SetupWindow(this, "FormMain", Texts::Board::Caption(), QSize(), false);
    // The board draws each change first, then the screen reader hears it.
    m_match.addListener(this);
    // What a screen reader hears of the board; nothing of it is seen.
    Announce::Install(this, m_match);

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

TFormMain::~TFormMain()
{
    m_match.removeListener(this);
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
    if (m_yourNumber)
        return;
    m_yourNumber = std::make_unique<TFormYourNumber>();
    m_yourError = std::make_unique<TFormYourError>();
    m_win = std::make_unique<TFormWin>();
    m_compromis = std::make_unique<TFormCompromis>();
    m_over = std::make_unique<TFormOver>();
    for (QWidget *dialog : OutcomeDialogs())
        Own(dialog);
}

QList<QWidget *> TFormMain::OutcomeDialogs()
{
    MakeOutcomeDialogs();
    return {m_yourNumber.get(), m_yourError.get(), m_win.get(), m_compromis.get(), m_over.get()};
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
        m_panel = std::make_unique<TFormPanel>(m_notepad, m_match);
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

    MMenuFile = bar->addMenu(Texts::Board::MenuGame());
    MMenuFile->setObjectName(QStringLiteral("MMenuFile"));
    MenuNew = item(MMenuFile, "MenuNew", Texts::Board::MenuNew(), QKeySequence(Qt::CTRL | Qt::Key_N),
                   Texts::Board::MenuNewHint(), &TFormMain::MenuNewClick);
    separator(MMenuFile, "N1");
    MenuExit = item(MMenuFile, "MenuExit", Texts::Board::MenuExit(), QKeySequence(Qt::CTRL | Qt::Key_Q),
                    Texts::Board::MenuExitHint(), &TFormMain::MenuExitClick);

    MMenuPanel = bar->addMenu(Texts::Board::MenuPanel());
    MMenuPanel->setObjectName(QStringLiteral("MMenuPanel"));
    MenuPanel = item(MMenuPanel, "MenuPanel", Texts::Board::MenuPanel(), QKeySequence(Qt::Key_F2),
                     Texts::Board::MenuPanelHint(), &TFormMain::MenuPanelClick);

    MMenuHelp = bar->addMenu(Texts::Board::MenuHelpMenu());
    MMenuHelp->setObjectName(QStringLiteral("MMenuHelp"));
    MenuHelp = item(MMenuHelp, "MenuHelp", Texts::Board::MenuHelp(), QKeySequence(Qt::Key_F1),
                    Texts::Board::MenuHelpHint(), &TFormMain::MenuHelpClick);
    separator(MMenuHelp, "N2");
    MenuAbout = item(MMenuHelp, "MenuAbout", Texts::Board::MenuAbout(), QKeySequence(),
                     Texts::Board::MenuAboutHint(), &TFormMain::MenuAboutClick);
}

void TFormMain::buildBoard()
{
    using namespace look;
    QWidget *c = Client;
    const match::State &state = m_match.state();

    // Back to front: the sky, the bevels, the labels, the buttons.
    ImageClouds = new QLabel(c);
    ImageClouds->setObjectName(QStringLiteral("ImageClouds"));
    ImageClouds->setTextFormat(Qt::PlainText);
    ImageClouds->setGeometry(-2, -8, 400, 300);
    SetPicture(ImageClouds, QStringLiteral("clouds"));

    BevelMain = MakeBevel(c, "BevelMain", {0, 0, 353, 269}, Bevel::TopLine);
    BevelHumanBig = MakeBevel(c, "BevelHumanBig", {8, 32, 77, 181}, Bevel::Frame);
    BevelComputerBig = MakeBevel(c, "BevelComputerBig", {192, 32, 151, 181}, Bevel::Frame);
    BevelEditHuman = MakeBevel(c, "BevelEditHuman", {22, 40, 49, 25}, Bevel::SunkenBox, Texts::Board::HintGuess());
    Bevel1 = MakeBevel(c, "Bevel1", {282, 50, 13, 21}, Bevel::SunkenBox, Texts::Board::HintBulls());
    Bevel2 = MakeBevel(c, "Bevel2", {300, 50, 13, 21}, Bevel::SunkenBox, Texts::Board::HintCows());
    BevelTalker = MakeBevel(c, "BevelTalker", {8, 220, 335, 42}, Bevel::SunkenBox);

    // A spoken label is told of before it shows any text: a screen reader
    // may ask for it as soon as its text is set, and should meet the
    // spoken name from the first.
    LabelHuman = MakeLabel(c, "LabelHuman", {8, 10, 77, 16}, QString(), Sans(13, true), Navy, Centred, Lime);
    Announce::Tell(LabelHuman, Announce::Shows::PlayerName);
    LabelHuman->setText(QString::fromStdString(state.playerName));
    LabelHuman->setToolTip(Texts::Board::HintName());
    LabelScore = MakeLabel(c, "LabelScore", {112, 8, 57, 21}, QString(), Times(19), Maroon, Centred);
    Announce::Tell(LabelScore, Announce::Shows::Score);
    LabelScore->setText(Texts::Score(state.playerWins, state.brainWins));
    LabelScore->setToolTip(Texts::Board::HintScore());
    // The spaces around the name make the bar as wide as the Brain's column;
    // the box is held at that width so the bar spans it in any face.
    LabelComputer = MakeLabel(c, "LabelComputer", {192, 10, 150, 16}, QString(), Sans(13, true), Navy, Centred, Lime);
    Announce::Tell(LabelComputer, Announce::Shows::BrainName);
    LabelComputer->setText(Texts::Board::BrainName());
    LabelComputerBC = MakeLabel(c, "LabelComputerBC", {262, 34, 68, 13}, Texts::Board::BullsCows(),
                                Sans(11), Navy, AutoSize);
    LabelCompuerNumber = MakeLabel(c, "LabelCompuerNumber", {204, 54, 39, 15}, Texts::Board::Number(),
                                   Sans(11), palette().color(QPalette::WindowText), WordWrap);
    LabelComputerNumberValue = MakeLabel(c, "LabelComputerNumberValue", {246, 54, 0, 13}, QString(),
                                         Sans(11, true), Black, AutoSize);
    Announce::Tell(LabelComputerNumberValue, Announce::Shows::BrainGuess);
    LabelComputerNumberValue->setToolTip(Texts::Board::HintBrainGuess());
    LabelEditComputer1 = MakeLabel(c, "LabelEditComputer1", {284, 54, 0, 13}, QString(),
                                   Sans(11, true), Black, AutoSize);
    Announce::Tell(LabelEditComputer1, Announce::Shows::Bulls);
    LabelEditComputer1->setToolTip(Texts::Board::HintBulls());
    LabelEditComputer2 = MakeLabel(c, "LabelEditComputer2", {302, 54, 0, 13}, QString(),
                                   Sans(11, true), Black, AutoSize);
    Announce::Tell(LabelEditComputer2, Announce::Shows::Cows);
    LabelEditComputer2->setToolTip(Texts::Board::HintCows());
    LabelC1 = MakeLabel(c, "LabelC1", {236, 78, 63, 129}, QString(), Sans(11),
                        palette().color(QPalette::WindowText), WordWrap);
    Announce::Tell(LabelC1, Announce::Shows::BrainHistory);
    LabelC1->setToolTip(Texts::Board::HintBrainHistory());
    LabelEditHuman = MakeLabel(c, "LabelEditHuman", {28, 44, 37, 19}, QString(), Arial(16, true), Black);
    Announce::Tell(LabelEditHuman, Announce::Shows::Guess);
    LabelEditHuman->setToolTip(Texts::Board::HintGuess());
    LabelH1 = MakeLabel(c, "LabelH1", {16, 72, 63, 134}, QString(), Sans(11),
                        palette().color(QPalette::WindowText), WordWrap);
    Announce::Tell(LabelH1, Announce::Shows::PlayerHistory);
    LabelH1->setToolTip(Texts::Board::HintPlayerHistory());
    LabelTalker = MakeLabel(c, "LabelTalker", {12, 224, 325, 33}, Texts::Of(state.message),
                            Sans(13, true), Navy, WordWrap, Red);

    BitBtnOK = MakeButton(c, "BitBtnOK", {94, 32, 89, 31}, Texts::Board::Ok(),
                          Sans(11, true), Navy, Glyph::Tick);
    BitBtnNo = MakeButton(c, "BitBtnNo", {94, 66, 89, 27}, Texts::Board::Cancel(),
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
        SetText(LabelHuman, QString::fromStdString(state.playerName));
        break;
    case Change::Outcome:
        // The match reports an outcome as the last step of the act that led
        // to it, whichever window acted.
        RunOutcomes();
        break;
    }
}

void TFormMain::RunOutcomes()
{
    using match::Outcome;
    // The answer to a dialog may lead to the next outcome (a win after the
    // Brain's find): the loop below shows it once this dialog is done.
    if (m_runningOutcomes)
        return;
    m_runningOutcomes = true;
    MakeOutcomeDialogs();
    while (m_match.outcome() != Outcome::None) {
        const match::State &state = m_match.state();
        TOutcomeDialog *dialog = nullptr;
        QString number;
        switch (m_match.outcome()) {
        case Outcome::BrainFound:
            dialog = m_yourNumber.get();
            number = Texts::Number(state.brainGuess.text);
            break;
        case Outcome::PlayerWon:
            dialog = m_win.get();
            break;
        case Outcome::BrainWon:
            dialog = m_over.get();
            number = Texts::Number(state.brainSecret.text);
            break;
        case Outcome::Draw:
            dialog = m_compromis.get();
            break;
        case Outcome::Contradiction:
            dialog = m_yourError.get();
            break;
        case Outcome::None:
            break;
        }
        // No ends the program: the board closes, and the match finishes the
        // step it was in before the program ends.
        if (dialog && dialog->Ask(number) == TOutcomeDialog::Answer::No)
            close();
        m_match.acknowledge();
    }
    m_runningOutcomes = false;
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
    Announce::Say(Announce::Topic::Message, Texts::Of(m_match.state().message));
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
    switch (key.unicode()) {
    case look::Escape:
    case look::Backspace:
        BitBtnNoClick();
        break;
    case u'0':
    case u'1':
    case u'2':
    case u'3':
    case u'4':
    case u'5':
    case u'6':
    case u'7':
    case u'8':
    case u'9':
        // The match takes the digits its move can take and ignores the rest.
        ButtonClick(key.unicode() - u'0');
        break;
    default:
        break;
    }
}
