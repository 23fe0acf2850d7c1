// The rules window: one scrolling white page with the rules, a link to the
// worked example, and annotated pictures of the main window and the panel.
#pragma once

#include <memory>
#include <optional>

#include "forms/annotated.h"
#include "look/window.h"

class QLabel;
class TFormExample;
class QScrollArea;

class TFormHelp : public look::FixedWindow
{
public:
    // Its annotated pictures speak the language its texts speak.
    TFormHelp();
    ~TFormHelp() override;

    // The example window the link opens: a top-level window of its own,
    // made and destroyed with the rules.
    TFormExample &Example() { return *m_example; }

    // The link "пример": shows the example window, or brings it forward.
    void LabelHelpExampleClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The scroll box and its page; all positions below are page coordinates.
    QScrollArea *ScrollBoxHelpRules = nullptr;
    QWidget *Page = nullptr;

    QLabel *ImageIcon = nullptr;
    QLabel *LabelHelpRules = nullptr;
    QLabel *ImageHelpMain = nullptr;
    QLabel *ImageHelpPanel = nullptr;
    QLabel *LabelHelpMain[10] = {};    // LabelHelpMain1 .. LabelHelpMain9 (index 0 unused)
    QLabel *LabelHelpPanel[5] = {};    // LabelHelpPanel1 .. LabelHelpPanel4 (index 0 unused)
    QLabel *LabelHelpPanelTitle = nullptr;
    QLabel *LabelHelpExample = nullptr;
    QLabel *LabelHelpLabelExample = nullptr;
    QLabel *LabelHelpPoint = nullptr;
    QLabel *LabelHelpMainPic = nullptr;
    QLabel *LabelRules[6] = {};        // LabelRules1 .. LabelRules5 (index 0 unused)
    QLabel *LabelPanel1 = nullptr;
    QLabel *LabelPanel2 = nullptr;
    QLabel *ImageRules = nullptr;

    // One of the annotated pictures for its label, drawn when the page
    // first shows them; kept here only until both labels have theirs.
    QPixmap TakePicture(QPixmap Annotated::Pictures::*picture, qreal ratio);
    std::optional<Annotated::Pictures> m_pictures;

    std::unique_ptr<TFormExample> m_example;
    bool m_linkPressed = false;
};
