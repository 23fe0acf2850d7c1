// The about window: the program's title, version, terms of use and credits.
#pragma once

#include "look/dialog.h"

class QEvent;
class QLabel;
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
    QLabel *ImageLogo = nullptr;
    QLabel *LabelAboutVersion = nullptr;
    QLabel *LabelAboutPlatform = nullptr;
    QLabel *LabelVersion = nullptr;
    QLabel *LabelAboutRights = nullptr;
    QLabel *LabelAbut1 = nullptr;
    QLabel *LabelLicense = nullptr;
    QLabel *LabelStrah = nullptr;
    QLabel *LabelAboutWorker1 = nullptr;
    QLabel *LabelAboutWorker2 = nullptr;
    QLabel *LabelSite = nullptr;
    QLabel *LabelAboutEmail = nullptr;
    QLabel *LabelAboutICQ = nullptr;
    QPushButton *BitBtnAboutOK = nullptr;
    QLabel *LabelAboutFree = nullptr;
};
