#pragma once

#include <filesystem>
#include <memory>

#include "core/Clock.h"
#include "mainwindow/ProgramObjects.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

// A whole program's objects over a private folder: the program folder with the shipped data,
// the data home and the config home all lie inside it.
struct ProgramFixture {
    ProgramFixture() {
        std::filesystem::create_directories(programFolder());
        std::filesystem::copy_file(std::filesystem::path(LUMIDEX_DATA) / "znaky.dat", programFolder() / "znaky.dat");
        objects = std::make_unique<ProgramObjects>(clock, platform, environment());
    }

    std::filesystem::path programFolder() const { return folder / "program"; }
    LocationEnvironment environment() const {
        LocationEnvironment env;
        env.programFolder = programFolder();
        env.xdgDataHome = (folder / "data").string();
        env.xdgConfigHome = (folder / "config").string();
        env.home = folder.path().string();
        return env;
    }
    // The program's objects anew over the same folders, as the next start finds them.
    void restart() {
        objects.reset();
        objects = std::make_unique<ProgramObjects>(clock, platform, environment());
    }

    TempFolder folder;
    FixedClock clock{LocalTime{2026, 12, 15, 10, 30, 0, 0}};
    FakePlatform platform;
    std::unique_ptr<ProgramObjects> objects;
};
