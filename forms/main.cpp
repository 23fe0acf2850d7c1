// STUB
#include "forms/main.h"
#include <QLabel>
#include <QPushButton>
TFormMain *FormMain = nullptr;
TFormMain::TFormMain() {}
void TFormMain::showEvent(QShowEvent *e) { QMainWindow::showEvent(e); }
void TFormMain::closeEvent(QCloseEvent *e) { QMainWindow::closeEvent(e); }
bool TFormMain::eventFilter(QObject *, QEvent *) { return false; }
void TFormMain::SetText(QLabel *l, const QString &t) { l->setText(t); }
