// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks for memdeck's start-up: an empty Qt Widgets main window of
// the given size, nothing else; with --text, the same window showing one
// line of text, which is what loading the font stack costs any program that
// draws text; with --menu, a menu bar as well.
//   bench_bare_window [WIDTHxHEIGHT] [--text] [--menu]

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    const QStringList args = QCoreApplication::arguments();
    for (const QString &arg : args.mid(1)) {
        if (arg == QLatin1String("--text")) {
            window.setCentralWidget(new QLabel(QStringLiteral("Band memories")));
            continue;
        }
        if (arg == QLatin1String("--menu")) {
            window.menuBar()->addMenu(QStringLiteral("File"));
            continue;
        }
        const QStringList wh = arg.split(QLatin1Char('x'));
        if (wh.size() == 2)
            window.resize(wh.at(0).toInt(), wh.at(1).toInt());
    }
    window.show();
    return app.exec();
}
