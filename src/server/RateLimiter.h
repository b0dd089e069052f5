#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

// Requests per client address: a bucket of `burst` requests refilled at `perSecond`. The
// addresses not seen for a while are forgotten, so the table does not grow without end.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

    // True when the address may make a request now (and it is counted).
    bool allow(std::string_view address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point last;
    };
    static constexpr size_t kForgetAbove = 10'000;

    double perSecond_, burst_;
    std::mutex mutex_;
    std::map<std::string, Bucket, std::less<>> buckets_;
    Clock::time_point lastSweep_;
};
