// The game board: the main window, the match flow that runs a game on it,
// and move entry from its keypad and the keyboard.
#pragma once

#include <QMainWindow>
#include <QString>

#include "engine/number.h"

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

class TFormMain : public QMainWindow
{
public:
    TFormMain();

    // Controls, reached by name from the other windows' units.
    QWidget *Client = nullptr;   // the client area below the menu bar
    QLabel *ImageClouds = nullptr;
    QFrame *BevelMain = nullptr;
    QFrame *BevelHumanBig = nullptr;
    QFrame *BevelComputerBig = nullptr;
    QFrame *BevelEditHuman = nullptr;
    QFrame *Bevel1 = nullptr;
    QFrame *Bevel2 = nullptr;
    QFrame *BevelTalker = nullptr;
    QLabel *LabelHuman = nullptr;
    QLabel *LabelScore = nullptr;
    QLabel *LabelComputer = nullptr;
    QLabel *LabelComputerBC = nullptr;
    QLabel *LabelCompuerNumber = nullptr;
    QLabel *LabelComputerNumberValue = nullptr;
    QLabel *LabelEditComputer1 = nullptr;
    QLabel *LabelEditComputer2 = nullptr;
    QLabel *LabelC1 = nullptr;
    QLabel *LabelEditHuman = nullptr;
    QLabel *LabelH1 = nullptr;
    QLabel *LabelTalker = nullptr;
    QPushButton *BitBtnOK = nullptr;
    QPushButton *BitBtnNo = nullptr;
    QPushButton *Button[10] = {};   // Button0 .. Button9

    QMenu *MMenuFile = nullptr;
    QAction *MenuNew = nullptr;
    QAction *MenuExit = nullptr;
    QMenu *MMenuPanel = nullptr;
    QAction *MenuPanel = nullptr;
    QMenu *MMenuHelp = nullptr;
    QAction *MenuHelp = nullptr;
    QAction *MenuAbout = nullptr;

    // Menu commands.
    void MenuNewClick();
    void MenuExitClick();
    void MenuPanelClick();
    void MenuHelpClick();
    void MenuAboutClick();

    // Move entry.
    void ButtonClick(int digit);   // Button0Click .. Button9Click
    void BitBtnOKClick();
    void BitBtnNoClick();
    // The key handler of the window and of every button on it, which one
    // event filter watches: hands the typed character to MainKeyPress.
    void FormKeyPress(QChar key);

    // Label texts with their sized-to-text labels kept fitted.
    static void SetText(QLabel *label, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void buildMenu();
    void buildBoard();
};

extern TFormMain *FormMain;

// The process-global game state, owned by the board.
namespace Main {

inline const QString Computer = QStringLiteral("computer");
inline const QString Human = QStringLiteral("human");
inline const QString Yes = QStringLiteral("Yes");
inline const QString No = QStringLiteral("No");

// The prompt of the Brain's turn, set by the flow and by Cancel.
inline const QString BrainAsksMessage =
    QStringLiteral("Мозг выдал свой вариант числа. Сколько в нем быков и коров?");

extern QString Turn;          // "computer", "human", or empty before the first game
extern QString LastChance;    // "Yes" for the player's last move, else "No"
extern QString RestartFlag;   // "Yes" while a contradiction has restarted the game
extern engine::Number BrainGuess;
extern engine::Number BrainSecret;
extern int AnswerBulls;
extern int AnswerCows;
extern int HumanWins;
extern int BrainWins;
extern QString ScoreText;

// Sets the unit's state at program start: both win counters 0.
void Initialize();

// The ending of every No button of the outcome dialogs: the dialog's modal
// showing ends with the result OK, as Yes ends it, and the main window is
// closed.  The match flow that showed the dialog still finishes its turn;
// the program ends after it.
void EndWithNo(QDialog *dialog);

// One message in the message line; `alert` raises the red alert, which
// only a refused entry does, and every other message lowers.
void SetTalker(const QString &message, bool alert);

// The match flow.
void StartGame();
void ShowBrainTurn();
void SubmitAnswer();
void HandOverToHuman();
void ShowHumanTurn();
void EvaluateHumanGuess();
void BrainNextGuess();
void BrainFoundNumber();
void DeclareHumanWin();
void DeclareBrainWin();
void DeclareDraw();
void DeclareInconsistent();
void ResetBoard();
void LockKeypad();

// Move entry.
void AnswerComplete();
void GuessEntryCheck();
// The board's key router: Esc and Backspace cancel the entry, the digits
// press their keypad buttons as the turn allows; others do nothing.
void MainKeyPress(QChar key);

} // namespace Main
