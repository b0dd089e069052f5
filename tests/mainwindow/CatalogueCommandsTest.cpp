/*
 * Checks when the program may close or replace a catalogue that has unsaved changes. For the
 * table-driven tests prepare() starts the program objects, puts the catalogue into the state of
 * the case and queues the answers to message boxes and file pickers. The command then runs without
 * a user, and its result, the file on disk and the captions shown are compared with the case. The
 * last test takes one program through save as, new and open in sequence.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/Cp1250.h"
#include "core/PathText.h"
#include "mainwindow/CatalogueCommands.h"
#include "mainwindow/StartupSteps.h"
#include "support/ProgramFixture.h"

namespace {

enum class FileName { None, Writable, Unwritable };

// The state before a command and what must come of it. Answers are queued in the order the
// questions appear, and captions lists the expected messages in that same order.
struct CloseCase {
    const char* name;
    bool modified;
    FileName file;
    std::vector<int> answers;
    bool chooseFile;
    bool allowed;
    bool written;  // the catalogue reached a file
    std::vector<std::string> captions;
};

// The program together with the path where a save would land. When nothing may be written, the
// tests check that this path does not exist.
struct Prepared {
    ProgramFixture f;
    std::filesystem::path written;
};

// Returns void and fills its argument because ASSERT_TRUE can only be used in a function without a
// result.
void prepare(Prepared& p, const CloseCase& c) {
    ProgramObjects& o = *p.f.objects;
    ASSERT_TRUE(startup::loadAccount(o));
    startup::openFiles(o);
    // Drops whatever starting up has shown, so the captions compared later belong to the command
    // alone.
    p.f.platform.messages.clear();
    o.document.list.modified = c.modified;
    const auto folder = p.f.folder / "catalogues";
    std::filesystem::create_directories(folder);
    switch (c.file) {
        case FileName::None:
            o.document.list.fileName = TNString();
            p.written = folder / "chosen.dtb";
            break;
        case FileName::Writable:
            p.written = folder / "mine.dtb";
            break;
        case FileName::Unwritable:
            // This folder is never created, which is what makes the save fail.
            p.written = p.f.folder / "missing-folder" / "mine.dtb";
            break;
    }
    if (c.file != FileName::None) {
        o.document.list.fileName = *fromPath(p.written);
        o.setup.setText("SouborMediaList", o.document.list.fileName, setupType::Text);
    }
    for (int a : c.answers) p.f.platform.answers.push_back(a);
    if (c.chooseFile) p.f.platform.chosenFiles.push_back({*fromPath(p.written), 1});
}

}  // namespace

// A catalogue with a name and one without are asked about under different captions. After a failed
// save a further question decides: with Yes, Ok, No the program stays open, with Yes, Ok, Yes it
// ends and no file is written.
TEST(CatalogueCommands, ClosingSavesOrAsksAsTheStateRequires) {
    const int Y = Platform::kYes, N = Platform::kNo, C = Platform::kCancel;
    const std::vector<CloseCase> cases{
        {"unchanged", false, FileName::Writable, {}, false, true, false, {}},
        {"named, No", true, FileName::Writable, {N}, false, true, false, {"Uložení databáze"}},
        {"named, Cancel", true, FileName::Writable, {C}, false, false, false, {"Uložení databáze"}},
        {"named, Yes", true, FileName::Writable, {Y}, false, true, true, {"Uložení databáze"}},
        {"unnamed, No", true, FileName::None, {N}, false, true, false, {"Neuloženo"}},
        {"unnamed, Cancel", true, FileName::None, {C}, false, false, false, {"Neuloženo"}},
        {"unnamed, Yes, file chosen", true, FileName::None, {Y}, true, true, true, {"Neuloženo"}},
        {"save fails, stay",
         true,
         FileName::Unwritable,
         {Y, Platform::kOk, N},
         false,
         false,
         false,
         {"Uložení databáze", "Soubor nelze uložit", "Ukončit program?"}},
        {"save fails, end",
         true,
         FileName::Unwritable,
         {Y, Platform::kOk, Y},
         false,
         true,
         false,
         {"Uložení databáze", "Soubor nelze uložit", "Ukončit program?"}},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own program, so no messages, queued answers or settings carry over
        // from the one before.
        Prepared p;
        prepare(p, c);
        ProgramObjects& o = *p.f.objects;
        EXPECT_EQ(catalogue_commands::allowClose(o), c.allowed);
        EXPECT_EQ(std::filesystem::exists(p.written), c.written);
        std::vector<std::string> captions;
        for (const auto& m : p.f.platform.messages) captions.push_back(m.caption);
        EXPECT_EQ(captions, c.captions);
        // A successful save also clears the modified flag and stores the file in the settings; for
        // the unnamed case that is the path just chosen in the picker.
        if (c.written) {
            EXPECT_FALSE(o.document.list.modified);
            EXPECT_EQ(toPath(o.setup.getText("SouborMediaList")), p.written);
        }
    }
}

// Unlike closing, this command stops at a failed save and offers no way to go on regardless. A
// catalogue without a name is asked about under the same caption as a named one.
TEST(CatalogueCommands, OfferToSaveGoesOnOnlyWhenNothingIsLost) {
    const int Y = Platform::kYes, N = Platform::kNo, C = Platform::kCancel;
    const std::vector<CloseCase> cases{
        {"unchanged", false, FileName::Writable, {}, false, true, false, {}},
        {"No", true, FileName::Writable, {N}, false, true, false, {"Uložení databáze"}},
        {"Cancel", true, FileName::Writable, {C}, false, false, false, {"Uložení databáze"}},
        {"Yes", true, FileName::Writable, {Y}, false, true, true, {"Uložení databáze"}},
        // The failed save is told and nothing may replace the catalogue.
        {"Yes, save fails",
         true,
         FileName::Unwritable,
         {Y},
         false,
         false,
         false,
         {"Uložení databáze", "Soubor nelze uložit"}},
        // "Uložit" without a file name asks for one; cancelling the picker stops the command.
        {"Yes, unnamed, picker cancelled", true, FileName::None, {Y}, false, false, false, {"Uložení databáze"}},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prepared p;
        prepare(p, c);
        EXPECT_EQ(catalogue_commands::offerToSave(*p.f.objects), c.allowed);
        EXPECT_EQ(std::filesystem::exists(p.written), c.written);
        std::vector<std::string> captions;
        for (const auto& m : p.f.platform.messages) captions.push_back(m.caption);
        EXPECT_EQ(captions, c.captions);
    }
}

TEST(CatalogueCommands, NewAndOpenReplaceTheCatalogueOnlyWhenNothingIsLost) {
    ProgramFixture f;
    ProgramObjects& o = *f.objects;
    ASSERT_TRUE(startup::loadAccount(o));
    startup::openFiles(o);
    const auto saved = f.folder / "tri.dtb";
    f.platform.chosenFiles.push_back({*fromPath(saved), 1});
    ASSERT_TRUE(catalogue_commands::saveAs(o));  // the three example records

    // Set by hand so that the new catalogue has something to lose and must ask first. Cancel keeps
    // all three records.
    o.document.list.modified = true;
    f.platform.answers = {Platform::kCancel};
    EXPECT_FALSE(catalogue_commands::newCatalogue(o));
    EXPECT_EQ(o.document.list.count(), 3);

    // No gives up the changes: the records, the loans, the file name and the remembered setting
    // are all emptied.
    f.platform.answers = {Platform::kNo};
    EXPECT_TRUE(catalogue_commands::newCatalogue(o));
    EXPECT_EQ(o.document.list.count(), 0);
    EXPECT_TRUE(o.document.list.fileName.empty());
    EXPECT_TRUE(o.setup.getText("SouborMediaList").empty());
    EXPECT_EQ(o.document.loans.count(), 0);

    // No file is queued for the picker, which counts as cancelling it.
    EXPECT_FALSE(catalogue_commands::openCatalogue(o));  // picker cancelled
    f.platform.chosenFiles.push_back({*fromPath(saved), 1});
    EXPECT_TRUE(catalogue_commands::openCatalogue(o));
    EXPECT_EQ(o.document.list.count(), 3);
    EXPECT_EQ(toPath(o.setup.getText("SouborMediaList")), saved);
    ASSERT_FALSE(f.platform.dialogs.empty());
    EXPECT_EQ(f.platform.dialogs.back().title.view(), cz("Otevřít databázi...").view());
}
