#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backup/commands/BackupCommands.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/TNSetupItem.h"
#include "mainwindow/StartupSteps.h"
#include "support/ProgramFixture.h"

// A program with a saved catalogue of one record with a cover, and a folder for the copies.
struct SafetyCopiesTest : ProgramFixture, ::testing::Test {
    SafetyCopiesTest() {
        EXPECT_TRUE(startup::loadAccount(o));
        o.document.makeNew();
        // The user's own folders, whatever the umask: copies into shared folders are refused.
        for (const auto& f : {copies(), work()}) {
            std::filesystem::create_directories(f);
            std::filesystem::permissions(f, std::filesystem::perms::owner_all);
        }
        at(2024, 5, 1, 15, 30);
    }

    ProgramObjects& o = *objects;

    std::filesystem::path copies() const { return folder / "zalohy"; }
    std::filesystem::path work() const { return folder / "prace"; }
    static TNString text(const std::filesystem::path& p) { return fromPath(p).value(); }

    void at(int year, int month, int day, int hour, int minute) {
        clock.set(LocalTime{year, month, day, hour, minute, 0, 0});
    }

    void copyCatalogueAutomatically(const std::filesystem::path& into) {
        o.setup.setInt("PovolitZalohovaniMediaListu", 1, setupType::Flag);
        o.setup.setText("SlozkaZalohovaniMediaListu", text(into), setupType::Text);
    }

    // A record whose cover picture lies in the covers folder of the catalogue file.
    void addRecordWithCover(const std::filesystem::path& catalogue, const char* picture, std::string_view bytes) {
        const auto covers = catalogue.parent_path() / ("obaly_" + catalogue.filename().string());
        std::filesystem::create_directories(covers);
        writeFileBytes(covers / picture, bytes);
        TNMediaItem& item = o.document.list.record(o.document.list.addRecord(1));
        item.Nazev = "Film";
        item.Obaly[item.Obaly.add()].Soubor = picture;
    }

    bool save(const std::filesystem::path& path) {
        CatalogueFileServices services = startup::catalogueServices(o);
        return catalogue_file::save(o.document, text(path), true, false, services);
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : platform.messages) texts.push_back(m.text);
        return texts;
    }
};
