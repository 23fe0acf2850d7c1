// The game board: the main window, which draws the match and hands it the
// player's acts from its keypad, the keyboard and the menu.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <vector>

#include "match/match.h"
#include "match/notepad.h"

class QLabel;
class QPushButton;
class TFormAbout;
class TFormHelp;
class TFormPanel;
class TOutcomeDialog;
namespace Announce {
class Announcer;
}

class TFormMain : public QMainWindow, private match::Match::Listener
{
public:
    // Draws `match` and hands it the player's acts; the panel it opens
    // draws `notepad`.  It and the windows it opens tell `announcer` which
    // of their labels show what, and the board holds the announcer's
    // hidden control.
    TFormMain(match::Match &match, match::Notepad &notepad, Announce::Announcer &announcer);
    ~TFormMain() override;

    // The windows the board opens: the panel, the rules (which open the
    // example), the about window, and the dialogs it shows for the match's
    // outcomes (the Brain's find, a contradiction, a win, a draw, a loss).
    // Each is a top-level window of its own, made when first needed and
    // destroyed with the board.
    TFormPanel &panel();
    TFormHelp &help();
    TFormAbout &about();
    QList<QWidget *> outcomeDialogs();
    // Makes each of those windows that is not made yet.  Start-up runs it
    // while the welcome dialog is on screen, so that every window is ready
    // before the player can open it.
    void prepare();

    // Hides as look::HideAfterFrame says.
    void setVisible(bool visible) override;

    // Menu commands.
    void MenuNewClick();
    void MenuExitClick();
    void MenuPanelClick();
    void MenuHelpClick();
    void MenuAboutClick();

    // Move entry.
    void ButtonClick(int digit); // Button0Click .. Button9Click
    void BitBtnOKClick();
    void BitBtnNoClick();
    // The key handler of the window and of every button on it, which one
    // event filter watches: hands the typed character to MainKeyPress.
    void FormKeyPress(QChar key);
    // The board's key router: Esc and Backspace cancel the entry, the digits
    // go to the match as keypad presses; others do nothing.
    void MainKeyPress(QChar key);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls; tests and tools find them by their object names.
    QLabel *LabelHuman = nullptr;
    QLabel *LabelScore = nullptr;
    QLabel *LabelComputer = nullptr;
    QLabel *LabelComputerNumberValue = nullptr;
    QLabel *LabelEditComputer1 = nullptr;
    QLabel *LabelEditComputer2 = nullptr;
    QLabel *LabelC1 = nullptr;
    QLabel *LabelEditHuman = nullptr;
    QLabel *LabelH1 = nullptr;
    QLabel *LabelTalker = nullptr;
    QPushButton *BitBtnOK = nullptr;
    QPushButton *BitBtnNo = nullptr;
    QPushButton *Button[10] = {}; // Button0 .. Button9

    // Label texts with their sized-to-text labels kept fitted.
    static void setText(QLabel *label, const QString &text);
    void FormShow();
    void buildMenu();
    // The board's controls on `client`, the client area below the menu bar.
    void buildBoard(QWidget *client);
    // Draws one change of the match.
    void matchChanged(match::Change change) override;
    // Draws the whole match, as at the start.
    void drawAll();
    // Shows the dialog of the outcome the match waits on and acknowledges
    // it with the player's answer; queued by the outcome's report.
    void runOutcome();
    // Makes the outcome dialogs if they are not made yet.
    void makeOutcomeDialogs();
    // A dialog or window that opens over the board and belongs to it.
    void own(QWidget *window);

    match::Match &m_match;
    match::Notepad &m_notepad;
    Announce::Announcer &m_announcer;
    bool m_runningOutcome = false;
    std::unique_ptr<TFormPanel> m_panel;
    std::unique_ptr<TFormHelp> m_help;
    std::unique_ptr<TFormAbout> m_about;
    std::vector<std::unique_ptr<TOutcomeDialog>> m_outcomeDialogs; // one for each outcome
};
