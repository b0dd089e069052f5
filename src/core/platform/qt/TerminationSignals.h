#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a log-out, a shut-down, Ctrl+C) reach the event loop: the
// handler only writes the signal's number into a pipe, and the loop calls onSignal. While
// this object lives it owns those signals; the previous handlers come back with its end.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void(int)> onSignal);
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    ~TerminationSignals();

private:
    std::function<void(int)> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
