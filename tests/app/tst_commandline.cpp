// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QProcess>
#include <QTest>

using Action = CommandLine::Request::Action;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parses_data();
    void parses();
    void answersTextWithoutADisplay_data();
    void answersTextWithoutADisplay();
    void refusesUnknownOptions();
};

void TestCommandLine::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MEMDECK_VERSION));
}

void TestCommandLine::parses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("nothing") << QStringList() << int(Action::Run) << QStringList();
    QTest::newRow("relative and absolute")
        << QStringList{QStringLiteral("bands.kx3"), QStringLiteral("/tmp/x/../all.kx2")}
        << int(Action::Run)
        << QStringList{QStringLiteral("/home/op/bands.kx3"), QStringLiteral("/tmp/all.kx2")};
    QTest::newRow("file URL") << QStringList{QStringLiteral("file:///tmp/My%20Group.kx1")}
                              << int(Action::Run)
                              << QStringList{QStringLiteral("/tmp/My Group.kx1")};
    QTest::newRow("dash file after --")
        << QStringList{QStringLiteral("--"), QStringLiteral("-odd.kx1")} << int(Action::Run)
        << QStringList{QStringLiteral("/home/op/-odd.kx1")};
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << int(Action::Version)
                               << QStringList();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << int(Action::Help) << QStringList();
    QTest::newRow("--help-all") << QStringList{QStringLiteral("--help-all")} << int(Action::Help)
                                << QStringList();
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--frobnicate")} << int(Action::Error) << QStringList();
}

void TestCommandLine::parses()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QStringList, files);
    args.prepend(QStringLiteral("memdeck"));
    const CommandLine::Request r = CommandLine::parse(args, QStringLiteral("/home/op"));
    QCOMPARE(int(r.action), action);
    QCOMPARE(r.files, files);
    if (r.action == Action::Version)
        QCOMPARE(r.text, QStringLiteral("memdeck %1\n").arg(QLatin1String(MEMDECK_VERSION)));
    if (r.action == Action::Help)
        QVERIFY(r.text.contains(QLatin1String("kx3")));
    if (r.action == Action::Error)
        QVERIFY(r.text.contains(QLatin1String("frobnicate")));
}

void TestCommandLine::answersTextWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--version")
        << "--version" << QStringLiteral("memdeck %1\n").arg(QLatin1String(MEMDECK_VERSION));
    QTest::newRow("--help") << "--help"
                            << "Usage:";
}

void TestCommandLine::answersTextWithoutADisplay()
{
    // As a packaging check or a terminal without X runs it: no display, and
    // a platform plugin that would fail to connect.
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MEMDECK_BINARY), {option});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    QVERIFY2(out.startsWith(expected), qPrintable(out));
}

void TestCommandLine::refusesUnknownOptions()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MEMDECK_BINARY), {QStringLiteral("--frobnicate")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("frobnicate"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
