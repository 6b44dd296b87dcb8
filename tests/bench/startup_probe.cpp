// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program under the X display and reports, on one line:
//   <ms from exec to its first mapped top-level window>
//   <ms from exec to that window's first painted content> <width>x<height>
//   <resident KiB> <proportional KiB> <CPU ms>
// the memory, and the CPU time its threads have run, read once the program
// has been idle for `settle` ms. Ends the program afterwards. The display's
// root must be black (Xvfb -br): a window counts as painted once a sample
// of its pixels is not all black.
//   bench_startup_probe <settle ms> <program> [args...]
//   bench_startup_probe --check      (ends with 0 once the display answers)

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

long fieldKib(const std::string &file, const std::string &key)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

// CPU time of all the process's threads so far, from the scheduler's
// nanosecond counts.
double cpuMs(const std::string &proc)
{
    double ns = 0;
    DIR *tasks = opendir((proc + "/task").c_str());
    if (!tasks)
        return -1;
    while (const dirent *e = readdir(tasks)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream in(proc + "/task/" + e->d_name + "/schedstat");
        double onCpu = 0;
        if (in >> onCpu)
            ns += onCpu;
    }
    closedir(tasks);
    return ns / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0) {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        const bool ok = !xcb_connection_has_error(c);
        xcb_disconnect(c);
        return ok ? 0 : 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <settle ms> <program> [args...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    // Round trip: the mask is in force before the program starts.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const double started = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double shown = -1;
    int width = 0, height = 0;
    xcb_window_t mappedWindow = 0;
    const int fd = xcb_get_file_descriptor(c);
    while (shown < 0) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0)
            break;
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && shown < 0) {
                auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (!m->override_redirect) {
                    shown = nowMs() - started;
                    mappedWindow = m->window;
                    xcb_get_geometry_reply_t *g =
                        xcb_get_geometry_reply(c, xcb_get_geometry(c, m->window), nullptr);
                    if (g) {
                        width = g->width;
                        height = g->height;
                        free(g);
                    }
                }
            }
            free(e);
        }
    }
    double painted = -1;
    while (shown >= 0 && painted < 0 && nowMs() - started < 30000) {
        xcb_get_image_reply_t *img = xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, mappedWindow, 0, 0, uint16_t(width),
                          uint16_t(height > 40 ? 40 : height), 0xffffffff),
            nullptr);
        if (img) {
            const uint8_t *data = xcb_get_image_data(img);
            const int n = xcb_get_image_data_length(img);
            for (int i = 0; i < n; i += 4) {
                if ((data[i] | data[i + 1] | data[i + 2]) != 0) {
                    painted = nowMs() - started;
                    break;
                }
            }
            free(img);
        }
        if (painted < 0)
            usleep(500);
    }
    usleep(useconds_t(settleMs) * 1000);
    const std::string proc = "/proc/" + std::to_string(pid);
    const long rss = fieldKib(proc + "/status", "VmRSS:");
    const long pss = fieldKib(proc + "/smaps_rollup", "Pss:");
    const double cpu = cpuMs(proc);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(c);
    if (shown < 0) {
        std::fprintf(stderr, "startup_probe: %s showed no window\n", argv[2]);
        return 1;
    }
    std::printf("%.1f %.1f %dx%d %ld %ld %.1f\n", shown, painted, width, height, rss, pss, cpu);
    return 0;
}
