/*
 * A background thread polls one atomic slot number and plays the matching WAV image from memory.
 * The constructor starts the thread, which loads the sounds and makes the output before its first
 * poll, so both belong to that thread and need no lock. Other threads reach it through the atomics
 * and the stop token.
 */
#include "sound/TZvuk.h"

#include <chrono>
#include <fstream>

namespace {

constexpr auto kPause = std::chrono::milliseconds(100);

// The whole file, or nothing when it is missing, empty or cannot be read whole.
std::vector<uint8_t> readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

}  // namespace

TZvuk::TZvuk(std::filesystem::path programFolder, OutputFactory makeOutput)
    : programFolder_(std::move(programFolder)), makeOutput_(std::move(makeOutput)) {
    // Filled before the thread starts, so the worker may read it without a lock.
    slotEnabled_.fill(true);
    worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

TZvuk::~TZvuk() { stop(); }

void TZvuk::stop() {
    // The destructor calls this again after an explicit stop; the thread is no longer joinable
    // then.
    if (!worker_.joinable()) return;
    worker_.request_stop();
    worker_.join();
}

void TZvuk::load() { sounds_[kInformationSound] = readWhole(programFolder_ / "Sounds" / "info.wav"); }

void TZvuk::run(std::stop_token stop) {
    load();
    const std::unique_ptr<SoundOutput> output = makeOutput_ ? makeOutput_() : nullptr;
    for (;;) {
        {
            std::unique_lock lock(sleepLock_);
            // The predicate is never true, so the wait ends after the full pause or at once on a
            // stop request.
            wake_.wait_for(lock, stop, kPause, [] { return false; });
        }
        if (stop.stop_requested()) break;
        int32_t slot = request_.load();
        if (slot < 0 || slot >= kSlots) continue;
        const std::vector<uint8_t>& sound = sounds_[static_cast<size_t>(slot)];
        // A request that cannot be played still goes on to be cleared, so it does not sound later
        // when sound is switched on.
        if (output && !sound.empty() && enabled_.load() && slotEnabled_[static_cast<size_t>(slot)]) output->play(sound);
        // Only the request just served is taken back: a newer one written meanwhile stays.
        request_.compare_exchange_strong(slot, kNothing);
    }
    request_.store(kNothing);
}
