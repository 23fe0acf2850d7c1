// STUB: replaced by the real tests of this area.
#include <QtTest>

class Testboard : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_APPLESS_MAIN(Testboard)
#include "test_board.moc"
