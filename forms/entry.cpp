// Move entry: the keypad, OK, Cancel and the keyboard turn into the
// player's answer to the Brain's guess or the player's own guess.  The
// entry lives only in the main window's labels and buttons.
#include <QLabel>
#include <QPushButton>

#include "forms/main.h"
#include "look/keys.h"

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
    switch (key.unicode()) {
    case look::Escape:
    case look::Backspace:
        FormMain->BitBtnNoClick();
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
    case u'9': {
        // An answer takes 0 to 4 whether or not the key is enabled; a guess
        // takes an enabled key only, so a digit never repeats.
        const int digit = key.unicode() - u'0';
        if ((Turn == Computer && digit <= 4) || (Turn == Human && FormMain->Button[digit]->isEnabled()))
            FormMain->ButtonClick(digit);
        break;
    }
    default:
        break;
    }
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
    QString refusal;
    if (Turn == Computer) {
        const int bulls = LabelEditComputer1->text().toInt();
        const int cows = LabelEditComputer2->text().toInt();
        if (bulls + cows <= 4) {
            SubmitAnswer();
            return;
        }
        refusal = SumRefusal;
    } else if (Turn == Human) {
        if (!HasRepeatedDigit(LabelEditHuman->text())) {
            EvaluateHumanGuess();
            return;
        }
        refusal = RepeatRefusal;
    } else {
        return;
    }
    // A refused entry is discarded as Cancel discards it, and the refusal
    // takes the place of the turn's prompt, with the alert raised.
    BitBtnNoClick();
    SetTalker(refusal, true);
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
