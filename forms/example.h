// The example window: a table of guesses with their answers against a known
// hidden number, each row explained.
#pragma once

#include "look/window.h"

class QLabel;
class QPushButton;

class TFormExample : public look::FixedWindow
{
public:
    TFormExample();

    // "OK": closes (hides) the window.
    void BitBtnExampleClick();

private:
    // The controls; tests and tools find them by their object names.
    QLabel *Label[13] = {};   // Label1 .. Label12 (index 0 unused)
    QPushButton *BitBtnExample = nullptr;
};
