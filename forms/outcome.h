// The dialogs that come up when the match reports an outcome: the Brain has
// found the player's number (OK only), a win, a loss, a draw, contradictory
// answers (Yes plays on, No ends the program).  They differ only in their
// rows of text, their size and their buttons, so they are one class built
// from a table; the design's names stay as thin names over it.
#pragma once

#include <QString>

#include <optional>

#include "look/dialog.h"

class QLabel;
class QPushButton;

// Shown modally (exec); the close box counts as Yes.
class TOutcomeDialog : public look::FixedDialog
{
public:
    enum class Answer { Yes, No };
    struct Shape;

    // Shows the dialog with `number` in its number row, where it has one,
    // and returns the player's answer once it is closed.
    Answer Ask(const QString &number = QString());

    // Yes (OK) and No; the design's BitBtnWinYesClick, BitBtnOverNoClick,
    // BitBtnYourNumberOKClick … are these two.
    void BitBtnYesClick();
    void BitBtnNoClick();

protected:
    explicit TOutcomeDialog(const Shape &shape);
    // What the board has still to say is said before the dialog opens.
    void BeforeShow() override;
    // Every show opens with the focus on Yes (OK), whichever button had it
    // last, so Enter or Space answer at once.
    void FormShow() override;

private:
    QLabel *m_number = nullptr;   // the number shown, set as every show begins
    std::optional<QString> m_numberShown;   // the number Ask() was given, until it shows
    QPushButton *m_yes = nullptr;
    Answer m_answer = Answer::Yes;
};

// The Brain has found the player's number; one last move remains.
class TFormYourNumber : public TOutcomeDialog
{
public:
    TFormYourNumber();
};

// The player's answers contradict each other.
class TFormYourError : public TOutcomeDialog
{
public:
    TFormYourError();
};

// The player has won.
class TFormWin : public TOutcomeDialog
{
public:
    TFormWin();
};

// The game is drawn.
class TFormCompromis : public TOutcomeDialog
{
public:
    TFormCompromis();
};

// The Brain has won; the dialog reveals the Brain's number.
class TFormOver : public TOutcomeDialog
{
public:
    TFormOver();
};
