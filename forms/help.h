// The rules window: one scrolling white page with the rules, a link to the
// worked example, and annotated pictures of the main window and the panel.
#pragma once

#include <memory>
#include <optional>

#include "forms/annotated.h"
#include "look/window.h"

class QLabel;
class TFormExample;

class TFormHelp : public look::FixedWindow
{
public:
    // Its annotated pictures speak the language its texts speak.
    TFormHelp();
    ~TFormHelp() override;

    // The example window the link opens: a top-level window of its own,
    // made and destroyed with the rules.
    TFormExample &example() { return *m_example; }

    // The link "пример": shows the example window, or brings it forward.
    void LabelHelpExampleClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The link, the one control read after it is made; the page's table
    // (help.cpp) makes the rest.
    QLabel *LabelHelpExample = nullptr;

    // One of the annotated pictures for its label, drawn when the page
    // first shows them; kept here only until both labels have theirs.
    QPixmap takePicture(QPixmap Annotated::Pictures::*picture, qreal ratio);
    std::optional<Annotated::Pictures> m_pictures;

    std::unique_ptr<TFormExample> m_example;
    bool m_linkPressed = false;
};
