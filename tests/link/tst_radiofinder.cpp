// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/RadioFinder.h"
#include "link/SerialPortFacility.h"
#include "support/VirtualClock.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Ports with a radio behind one of them at one speed. At any other speed
// it hears noise and answers noise, as a real line does.
class RadioBehindPorts : public SerialPortFacility
{
public:
    explicit RadioBehindPorts(VirtualClock &clock) : m_clock(clock) {}

    QString radioPath;
    qint32 radioBaud = 0;
    QString optionReport = QStringLiteral("OM AP-S-F-L----");
    bool silent = false;
    QString idAnswer = QStringLiteral("ID017"); // "?" for a device that is no K3 or KX3
    QStringList refusing;                       // paths that cannot be opened
    QString holder;                             // the program holding them, when seen
    QStringList log;                            // "open path@baud", "write text", "close"

    OpenOutcome open(const QString &path, qint32 baud) override
    {
        log << QStringLiteral("open %1@%2").arg(path).arg(baud);
        if (refusing.contains(path)) {
            OpenOutcome busy{LinkStatus::Problem::Busy, QStringLiteral("busy"), {}};
            busy.holder = holder;
            return busy;
        }
        m_path = path;
        m_baud = baud;
        m_open = true;
        return {LinkStatus::Problem::None, {}, {}};
    }
    void close() override
    {
        if (m_open)
            log << QStringLiteral("close");
        m_open = false;
    }
    bool isOpen() const override { return m_open; }
    QString openPath() const override { return m_open ? m_path : QString(); }
    bool write(const QByteArray &bytes) override
    {
        log << QStringLiteral("write ") + QString::fromLatin1(bytes);
        if (!m_open || m_path != radioPath || silent)
            return m_open;
        QByteArray answer;
        if (m_baud != radioBaud)
            answer = QByteArray("\xf8\x80\x1e;\xfe", 5);
        else if (bytes.contains("ID;"))
            answer = idAnswer.toLatin1() + ";" + optionReport.toLatin1() + ";";
        if (!answer.isEmpty())
            m_clock.deliver(m_clock.now() + 0.01, [this, answer] {
                if (m_open)
                    emit dataReceived(answer);
            });
        return true;
    }

private:
    VirtualClock &m_clock;
    QString m_path;
    qint32 m_baud = 0;
    bool m_open = false;
};

QList<RadioFinder::Port> threePorts()
{
    return {{QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0")},
            {QStringLiteral("/dev/serial/by-id/usb-FTDI-if00"), QStringLiteral("/dev/ttyUSB0")},
            {QStringLiteral("/dev/pts/7"), QStringLiteral("/dev/pts/7")}};
}

} // namespace

class TestRadioFinder : public QObject
{
    Q_OBJECT
private slots:
    void findsTheFirstPortAndSpeedThatAnswer_data();
    void findsTheFirstPortAndSpeedThatAnswer();
    void eachTryDropsTheLinesAndAsksWhoIsThere();
    void silenceIsReportedWithThePortsThatWouldNotOpen();
    void cancelStopsAtOnce();
    void somethingElseAnsweringIsToldFromSilence();
};

void TestRadioFinder::findsTheFirstPortAndSpeedThatAnswer_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("portName");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("tries");
    QTest::newRow("K3 on the first port at 38400")
        << QStringLiteral("/dev/ttyS0") << 38400 << QStringLiteral("OM AP-S-F-L----")
        << QStringLiteral("ttyS0") << QStringLiteral("K3") << 1;
    QTest::newRow("KX3 on a USB adapter at 4800")
        << QStringLiteral("/dev/ttyUSB0") << 4800 << QStringLiteral("OM APF---TB--02")
        << QStringLiteral("/dev/serial/by-id/usb-FTDI-if00") << QStringLiteral("KX3") << 8;
    QTest::newRow("KX2 on a typed port at 9600")
        << QStringLiteral("/dev/pts/7") << 9600 << QStringLiteral("OM A-----T---01")
        << QStringLiteral("/dev/pts/7") << QStringLiteral("KX2") << 11;
    QTest::newRow("no option report: taken as a K3")
        << QStringLiteral("/dev/ttyS0") << 19200 << QString() << QStringLiteral("ttyS0")
        << QStringLiteral("K3") << 2;
}

void TestRadioFinder::findsTheFirstPortAndSpeedThatAnswer()
{
    QFETCH(QString, path);
    QFETCH(int, baud);
    QFETCH(QString, options);
    QFETCH(QString, portName);
    QFETCH(QString, model);
    QFETCH(int, tries);
    VirtualClock clock;
    auto *ports = new RadioBehindPorts(clock);
    ports->radioPath = path;
    ports->radioBaud = baud;
    ports->optionReport = options.isEmpty() ? QStringLiteral("?") : options;
    RadioFinder finder(ports, clock);
    QSignalSpy found(&finder, &RadioFinder::found);
    QSignalSpy trying(&finder, &RadioFinder::trying);
    finder.start(threePorts());
    clock.runUntilIdle();
    QCOMPARE(found.size(), 1);
    const auto result = found.first().first().value<RadioFinder::Found>();
    QCOMPARE(result.portName, portName);
    QCOMPARE(result.baudRate, baud);
    QCOMPARE(result.model, model);
    QCOMPARE(trying.size(), tries);
    QVERIFY(!finder.isRunning());
    QVERIFY(!ports->isOpen());
}

void TestRadioFinder::eachTryDropsTheLinesAndAsksWhoIsThere()
{
    VirtualClock clock;
    auto *ports = new RadioBehindPorts(clock);
    ports->radioPath = QStringLiteral("/dev/ttyS0");
    ports->radioBaud = 19200;
    RadioFinder finder(ports, clock);
    finder.start({{QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0")}});
    clock.runUntilIdle();
    // The facility opens with RTS and DTR dropped, as for the link.
    QCOMPARE(ports->log,
             (QStringList{QStringLiteral("open /dev/ttyS0@38400"), QStringLiteral("write ;"),
                          QStringLiteral("write ID;OM;"), QStringLiteral("close"),
                          QStringLiteral("open /dev/ttyS0@19200"), QStringLiteral("write ;"),
                          QStringLiteral("write ID;OM;"), QStringLiteral("close")}));
}

void TestRadioFinder::silenceIsReportedWithThePortsThatWouldNotOpen()
{
    VirtualClock clock;
    auto *ports = new RadioBehindPorts(clock);
    ports->radioPath = QStringLiteral("/dev/ttyUSB0");
    ports->silent = true;
    ports->refusing = {QStringLiteral("/dev/ttyS0")};
    ports->holder = QStringLiteral("rigctld (process 42)");
    RadioFinder finder(ports, clock);
    QSignalSpy found(&finder, &RadioFinder::found);
    QSignalSpy notFound(&finder, &RadioFinder::notFound);
    finder.start(threePorts());
    clock.runUntilIdle();
    QCOMPARE(found.size(), 0);
    QCOMPARE(notFound.size(), 1);
    QCOMPARE(notFound.first().first().toStringList(),
             QStringList{QStringLiteral("ttyS0: busy, held by rigctld (process 42)")});
    // A port that does not open is not tried at every speed.
    QCOMPARE(ports->log.filter(QStringLiteral("open /dev/ttyS0")).size(), 1);
    QCOMPARE(ports->log.filter(QStringLiteral("open /dev/ttyUSB0")).size(), 4);
    QVERIFY(!ports->isOpen());
}

void TestRadioFinder::somethingElseAnsweringIsToldFromSilence()
{
    VirtualClock clock;
    auto *ports = new RadioBehindPorts(clock);
    ports->radioPath = QStringLiteral("/dev/ttyUSB0");
    ports->radioBaud = 9600;
    ports->idAnswer = QStringLiteral("?");
    ports->optionReport = QStringLiteral("OM APF---TB--02");
    RadioFinder finder(ports, clock);
    QSignalSpy found(&finder, &RadioFinder::found);
    QSignalSpy notFound(&finder, &RadioFinder::notFound);
    finder.start(threePorts());
    clock.runUntilIdle();
    QCOMPARE(found.size(), 0);
    QCOMPARE(notFound.size(), 1);
    // The noise at the other speeds is not an answer; the device at 9600 is.
    const QList<RadioFinder::OtherAnswer> others = finder.otherAnswers();
    QCOMPARE(others.size(), 1);
    QCOMPARE(others.first().portName, QStringLiteral("/dev/serial/by-id/usb-FTDI-if00"));
    QCOMPARE(others.first().baudRate, 9600);
    QCOMPARE(others.first().replies,
             (QStringList{QStringLiteral("?"), QStringLiteral("OM APF---TB--02")}));
    // A new search starts without them.
    ports->idAnswer = QStringLiteral("ID017");
    finder.start(threePorts());
    clock.runUntilIdle();
    QCOMPARE(found.size(), 1);
    QVERIFY(finder.otherAnswers().isEmpty());
}

void TestRadioFinder::cancelStopsAtOnce()
{
    VirtualClock clock;
    auto *ports = new RadioBehindPorts(clock);
    RadioFinder finder(ports, clock);
    QSignalSpy notFound(&finder, &RadioFinder::notFound);
    finder.start(threePorts());
    QVERIFY(finder.isRunning());
    finder.cancel();
    QVERIFY(!ports->isOpen());
    clock.runUntilIdle();
    QCOMPARE(notFound.size(), 0);
    QCOMPARE(ports->log.filter(QStringLiteral("open")).size(), 1);
}

QTEST_GUILESS_MAIN(TestRadioFinder)
#include "tst_radiofinder.moc"
