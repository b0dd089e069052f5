/*
 * Keeps a token bucket for each address under one mutex: it starts full, refills with time up to
 * burst_, and pays one token per allowed request.
 */
#include "server/RateLimiter.h"

#include <algorithm>

bool RateLimiter::allow(std::string_view address, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    // The sweep visits every bucket, so it waits for a large map and over a second since the last.
    if (buckets_.size() > kForgetAbove && now - lastSweep_ > std::chrono::seconds(1)) {
        lastSweep_ = now;
        // A full bucket is the same as no bucket.
        std::erase_if(buckets_, [&](const auto& entry) {
            return std::chrono::duration<double>(now - entry.second.last).count() * perSecond_ >= burst_;
        });
    }
    auto it = buckets_.find(address);
    if (it == buckets_.end()) it = buckets_.emplace(std::string(address), Bucket{burst_, now}).first;
    Bucket& b = it->second;
    b.tokens = std::min(burst_, b.tokens + std::chrono::duration<double>(now - b.last).count() * perSecond_);
    b.last = now;
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}
