// STUB: replaced by the real tests of this area.
#include <QtTest>

class Testpanel : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_APPLESS_MAIN(Testpanel)
#include "test_panel.moc"
