// The match flow: one game from the Brain's first guess to its end, and the
// score of the run.  Every operation works on the game state below and on
// the main window's controls, in a fixed order of steps.
#include <QLabel>
#include <QPushButton>

#include "engine/candidates.h"
#include "forms/announce.h"
#include "forms/compromis.h"
#include "forms/main.h"
#include "forms/over.h"
#include "forms/panel.h"
#include "forms/win.h"
#include "forms/yourerror.h"
#include "forms/yournumber.h"
#include "look/controls.h"

namespace Main {

QString Turn;
QString LastChance;
QString RestartFlag;
engine::Number BrainGuess;
engine::Number BrainSecret;
int AnswerBulls = 0;
int AnswerCows = 0;
int HumanWins = 0;
int BrainWins = 0;
QString ScoreText;

namespace {

const QString HumanGuessesMessage =
    QStringLiteral("Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.");

QString text(const engine::Number &number) { return QString::fromLatin1(number.text.c_str()); }

void Append(QLabel *history, const QString &entry)
{
    TFormMain::SetText(history, history->text() + entry);
}

void EndOfGameHighlights()
{
    look::SetOpaque(FormMain->LabelHuman, false);
    look::SetOpaque(FormMain->LabelComputer, false);
}

// The move highlight onto a name; a screen reader hears whose move it is
// when the highlight moves, not when a turn's entry merely starts afresh.
void Highlight(QLabel *name)
{
    if (look::IsOpaque(name))
        return;
    look::SetOpaque(name, true);
    Announce::TurnChanged(name);
}

void UpdateScore()
{
    ScoreText = QString::number(HumanWins) + QStringLiteral(" : ") + QString::number(BrainWins);
    TFormMain::SetText(FormMain->LabelScore, ScoreText);
}

} // namespace

void SetTalker(const QString &message, bool alert)
{
    TFormMain::SetText(FormMain->LabelTalker, message);
    look::SetOpaque(FormMain->LabelTalker, alert);
}

void Initialize()
{
    HumanWins = 0;
    BrainWins = 0;
}

void StartGame()
{
    engine::ReseedRandom();
    engine::BuildCandidates();
    // The guess is drawn before the hidden number, from the same sequence.
    BrainGuess = engine::DrawNumber();
    BrainSecret = engine::DrawNumber();
    TFormMain::SetText(FormMain->LabelComputerNumberValue, text(BrainGuess));
    Turn = Computer;
    ShowBrainTurn();
}

void ShowBrainTurn()
{
    Highlight(FormMain->LabelComputer);
    FormMain->BitBtnOK->setEnabled(false);
    FormMain->BitBtnNo->setFocus();
    // An answer uses only the digits 0 to 4.
    for (int d = 0; d <= 4; ++d)
        FormMain->Button[d]->setEnabled(true);
    SetTalker(BrainAsksMessage, false);
}

void SubmitAnswer()
{
    AnswerBulls = FormMain->LabelEditComputer1->text().toInt();
    AnswerCows = FormMain->LabelEditComputer2->text().toInt();
    Append(FormMain->LabelC1, text(BrainGuess) + QStringLiteral("   ") + FormMain->LabelEditComputer1->text()
                                  + QStringLiteral("б.") + FormMain->LabelEditComputer2->text()
                                  + QStringLiteral("к. "));
    if (AnswerBulls == 4 && AnswerCows == 0)
        BrainFoundNumber();
    if (!engine::FilterCandidates(BrainGuess.digits, {AnswerBulls, AnswerCows}))
        DeclareInconsistent();
    // After a restart the new game's Brain is to move.
    if (RestartFlag != Yes)
        HandOverToHuman();
    RestartFlag = No;
}

void HandOverToHuman()
{
    TFormMain::SetText(FormMain->LabelEditComputer1, QString());
    TFormMain::SetText(FormMain->LabelEditComputer2, QString());
    TFormMain::SetText(FormMain->LabelComputerNumberValue, QString());
    Turn = Human;
    look::SetOpaque(FormMain->LabelComputer, false);
    ShowHumanTurn();
}

void ShowHumanTurn()
{
    Highlight(FormMain->LabelHuman);
    // A guess uses only the digits 1 to 9.
    for (int d = 1; d <= 9; ++d)
        FormMain->Button[d]->setEnabled(true);
    FormMain->BitBtnOK->setEnabled(false);
    FormMain->BitBtnNo->setFocus();
    SetTalker(HumanGuessesMessage, false);
}

void EvaluateHumanGuess()
{
    const QString guess = FormMain->LabelEditHuman->text();
    const engine::Answer score = engine::ScoreGuess(engine::DigitsOf(guess.toStdString()), BrainSecret.digits);
    int bulls = score.bulls;
    Append(FormMain->LabelH1, guess + QStringLiteral("  ") + QString::number(score.bulls) + QStringLiteral("б.")
                                  + QString::number(score.cows) + QStringLiteral("к. "));
    if (LastChance == Yes) {
        if (bulls == 4)
            DeclareDraw();
        else
            DeclareBrainWin();
        // The last move never also counts as a win of the player.
        bulls = 0;
    }
    if (bulls == 4)
        DeclareHumanWin();
    // These run in every case; after an outcome they open the new game with
    // a fresh pick from its full table.
    TFormMain::SetText(FormMain->LabelEditHuman, QString());
    Turn = Computer;
    look::SetOpaque(FormMain->LabelHuman, false);
    BrainNextGuess();
}

void BrainNextGuess()
{
    if (!engine::PickCandidate(BrainGuess))
        return;
    if (engine::CandidateCount == 1) {
        // One number is left: the Brain claims it without asking.
        Append(FormMain->LabelC1, text(BrainGuess) + QStringLiteral("   4б.0к. "));
        BrainFoundNumber();
        HandOverToHuman();
        return;
    }
    TFormMain::SetText(FormMain->LabelComputerNumberValue, text(BrainGuess));
    ShowBrainTurn();
}

void BrainFoundNumber()
{
    SetTalker(QStringLiteral("Мозг отгадал ваше число."), false);
    TFormMain::SetText(FormYourNumber->LabelYourNumber, text(BrainGuess));
    FormYourNumber->exec();
    LastChance = Yes;
}

void DeclareHumanWin()
{
    SetTalker(QStringLiteral("Мозг проиграл - вы общипали его как цыпленка!"), false);
    EndOfGameHighlights();
    ++HumanWins;
    UpdateScore();
    FormWin->exec();
    ResetBoard();
    StartGame();
}

void DeclareBrainWin()
{
    SetTalker(QStringLiteral("В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда..."),
              false);
    EndOfGameHighlights();
    ++BrainWins;
    UpdateScore();
    TFormMain::SetText(FormOver->LabelNumber, text(BrainSecret));
    FormOver->exec();
    ResetBoard();
    StartGame();
}

void DeclareDraw()
{
    SetTalker(QStringLiteral("Ничья - Победила Дружба!"), false);
    EndOfGameHighlights();
    FormCompromis->exec();
    ResetBoard();
    StartGame();
}

void DeclareInconsistent()
{
    SetTalker(QStringLiteral("Вы где-то неправильно сообщили количество быков и коров."), false);
    FormYourError->exec();
    ResetBoard();
    StartGame();
    RestartFlag = Yes;
}

void ResetBoard()
{
    EndOfGameHighlights();
    for (QLabel *label : {FormMain->LabelComputerNumberValue, FormMain->LabelC1, FormMain->LabelH1,
                          FormMain->LabelTalker, FormMain->LabelEditComputer1, FormMain->LabelEditComputer2,
                          FormMain->LabelEditHuman})
        TFormMain::SetText(label, QString());
    FormMain->BitBtnNo->setEnabled(true);
    LastChance = No;
    Turn = Computer;
    RestartFlag = No;
    AnswerBulls = 0;
    AnswerCows = 0;
    BrainGuess.clear();
    BrainSecret.clear();
    engine::ClearCandidates();
    Panel::ResetPanel();
    LockKeypad();
}

void LockKeypad()
{
    FormMain->BitBtnOK->setEnabled(false);
    for (QPushButton *button : FormMain->Button)
        button->setEnabled(false);
}

} // namespace Main

void TFormMain::MenuNewClick()
{
    Main::ResetBoard();
    Main::StartGame();
}
