// The about window: the program's title, version, terms of use and credits.
#pragma once

#include "look/dialog.h"

class QEvent;
class QPushButton;

class TFormAbout : public look::FixedDialog
{
public:
    TFormAbout();

    void BitBtnAboutOKClick();
    void BitBtnAboutOKKeyPress(QChar key);

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls; tests and tools find them by their object names.
    QPushButton *BitBtnAboutOK = nullptr;
};
