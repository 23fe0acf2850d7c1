// The player's panel: a small stay-on-top notepad beside the game.  It keeps
// the player's own number, four single-character slots and colour marks on
// the digits 1 to 9, and its "Авто" button works out the player's answer to
// the Brain's guess and enters it on the main window.
#pragma once

#include <QString>
#include <QWidget>

#include "look/colours.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormPanel : public QWidget
{
public:
    TFormPanel();

    // Controls, by name; arrays are indexed by the number in the name.
    QLineEdit *EditPanelYour = nullptr;
    QLineEdit *EditPanel[5] = {};          // EditPanel1 .. EditPanel4
    QPushButton *BitBtnQuestion = nullptr;
    QPushButton *BitBtnPanelOh = nullptr;
    QPushButton *BitBtnPanelPoint = nullptr;
    QPushButton *BitBtnDelete = nullptr;
    QPushButton *ButtonPanel[10] = {};     // ButtonPanel1 .. ButtonPanel9
    QFrame *BevelCow = nullptr;
    QLabel *ImageCow = nullptr;
    QFrame *BevelRamka = nullptr;
    QLabel *LabelPanel[10] = {};           // LabelPanel1 .. LabelPanel9
    QPushButton *BitBtnAuto = nullptr;
    QPushButton *BitBtnPanelClose = nullptr;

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

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
};

extern TFormPanel *FormPanel;

namespace Panel {

extern bool CenteredOnce;

// The four mark colours, in the order a click cycles through them: the
// shared named colours, navy the first and the one a new game sets.
using look::Navy;
using look::Grey;
using look::Lime;
using look::Red;

// The target that names the player's number; "1" to "4" name the slots.
inline const QString Your = QStringLiteral("Your");

// The field that takes input and clearing: "Your" or "1" to "4".
extern QString PanelTarget;

// The unit's state at program start: the target "Your", not yet centred.
void Initialize();

// A new board: the four slots emptied, every mark back to navy.
void ResetPanel();

// One input character ("1" to "9", "?", "!", "*") into the target field.
void PanelInput(QChar c);
// The panel's character-key router: Esc and Backspace clear the target,
// "1" to "9", "?", "!", "*" press the matching button; others do nothing.
void PanelKeyPress(QChar key);
// The key-down router of the fields: Delete clears the target.
void PanelKeyDown(int key);

} // namespace Panel
