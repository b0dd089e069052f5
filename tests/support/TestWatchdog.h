#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// Ends the program, naming the test, when one test runs longer than its limit: a test that
// waits for a window or a thread that never comes then fails in minutes, not at the run's end.
class TestWatchdog : public ::testing::EmptyTestEventListener {
public:
    explicit TestWatchdog(std::chrono::seconds limit) : limit_(limit), watcher_([this] { watch(); }) {}
    ~TestWatchdog() override {
        {
            const std::lock_guard lock(mutex_);
            quitting_ = true;
        }
        wake_.notify_all();
        watcher_.join();
    }

    void OnTestStart(const ::testing::TestInfo& test) override {
        {
            const std::lock_guard lock(mutex_);
            running_ = std::string(test.test_suite_name()) + "." + test.name();
            deadline_ = std::chrono::steady_clock::now() + limit_;
        }
        wake_.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::lock_guard lock(mutex_);
        running_.clear();
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!quitting_) {
            if (running_.empty()) {
                wake_.wait(lock);
            } else if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && !running_.empty() &&
                       std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "\n%s did not end within %lld s: the test is stopped as hung.\n", running_.c_str(),
                             static_cast<long long>(limit_.count()));
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string running_;
    std::chrono::steady_clock::time_point deadline_;
    bool quitting_ = false;
    std::thread watcher_;
};

// Every test program arms the same limit; one test that needs longer is a test to split.
inline void armTestWatchdog() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestWatchdog(std::chrono::seconds(120)));
}
