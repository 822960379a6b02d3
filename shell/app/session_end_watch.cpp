#include "session_end_watch.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace quintaro::shell {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal only writes a byte here; the event loop reads it and ends the program there.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

SessionEndWatch::SessionEndWatch(std::function<void()> keep, std::function<void()> end) {
    // The session manager asks before a logout; the table answers without a question.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [keep](QSessionManager &) { keep(); });
    // The game starts itself with the desktop when the player wants it to: a session that
    // started it again as well would start a second table.
    connect(qApp, &QGuiApplication::saveStateRequest, this, [](QSessionManager &manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
    });
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [end] {
        char bytes[16];
        while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        end();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

SessionEndWatch::~SessionEndWatch() {
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
    for (int &end : signalPipe)
        if (end >= 0)
            close(std::exchange(end, -1));
}

} // namespace quintaro::shell
