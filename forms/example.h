// The example window: a table of guesses with their answers against a known
// hidden number, each row explained.
#pragma once

#include "look/window.h"

class TFormExample : public look::FixedWindow
{
public:
    TFormExample();

    // "OK": closes (hides) the window.
    void BitBtnExampleClick();
};
