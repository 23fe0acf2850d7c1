// STUB: replaced by the real tests of this area.
#include <QtTest>

class Testshell : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_APPLESS_MAIN(Testshell)
#include "test_shell.moc"
