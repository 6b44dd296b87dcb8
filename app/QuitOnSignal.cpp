// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <semaphore.h>
#include <unistd.h>

namespace {

// A signal handler may do almost nothing: it counts the signal, writes one
// byte that the event loop picks up (the self-pipe trick) and wakes the
// watchdog. Lock-free atomics, write() and sem_post() are all safe there.
int g_pipe[2] = {-1, -1};
sem_t g_wake;
std::atomic<unsigned> g_received{0}; // signals delivered
std::atomic<unsigned> g_pickedUp{0}; // of those, seen by the event loop
std::atomic<int> g_lastSignal{0};
std::atomic<bool> g_stopping{false};

static_assert(std::atomic<unsigned>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);

void onSignal(int sig)
{
    const int savedErrno = errno;
    g_lastSignal.store(sig);
    g_received.fetch_add(1);
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    ::sem_post(&g_wake);
    errno = savedErrno;
}

// The two ways out say which it was: a user who pressed Ctrl+C twice is
// told apart from a main thread that did not answer.
[[noreturn]] void endNow(bool secondSignal)
{
    static const char again[] =
        "memdeck: quit signal again before the first was handled; ending without storing\n";
    static const char silent[] =
        "memdeck: not responding to the quit signal; ending without storing\n";
    [[maybe_unused]] const ssize_t n = secondSignal
                                           ? ::write(STDERR_FILENO, again, sizeof again - 1)
                                           : ::write(STDERR_FILENO, silent, sizeof silent - 1);
    ::_exit(128 + g_lastSignal.load());
}

qint64 monotonicMs()
{
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

// Sleeps until a signal comes; then gives the event loop pickUpTimeoutMs to
// see it, polling, since the main thread has no safe way to wake this one
// from inside a signal handler other than the semaphore it already uses.
void watch()
{
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr); // handlers run on other threads
    for (;;) {
        while (::sem_wait(&g_wake) != 0 && errno == EINTR) {
        }
        if (g_stopping.load())
            return;
        const unsigned target = g_received.load();
        const qint64 deadline = monotonicMs() + QuitOnSignal::pickUpTimeoutMs;
        while (g_pickedUp.load() < target) {
            if (g_stopping.load())
                return;
            // Two signals not yet picked up, counted rather than compared
            // with `target`: two sent back to back may both be in by the
            // time this thread wakes.
            const unsigned pickedUp = g_pickedUp.load();
            if (g_received.load() - pickedUp >= 2)
                endNow(true);
            if (monotonicMs() >= deadline)
                endNow(false);
            const timespec tick{0, 10'000'000};
            ::nanosleep(&tick, nullptr);
        }
    }
}

} // namespace

QuitOnSignal::QuitOnSignal(QObject *parent) : QObject(parent)
{
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    if (::sem_init(&g_wake, 0, 0) != 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    g_stopping.store(false);
    g_received.store(0);
    g_pickedUp.store(0);
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
        }
        // Every signal counted so far has reached the event loop.
        g_pickedUp.store(g_received.load());
        quitWhenAllowed();
    });
    m_watchdog = std::thread(watch);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

void QuitOnSignal::quitWhenAllowed()
{
    // Quitting ends every nested event loop, including a transfer's wait.
    if (m_mayQuit && !m_mayQuit()) {
        QTimer::singleShot(200, this, &QuitOnSignal::quitWhenAllowed);
        return;
    }
    QCoreApplication::quit();
}

QuitOnSignal::~QuitOnSignal()
{
    if (!m_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
    g_stopping.store(true);
    ::sem_post(&g_wake);
    m_watchdog.join();
    ::sem_destroy(&g_wake);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}
