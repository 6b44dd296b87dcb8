// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/archive/MemoryFile.h"
#include "memory/model/MemoryBank.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// memdeck as a desktop starts it, on a virtual X display (Xvfb) under a
// real window manager (openbox), with another program's window holding the
// keyboard: the window manager, not Qt, decides which window gets the
// focus. xdotool and xprop ask the X server what it has. Skipped where
// there is no Xvfb, openbox or xdotool.
class TestWindowManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartNoticeTakesTheKeyboardThenTheFilesQuestion_data();
    void firstStartNoticeTakesTheKeyboardThenTheFilesQuestion();

private:
    // Runs an X client on the display to its end; its output, trimmed.
    QString ask(const QString &program, const QStringList &arguments) const;
    // The window that has the keyboard (the X server's input focus).
    QString focusWindow() const;
    // The window `id` is a dialog over (WM_TRANSIENT_FOR), or empty.
    QString transientFor(const QString &id) const;
    bool isViewable(const QString &id) const;
    QProcessEnvironment displayEnvironment() const;

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
};

namespace {

QStringList words(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *w : list)
        out << QString::fromUtf8(w);
    return out;
}

bool found(const char *program)
{
    return !QStandardPaths::findExecutable(QLatin1String(program)).isEmpty();
}

// A window id as xdotool prints it (decimal) from xprop's hexadecimal one.
QString decimalId(const QString &hex)
{
    bool ok = false;
    const qulonglong id = hex.toULongLong(&ok, 16);
    return ok ? QString::number(id) : QString();
}

} // namespace

QString TestWindowManager::focusWindow() const
{
    return ask(QStringLiteral("xdotool"), words({"getwindowfocus"}));
}

QProcessEnvironment TestWindowManager::displayEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    return env;
}

void TestWindowManager::firstStartNoticeTakesTheKeyboardThenTheFilesQuestion_data()
{
    // openbox (scripts/install-deps --test), and metacity, GNOME's older
    // window manager, where it is installed.
    QTest::addColumn<QString>("windowManager");
    QTest::newRow("openbox") << QStringLiteral("openbox");
    QTest::newRow("metacity") << QStringLiteral("metacity");
}

void TestWindowManager::init()
{
    QFETCH(QString, windowManager);
    if (QStandardPaths::findExecutable(windowManager).isEmpty())
        QSKIP(qPrintable(windowManager + QStringLiteral(" is not installed")));
    for (const char *program : {"Xvfb", "xdotool", "xprop", "xwininfo", "xmessage"}) {
        if (!found(program))
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/install-deps --test)")
                                 .arg(QLatin1String(program))));
    }
    QVERIFY(m_home.isValid());
    QVERIFY(QDir(m_home.path()).removeRecursively() && QDir().mkpath(m_home.path()));
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("run")));
    QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The server picks a free display itself and says which on its output:
    // other tests may have displays of their own at the same time.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start(QStringLiteral("Xvfb"),
                   words({"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}));
    if (!m_server.waitForStarted())
        QSKIP("Xvfb does not start here");
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead(20000))
            QSKIP("Xvfb started no display here");
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine()).trimmed();

    // The window manager, once it manages the screen, names its check
    // window on the root window.
    m_windowManager.setProcessEnvironment(displayEnvironment());
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    m_windowManager.start(windowManager, windowManager == QLatin1String("openbox")
                                             ? words({"--sm-disable"})
                                             : words({"--replace"}));
    QVERIFY(m_windowManager.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        ask(QStringLiteral("xprop"), words({"-root", "_NET_SUPPORTING_WM_CHECK"}))
            .contains(QLatin1String("# 0x")),
        20000);
}

void TestWindowManager::cleanup()
{
    for (QProcess *p : {&m_windowManager, &m_server}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(10000)) {
                p->kill();
                p->waitForFinished();
            }
        }
    }
}

QString TestWindowManager::ask(const QString &program, const QStringList &arguments) const
{
    QProcess p;
    p.setProcessEnvironment(displayEnvironment());
    p.start(program, arguments);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString TestWindowManager::transientFor(const QString &id) const
{
    // "WM_TRANSIENT_FOR(WINDOW): window id # 0x1a00007"
    const QString said = ask(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), id, QStringLiteral("WM_TRANSIENT_FOR")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("# 0x([0-9a-fA-F]+)")).match(said);
    return m.hasMatch() ? decimalId(m.captured(1)) : QString();
}

bool TestWindowManager::isViewable(const QString &id) const
{
    return ask(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
        .contains(QLatin1String("IsViewable"));
}

void TestWindowManager::firstStartNoticeTakesTheKeyboardThenTheFilesQuestion()
{
    // The file manager: a window of another program, with the keyboard,
    // clicked into just before the file is opened.
    QProcess fileManager;
    fileManager.setProcessEnvironment(displayEnvironment());
    fileManager.start(QStringLiteral("xmessage"), words({"-name", "filemanager", "bands.kx3"}));
    QVERIFY(fileManager.waitForStarted());
    const QString other =
        ask(QStringLiteral("xdotool"),
            words({"search", "--sync", "--onlyvisible", "--classname", "filemanager"}))
            .section(QLatin1Char('\n'), 0, 0);
    QVERIFY(!other.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(focusWindow(), other, 20000);
    ask(QStringLiteral("xdotool"), words({"mousemove", "--window"})
                                       << other << words({"5", "5", "click", "1"}));

    const QString path = m_home.filePath(QStringLiteral("bands.kx3"));
    QString error;
    QVERIFY2(MemoryFile::writeFile(path,
                                   MemoryFile::encode(MemoryFile::numberList(
                                       MemoryFileKind::AllBand, MemoryBank::emptyBandBank(), 0)),
                                   &error),
             qPrintable(error));

    // A first start (no settings yet), as `gio open bands.kx3` makes it.
    QProcess memdeck;
    QProcessEnvironment env = displayEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    memdeck.setProcessEnvironment(env);
    memdeck.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    memdeck.start(QStringLiteral(MEMDECK_BINARY), {path});
    QVERIFY(memdeck.waitForStarted());
    const auto stop = qScopeGuard([&memdeck] {
        memdeck.kill();
        memdeck.waitForFinished();
    });

    // The notice has the keyboard: a dialog over memdeck's window.
    QString notice;
    QTRY_VERIFY_WITH_TIMEOUT((notice = focusWindow(), !notice.isEmpty() && notice != other &&
                                                          !transientFor(notice).isEmpty()),
                             20000);
    const QString main = transientFor(notice);
    QCOMPARE(ask(QStringLiteral("xdotool"), words({"getactivewindow"})), notice);

    // Return takes the notice's default answer, and the file's question
    // follows with the keyboard.
    ask(QStringLiteral("xdotool"), words({"key", "Return"}));
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(notice), 20000);
    QString question;
    QTRY_VERIFY_WITH_TIMEOUT((question = focusWindow(), question != notice && question != other &&
                                                            transientFor(question) == main),
                             20000);
    QCOMPARE(ask(QStringLiteral("xdotool"), words({"getactivewindow"})), question);

    // Answered, the keyboard is back in memdeck's window.
    ask(QStringLiteral("xdotool"), words({"key", "Escape"}));
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(question), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(focusWindow(), main, 20000);
    QCOMPARE(memdeck.state(), QProcess::Running);
    fileManager.kill();
    fileManager.waitForFinished();
}

QTEST_GUILESS_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
