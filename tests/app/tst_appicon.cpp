// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"
#include "app/WinMain.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The window's icon is the one the desktop entry installs, built in.
class TestAppIcon : public QObject
{
    Q_OBJECT

private slots:
    void windowCarriesTheInstalledIcon();
};

void TestAppIcon::windowCarriesTheInstalledIcon()
{
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
    QSettings().setValue(QStringLiteral("AlertSeen"), true);

    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    // Set once the window has drawn itself, so it does not hold up the window.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    const QIcon icon = QApplication::windowIcon();
    for (int size : {16, 32, 48, 64, 128})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
    const QImage shipped(QStringLiteral(MEMDECK_SOURCE_DIR "/dist/icons/memdeck-32.png"));
    QVERIFY(!shipped.isNull());
    QCOMPARE(
        icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        shipped.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(delegate.winMain());
}

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
