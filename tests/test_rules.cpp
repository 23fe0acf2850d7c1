// STUB: replaced by the real tests of this area.
#include <QtTest>

class Testrules : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_APPLESS_MAIN(Testrules)
#include "test_rules.moc"
