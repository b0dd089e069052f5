/*
 * Turns signals, which arrive at any moment, into plain calls of onSignal_ on the event loop. The
 * handler writes one byte into one end of a socket pair; a notifier on the other end reads it. The
 * pair and the replaced handlers are file-wide, so only one such object may live at a time.
 */
#include "core/platform/qt/TerminationSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// A signal handler can reach nothing else: the pipe's ends and what the handlers replaced.
int pipeEnds[2] = {-1, -1};
struct sigaction previous[std::size(kSignals)];

// The interrupted code may be about to read errno, so the write must leave it as it was.
void writeToPipe(int signal) {
    const int savedErrno = errno;
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &number, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    // Without the pair no notifier is made, the signals keep their handlers and the destructor has
    // nothing to undo. Non-blocking ends let the read loop stop once drained.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        char number = 0;
        while (::read(pipeEnds[1], &number, 1) == 1) onSignal_(number);
    });
    // Installed last, so that no signal finds pipeEnds still at -1.
    struct sigaction action {};
    action.sa_handler = writeToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) return;
    // The handlers go back before the ends close, or a late signal would write to a closed
    // descriptor.
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
    notifier_.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

#else

// Elsewhere the system ends the program through its own session messages.
TerminationSignals::TerminationSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {}
TerminationSignals::~TerminationSignals() = default;

#endif
