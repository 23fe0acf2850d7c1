// The dialogs that come up when the match reports an outcome: the Brain has
// found the player's number (OK only), a win, a loss, a draw, contradictory
// answers (Yes plays on, No ends the program).  They differ only in their
// rows of text, their size and their buttons, so they are one class built
// from a table, one row for each outcome: the row names the window (the
// design's FormWin, FormOver, …) and everything it shows.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "look/dialog.h"
#include "match/match.h"

class QLabel;
namespace Announce {
class Announcer;
}
class QPushButton;

// Shown modally (exec); the close box counts as Yes.
class TOutcomeDialog final : public look::FixedDialog
{
public:
    enum class Answer { Yes, No };
    struct Shape;

    // One dialog for each row of the outcome table, in its order.
    // Each tells `announcer` what its number row shows.
    static std::vector<std::unique_ptr<TOutcomeDialog>> makeAll(Announce::Announcer &announcer);
    // The outcome it is shown for.
    match::Outcome outcome() const;
    // The number it shows of `state` (the Brain's find, the Brain's own
    // number), empty where it shows none.
    QString numberOf(const match::State &state) const;

    // Shows the dialog with `number` in its number row, where it has one,
    // and returns the player's answer once it is closed.
    Answer ask(const QString &number = QString());

    // Yes (OK) and No; the design's BitBtnWinYesClick, BitBtnOverNoClick,
    // BitBtnYourNumberOKClick … are these two.
    void BitBtnYesClick();
    void BitBtnNoClick();

protected:
    // Every show opens with the focus on Yes (OK), whichever button had it
    // last, so Enter or Space answer at once.
    void FormShow() override;

private:
    TOutcomeDialog(const Shape &shape, Announce::Announcer &announcer);

    const Shape &m_shape;
    QLabel *m_number = nullptr;           // the number shown, set as every show begins
    std::optional<QString> m_numberShown; // the number ask() was given, until it shows
    QPushButton *m_yes = nullptr;
    Answer m_answer = Answer::Yes;
};
