#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

// Holds a loopback server's handler until the test lets it go. The handler keeps the shared
// state alive, and the owner releases it when it goes however the test ends (a failed
// assertion returns early), so a held request can neither hang the server's shutdown nor
// wait on a dead test's variables.
class Stall {
public:
    Stall() = default;
    Stall(const Stall&) = delete;
    Stall& operator=(const Stall&) = delete;
    ~Stall() { release(); }

    // For the handler: marks the request held and waits for the release.
    auto holder() const {
        return [state = state_](auto&&...) {
            std::unique_lock lock(state->mutex);
            state->held = true;
            state->released.wait(lock, [&] { return state->done; });
        };
    }
    bool holding() const {
        const std::lock_guard lock(state_->mutex);
        return state_->held;
    }
    void release() {
        {
            const std::lock_guard lock(state_->mutex);
            state_->done = true;
        }
        state_->released.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable released;
        bool held = false, done = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
