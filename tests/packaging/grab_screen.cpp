// SPDX-License-Identifier: GPL-3.0-or-later
// Saves what the virtual display shows, cut to the part that differs from
// its empty background: without a window manager that is the one window.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: grab_screen OUTPUT.png\n");
        return 2;
    }
    const QImage shot = app.primaryScreen()->grabWindow(0).toImage();
    if (shot.isNull()) {
        std::fprintf(stderr, "grab_screen: the screen could not be read\n");
        return 1;
    }
    const QRgb background = shot.pixel(shot.width() - 1, shot.height() - 1);
    int left = shot.width(), top = shot.height(), right = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) == background)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0) {
        std::fprintf(stderr, "grab_screen: nothing is shown\n");
        return 1;
    }
    const QImage window = shot.copy(left, top, right - left + 1, bottom - top + 1);
    if (!window.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "grab_screen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
