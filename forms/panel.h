// The player's panel: a small stay-on-top notepad beside the game.  It draws
// the notepad (the player's own number, four single-character slots and
// colour marks on the digits 1 to 9) and hands it the player's input; its
// "Авто" button has the match key the answer to the Brain's guess worked
// out from the notepad's number.
#pragma once

#include "look/colours.h"
#include "look/window.h"
#include "match/match.h"
#include "match/notepad.h"

class QLabel;
class QLineEdit;

namespace Announce {
class Announcer;
}

class TFormPanel : public look::FixedWindow, private match::Notepad::Listener
{
public:
    // Draws `notepad`; "Авто" answers through `match`.
    TFormPanel(match::Notepad &notepad, match::Match &match, Announce::Announcer &announcer);
    ~TFormPanel() override;

    // Handlers.
    void EditPanelYourEnter();
    void EditPanelEnter(int slot);    // EditPanel1Enter .. EditPanel4Enter
    void ButtonPanelClick(int digit); // ButtonPanel1Click .. ButtonPanel9Click
    void BitBtnQuestionClick();
    void BitBtnPanelOhClick();
    void BitBtnPanelPointClick();
    void BitBtnDeleteClick();
    void LabelPanelMouseDown(int digit); // LabelPanel1MouseDown .. LabelPanel9MouseDown
    void BitBtnAutoClick();
    void BitBtnPanelCloseClick();

    // The panel's character-key router: Esc and Backspace clear the target,
    // "1" to "9", "?", "!", "*" press the matching button; others do nothing.
    void PanelKeyPress(QChar key);
    // The key-down router of the fields: Delete clears the target.
    void PanelKeyDown(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls the panel reads after it is made, arrays indexed by the
    // number in the name; the rest are rows of its table, which tests and
    // tools find by their object names.
    QLineEdit *EditPanelYour = nullptr;
    QLineEdit *EditPanel[5] = {}; // EditPanel1 .. EditPanel4
    QLabel *LabelPanel[10] = {};  // LabelPanel1 .. LabelPanel9

    void notepadChanged(match::Notepad::Part part, int index) override;

    match::Notepad &m_notepad;
    match::Match &m_match;
};

namespace Panel {

// The colour that draws a mark: navy, grey, lime, red, in the order a click
// cycles through them.
QColor MarkColour(match::Mark mark);

} // namespace Panel
