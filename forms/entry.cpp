// Move entry: the keypad, OK, Cancel and the keyboard turn into the
// player's answer to the Brain's guess or the player's own guess.  The
// entry lives only in the main window's labels and buttons.
#include <QLabel>
#include <QPushButton>

#include "forms/main.h"
#include "forms/shell.h"

namespace Main {

namespace {

const QString ConfirmMessage =
    QStringLiteral("Уверены?  Тогда нажмите \"ОК\".  Иначе нажмите \"Отмена\".");
const QString SumRefusal =
    QStringLiteral("Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.");
const QString RepeatRefusal = QStringLiteral("Цифры не должны повторяться!");

void EnableAnswerKeys(bool enabled)
{
    for (int d = 0; d <= 4; ++d)
        FormMain->Button[d]->setEnabled(enabled);
}

bool HasRepeatedDigit(const QString &guess)
{
    for (int i = 0; i < guess.size(); ++i)
        for (int j = i + 1; j < guess.size(); ++j)
            if (guess[i] == guess[j])
                return true;
    return false;
}

} // namespace

void AnswerComplete()
{
    EnableAnswerKeys(false);
    SetTalker(ConfirmMessage, false);
    FormMain->BitBtnOK->setEnabled(true);
    FormMain->BitBtnNo->setEnabled(true);
    FormMain->BitBtnOK->setFocus();
}

void GuessEntryCheck()
{
    if (FormMain->LabelEditHuman->text().size() != 4)
        return;
    for (int d = 1; d <= 9; ++d)
        FormMain->Button[d]->setEnabled(false);
    FormMain->BitBtnOK->setEnabled(true);
    FormMain->BitBtnOK->setFocus();
}

void MainKeyPress(QChar key)
{
    if (key == QChar(27) || key == QChar(8)) {
        FormMain->BitBtnNoClick();
        return;
    }
    if (!key.isDigit() || key.unicode() > u'9')
        return;
    const int digit = key.digitValue();
    const bool answering = Turn == Computer && digit <= 4;
    const bool guessing = Turn == Human && digit >= 1 && FormMain->Button[digit]->isEnabled();
    if (answering || guessing)
        FormMain->ButtonClick(digit);
}

} // namespace Main

using namespace Main;

void TFormMain::ButtonClick(int digit)
{
    const QString typed = QString::number(digit);
    if (Turn == Computer && digit <= 4) {
        if (LabelEditComputer1->text().isEmpty()) {
            SetText(LabelEditComputer1, typed);
        } else if (LabelEditComputer2->text().isEmpty()) {
            SetText(LabelEditComputer2, typed);
            AnswerComplete();
        }
    } else if (Turn == Human && digit >= 1) {
        SetText(LabelEditHuman, LabelEditHuman->text() + typed);
        Button[digit]->setEnabled(false);
        GuessEntryCheck();
    }
}

void TFormMain::BitBtnOKClick()
{
    if (Turn == Computer) {
        const int bulls = LabelEditComputer1->text().toInt();
        const int cows = LabelEditComputer2->text().toInt();
        if (bulls + cows <= 4) {
            SubmitAnswer();
            return;
        }
        SetTalker(SumRefusal, true);
        BitBtnOK->setEnabled(false);
        BitBtnNo->setFocus();
        SetText(LabelEditComputer2, QString());
        SetText(LabelEditComputer1, QString());
        EnableAnswerKeys(true);
    } else if (Turn == Human) {
        if (!HasRepeatedDigit(LabelEditHuman->text())) {
            EvaluateHumanGuess();
            return;
        }
        SetText(LabelEditHuman, QString());
        ShowHumanTurn();
        SetTalker(RepeatRefusal, true);
    }
}

void TFormMain::BitBtnNoClick()
{
    if (Turn == Computer) {
        SetTalker(BrainAsksMessage, false);
        BitBtnOK->setEnabled(false);
        BitBtnNo->setFocus();
        SetText(LabelEditComputer1, QString());
        SetText(LabelEditComputer2, QString());
        EnableAnswerKeys(true);
    } else if (Turn == Human) {
        SetText(LabelEditHuman, QString());
        ShowHumanTurn();
    }
}

void TFormMain::FormKeyPress(QChar key)
{
    MainKeyPress(key);
}
