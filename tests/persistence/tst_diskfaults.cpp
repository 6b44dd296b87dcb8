#include <QTest>
class TestDiskFaults : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestDiskFaults)
#include "tst_diskfaults.moc"
