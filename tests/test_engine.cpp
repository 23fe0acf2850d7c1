// STUB: replaced by the real tests of this area.
#include <QtTest>

class Testengine : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_APPLESS_MAIN(Testengine)
#include "test_engine.moc"
