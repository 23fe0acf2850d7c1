// The example window: a table of guesses with their answers against a known
// hidden number, each row explained.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

class TFormExample : public QWidget
{
public:
    TFormExample();

    // Centred at the first show only; after it the window keeps its place.
    bool CenteredOnce = false;

    QFrame *Bevel1 = nullptr;
    QLabel *Label[13] = {};   // Label1 .. Label12 (index 0 unused)
    QPushButton *BitBtnExample = nullptr;

    // "OK": closes (hides) the window.
    void BitBtnExampleClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};

extern TFormExample *FormExample;
