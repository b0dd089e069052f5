#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "sound/TZvuk.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// Counts what the worker plays.
struct PlayLog {
    std::mutex lock;
    std::vector<size_t> played;  // sizes of the images
    size_t count() {
        const std::lock_guard hold(lock);
        return played.size();
    }
};

class LoggingOutput final : public SoundOutput {
public:
    explicit LoggingOutput(PlayLog& log) : log_(log) {}
    void play(const std::vector<uint8_t>& wavImage) override {
        const std::lock_guard hold(log_.lock);
        log_.played.push_back(wavImage.size());
    }

private:
    PlayLog& log_;
};

// A program folder with a sound file of the given bytes (none when empty).
struct SoundFolder {
    explicit SoundFolder(std::string_view info) {
        if (info.empty()) return;
        std::filesystem::create_directories(folder / "Sounds");
        writeFileBytes(folder / "Sounds" / "info.wav", info);
    }
    TempFolder folder;
};

// Waits until the worker has taken the request back, at most two seconds.
bool served(const TZvuk& sound) {
    for (int i = 0; i < 200 && sound.pendingRequest() != TZvuk::kNothing; ++i) std::this_thread::sleep_for(10ms);
    return sound.pendingRequest() == TZvuk::kNothing;
}

}  // namespace

TEST(TZvuk, PlaysTheInformationSoundOnlyWhileEnabled) {
    SoundFolder program("RIFF-wave-image");
    PlayLog log;
    TZvuk sound(program.folder.path(), [&log] { return std::make_unique<LoggingOutput>(log); });

    sound.request(TZvuk::kInformationSound);
    ASSERT_TRUE(served(sound));
    EXPECT_EQ(log.played, std::vector<size_t>{15});

    sound.setEnabled(false);
    sound.request(TZvuk::kInformationSound);
    ASSERT_TRUE(served(sound));  // taken back all the same
    EXPECT_EQ(log.count(), 1u);

    sound.setEnabled(true);
    sound.request(TZvuk::kInformationSound);
    sound.request(TZvuk::kInformationSound);  // within 100 ms: one sound
    ASSERT_TRUE(served(sound));
    std::this_thread::sleep_for(250ms);
    EXPECT_EQ(log.count(), 2u);
}

TEST(TZvuk, SlotsWithoutASoundAndIndexesOutsideTheTable) {
    SoundFolder program("RIFF");
    PlayLog log;
    TZvuk sound(program.folder.path(), [&log] { return std::make_unique<LoggingOutput>(log); });

    sound.request(3);  // a slot without a file
    ASSERT_TRUE(served(sound));
    sound.request(12);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(sound.pendingRequest(), 12);  // never played, never taken back
    sound.request(TZvuk::kInformationSound);
    ASSERT_TRUE(served(sound));
    EXPECT_EQ(log.count(), 1u);

    sound.stop();  // joins; a second stop and the destructor are harmless
    sound.stop();
}

TEST(TZvuk, WithoutTheFileTheProgramIsSilent) {
    SoundFolder program("");
    PlayLog log;
    TZvuk sound(program.folder.path(), [&log] { return std::make_unique<LoggingOutput>(log); });
    sound.request(TZvuk::kInformationSound);
    ASSERT_TRUE(served(sound));
    EXPECT_EQ(log.count(), 0u);
}

// SDL's "disk" driver writes what it plays into a file: the chime's samples must be there
// when sounds are on, and nothing when they are off.
TEST(TZvuk, TheShippedChimeReachesSdlsDiskDriver) {
    const std::string wav = readFileBytes(std::filesystem::path(LUMIDEX_DATA) / "Sounds" / "info.wav");
    ASSERT_GT(wav.size(), 10000u);
    for (const bool enabled : {true, false}) {
        TempFolder out;
        const auto played = out / "played.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
        {
            TZvuk sound(LUMIDEX_DATA);
            sound.setEnabled(enabled);
            sound.request(TZvuk::kInformationSound);
            ASSERT_TRUE(served(sound));
            std::this_thread::sleep_for(700ms);
        }
        const std::string bytes = std::filesystem::exists(played) ? readFileBytes(played) : std::string();
        const std::string middleOfTheChime = wav.substr(2000, 400);
        EXPECT_EQ(bytes.find(middleOfTheChime) != std::string::npos, enabled) << "enabled " << enabled;
        if (!enabled) {
            EXPECT_TRUE(bytes.empty());
        }
    }
    ::unsetenv("SDL_AUDIODRIVER");
}
