// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/WindowRig.h"

#include "ui/radio/SilentRadioWatch.h"

#include <QStandardPaths>

// The status lights tell an open port whose radio answers (green) from one
// whose radio says nothing (amber), at the opening and after a transfer.
class TestRadioLights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void amberWhileTheRadioIsSilent_data();
    void amberWhileTheRadioIsSilent();
};

void TestRadioLights::amberWhileTheRadioIsSilent_data()
{
    QTest::addColumn<bool>("silentFromTheStart");
    QTest::newRow("silent at the opening") << true;
    QTest::newRow("stops answering later") << false;
}

void TestRadioLights::amberWhileTheRadioIsSilent()
{
    QFETCH(bool, silentFromTheStart);
    WindowRig rig;
    QVERIFY(rig.plugIn());
    rig.radio->setSilent(silentFromTheStart);
    WinMain &win = rig.startOnPort(0.1);
    QVERIFY(win.link().isOpen());
    if (silentFromTheStart) {
        QTRY_VERIFY_WITH_TIMEOUT(rig.lightsAmber(), 5000);
    } else {
        QVERIFY(rig.probed());
        QVERIFY(rig.lightsGreen());
        // Quiet for longer than the radio has to answer, then a read it
        // does not answer.
        rig.radio->setSilent(true);
        const double quietFrom = rig.clock->now();
        QVERIFY(waitUntil(
            [&] { return rig.clock->now() > quietFrom + SilentRadioWatch::AnswerWait + 1.0; },
            30000));
        rig.click(QStringLiteral("buttonReadBand5"));
        QVERIFY(rig.transferEnded());
        QVERIFY2(rig.lightsAmber(), qPrintable(rig.lightTip()));
    }
    QVERIFY2(rig.lightTip().contains(QLatin1String("does not answer")), qPrintable(rig.lightTip()));
    QVERIFY(win.link().isOpen());

    // It answers again: green at the first reply.
    rig.radio->setSilent(false);
    rig.click(QStringLiteral("buttonReadBand5"));
    QVERIFY(rig.transferEnded());
    QVERIFY(rig.lightsGreen());
    QCOMPARE(rig.lightTip(), StatusLight::toolTip(win.link().status()));
}

QTEST_MAIN(TestRadioLights)
#include "tst_radiolights.moc"
