// STUB: replaced by the real tests of this area.
#include <QtTest>

class Testflow : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_APPLESS_MAIN(Testflow)
#include "test_flow.moc"
