// The yardstick for memdeck's start-up: an empty Qt Widgets main window of
// the given size, nothing else.
//   bench_bare_window [WIDTHxHEIGHT]

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        const QStringList wh = args.at(1).split(QLatin1Char('x'));
        if (wh.size() == 2)
            window.resize(wh.at(0).toInt(), wh.at(1).toInt());
    }
    window.show();
    return app.exec();
}
