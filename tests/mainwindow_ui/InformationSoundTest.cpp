/*
 * Runs the real window and its sound worker against an output that counts plays instead of making
 * a sound. Each message goes from the global list through showInformation to the worker, and the
 * count shows whether it reached the output.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <atomic>

#include "MainWindowFixture.h"
#include "core/Cp1250.h"
#include "mainwindow/ui/TfrmMain.h"
#include "sound/TZvuk.h"

namespace {

// The counter is atomic because the worker may raise it while the test is reading it.
class CountingOutput final : public SoundOutput {
public:
    explicit CountingOutput(std::atomic<int>& plays) : plays_(plays) {}
    void play(const std::vector<uint8_t>&) override { ++plays_; }

private:
    std::atomic<int>& plays_;
};

}  // namespace

// Each information message asks the sound worker, made by the deferred start, for the
// information sound; "Povolit zvuk" switches it off and on.
TEST(InformationSound, EachMessageSoundsWhileSoundIsEnabled) {
    MainWindowFixture f;
    std::filesystem::create_directories(f.programFolder() / "Sounds");
    std::filesystem::copy_file(std::filesystem::path(LUMIDEX_DATA) / "Sounds" / "info.wav",
                               f.programFolder() / "Sounds" / "info.wav");
    TfrmMain window(*f.objects);
    std::atomic<int> plays{0};
    // Set before the window is shown, so that it is in place when the deferred start makes the
    // worker.
    window.setSoundOutput([&plays] { return std::make_unique<CountingOutput>(plays); });
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.soundWorker() != nullptr; }));
    TZvuk& sound = *window.soundWorker();
    EXPECT_TRUE(sound.enabled());

    const auto inform = [&] {
        window.showInformation(f.objects->global.addInformation(cz("Novinka"), "", false, 0, 4));
        // An empty request slot does not prove that the sound has been played, so the enabled
        // cases also wait for the count.
        return QTest::qWaitFor([&] { return sound.pendingRequest() == TZvuk::kNothing; });
    };
    ASSERT_TRUE(inform());
    EXPECT_TRUE(QTest::qWaitFor([&] { return plays == 1; }));

    window.actions().povolitZvuk->trigger();
    EXPECT_FALSE(f.setup().getFlag("PovolitZvuk"));
    EXPECT_FALSE(window.actions().povolitZvuk->isChecked());
    EXPECT_FALSE(sound.enabled());
    ASSERT_TRUE(inform());
    EXPECT_EQ(plays, 1);

    window.actions().povolitZvuk->trigger();
    EXPECT_TRUE(sound.enabled());
    ASSERT_TRUE(inform());
    EXPECT_TRUE(QTest::qWaitFor([&] { return plays == 2; }));
}
