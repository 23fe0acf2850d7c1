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
class QPushButton;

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
    void EditPanelEnter(int slot);         // EditPanel1Enter .. EditPanel4Enter
    void ButtonPanelClick(int digit);      // ButtonPanel1Click .. ButtonPanel9Click
    void BitBtnQuestionClick();
    void BitBtnPanelOhClick();
    void BitBtnPanelPointClick();
    void BitBtnDeleteClick();
    void LabelPanelMouseDown(int digit);   // LabelPanel1MouseDown .. LabelPanel9MouseDown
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
    // The controls, arrays indexed by the number in the name; tests and
    // tools find them by their object names.
    QLineEdit *EditPanelYour = nullptr;
    QLineEdit *EditPanel[5] = {};          // EditPanel1 .. EditPanel4
    QPushButton *BitBtnQuestion = nullptr;
    QPushButton *BitBtnPanelOh = nullptr;
    QPushButton *BitBtnPanelPoint = nullptr;
    QPushButton *BitBtnDelete = nullptr;
    QPushButton *ButtonPanel[10] = {};     // ButtonPanel1 .. ButtonPanel9
    QLabel *ImageCow = nullptr;
    QLabel *LabelPanel[10] = {};           // LabelPanel1 .. LabelPanel9
    QPushButton *BitBtnAuto = nullptr;
    QPushButton *BitBtnPanelClose = nullptr;

    void notepadChanged(match::Notepad::Part part, int index) override;

    match::Notepad &m_notepad;
    match::Match &m_match;
};

namespace Panel {

// The colour that draws a mark: navy, grey, lime, red, in the order a click
// cycles through them.
QColor MarkColor(match::Mark mark);

} // namespace Panel
