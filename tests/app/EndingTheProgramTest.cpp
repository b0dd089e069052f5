// The real program, stopped the ways a desktop session stops it: SIGTERM at a log-out, and
// a kill that leaves no chance to clean up.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "core/PathText.h"
#include "core/TNSetupItem.h"
#include "mainwindow/RecoveryCopies.h"
#include "mainwindow/RecoveryOffer.h"
#include "mainwindow/StartupSteps.h"
#include "support/ProgramFixture.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The program over the fixture's folders, offscreen, copying its changes every second and
// talking to no server but a closed port of this computer.
class RunningProgram {
public:
    explicit RunningProgram(ProgramFixture& f) : f_(f) {
        ProgramObjects& o = *f.objects;
        EXPECT_TRUE(startup::loadAccount(o));
        o.setup.setInt(recovery::kIntervalSetting, 1, setupType::Int);
        o.setup.setText("AdresaServeru", "http://127.0.0.1:9", setupType::Text);
        EXPECT_TRUE(o.setup.save(o.common.dataFolder() / TNSetup::fileName()));
        fs::create_directories(f.folder / "run");

        std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen",
                                     "ASAN_OPTIONS=detect_leaks=0",
                                     "HOME=" + f.folder.path().string(),
                                     "XDG_DATA_HOME=" + (f.folder / "data").string(),
                                     "XDG_CONFIG_HOME=" + (f.folder / "config").string(),
                                     "XDG_RUNTIME_DIR=" + (f.folder / "run").string()};
        for (char** e = environ; *e; ++e) {
            const std::string_view entry(*e);
            if (entry.starts_with("PATH=") || entry.starts_with("LANG=")) env.emplace_back(entry);
        }
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        char program[] = LUMIDEX_PROGRAM;
        char* argv[] = {program, nullptr};
        EXPECT_EQ(posix_spawn(&pid_, program, nullptr, nullptr, argv, envp.data()), 0);
    }
    ~RunningProgram() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    fs::path catalogueCopy() const {
        return recovery::copyPath(recovery::folder(f_.objects->common.dataFolder()), recovery::Kind::Catalogue);
    }
    // The first start's example catalogue is unsaved work: its copy shows the program runs.
    bool waitForCopy() const {
        for (auto waited = 0ms; waited < 60s; waited += 100ms) {
            if (fs::exists(catalogueCopy())) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    // The exit status, or -1 when it did not end within the time.
    int endsWithin(std::chrono::milliseconds limit) {
        for (auto waited = 0ms; waited <= limit; waited += 20ms) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }
    void signal(int number) const { ::kill(pid_, number); }

private:
    ProgramFixture& f_;
    pid_t pid_ = 0;
};

// What the next start finds, answered with Yes.
void expectTheExampleRecordsOffered(ProgramFixture& f) {
    f.restart();
    ProgramObjects& o = *f.objects;
    ASSERT_TRUE(startup::loadAccount(o));
    startup::openFiles(o);
    RecoveryKeeper keeper(o);
    f.platform.messages.clear();
    f.platform.answers = {Platform::kYes};
    offerRecovery(o, keeper);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].caption, "Obnovení neuložených změn");
    EXPECT_EQ(o.document.list.count(), 3);
    EXPECT_TRUE(o.document.list.modified);
}

}  // namespace

TEST(EndingTheProgram, SigtermEndsItAtOnceWritingNothingOverTheUsersFiles) {
    ProgramFixture f;
    RunningProgram program(f);
    ASSERT_TRUE(program.waitForCopy());
    const fs::path catalogue = toPath(f.objects->setup.getText("SouborMediaList"));
    const auto sent = std::chrono::steady_clock::now();
    program.signal(SIGTERM);
    EXPECT_EQ(program.endsWithin(20s), 0);
    std::cout << "ended "
              << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count()
              << " ms after SIGTERM\n";
    // The example catalogue was never saved: it still has no file, only its copy.
    EXPECT_FALSE(fs::exists(catalogue));
    EXPECT_TRUE(fs::exists(program.catalogueCopy()));
    // The settings were stored: the start was counted.
    f.restart();
    ASSERT_TRUE(startup::loadAccount(*f.objects));
    EXPECT_EQ(f.objects->setup.getInt("PocetSpusteni"), 1);
}

TEST(EndingTheProgram, AfterAKillTheNextStartOffersTheUnsavedWork) {
    ProgramFixture f;
    {
        RunningProgram program(f);
        ASSERT_TRUE(program.waitForCopy());
        program.signal(SIGKILL);
        EXPECT_EQ(program.endsWithin(20s), 128 + SIGKILL);
    }
    expectTheExampleRecordsOffered(f);
}
