#include <QApplication>
#include <QMessageBox>

// Placeholder until the main window lands.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("memdeck"),
                             QStringLiteral("memdeck: the main window is not built yet."));
    return 0;
}
