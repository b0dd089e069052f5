#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/SoundOutput.h"

// The sound worker: loads the program's sounds into memory and plays the one the
// user-interface thread asks for, so that nothing about sound ever delays the window.
// Threads: request(), setEnabled() and stop() belong to the user-interface thread.
class TZvuk {
public:
    static constexpr int32_t kSlots = 10;
    static constexpr int32_t kInformationSound = 0;  // "Sounds/info.wav"
    static constexpr int32_t kNothing = -1;

    using OutputFactory = std::function<std::unique_ptr<SoundOutput>()>;

    // Starts the worker at once; its first step loads the sounds from the program folder.
    explicit TZvuk(std::filesystem::path programFolder, OutputFactory makeOutput = makeSdlSoundOutput);
    ~TZvuk();
    TZvuk(const TZvuk&) = delete;
    TZvuk& operator=(const TZvuk&) = delete;

    // Asks for a sound and returns at once. The worker looks every 100 ms; requests made in
    // between merge into the last one. An index outside the slots waits, unplayed, until a
    // valid one replaces it.
    void request(int32_t slot) { request_.store(slot); }
    int32_t pendingRequest() const { return request_.load(); }
    // A copy of "PovolitZvuk": a request while it is off is taken and dropped.
    void setEnabled(bool enabled) { enabled_.store(enabled); }
    bool enabled() const { return enabled_.load(); }

    // Ends the worker and waits for it; a sound still playing is cut off.
    void stop();

private:
    void run(std::stop_token stop);
    void load();

    std::filesystem::path programFolder_;
    OutputFactory makeOutput_;
    std::atomic<int32_t> request_{kNothing};
    std::atomic<bool> enabled_{true};
    std::array<std::vector<uint8_t>, kSlots> sounds_;  // whole WAV images; empty: none
    std::array<bool, kSlots> slotEnabled_;
    std::mutex sleepLock_;
    std::condition_variable_any wake_;
    std::jthread worker_;  // last: starts after everything it uses
};
