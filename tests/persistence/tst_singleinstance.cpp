#include <QTest>
class TestSingleInstance : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
