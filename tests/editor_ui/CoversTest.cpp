/*
 * Follows a cover's picture from the chosen file to the covers folder, the record and the editor's
 * labels, and checks when its file is deleted. The record holds a file name in Soubor and a
 * preview in Nahled, while the picture itself lies in the folder, so the tests look at both
 * places. Saving removes a file that no record names any more, and closing without saving removes
 * what was loaded meanwhile. The last suite checks which files a click on the preview may open.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "EditorFixture.h"
#include "catalogue/CoverImages.h"
#include "catalogue/CoversFolder.h"
#include "catalogue/JpegCodec.h"
#include "core/PathText.h"
#include "support/CaseName.h"

namespace {

namespace fs = std::filesystem;

class Covers : public EditorFixture {
protected:
    // A catalogue without a file keeps its covers in the user's data folder.
    Covers() { objects->common.setDataFolder(folder / "data"); }

    // Worked out anew on each call from the catalogue's file name, the data folder and the
    // portable setting, so it follows a change of any of them.
    fs::path coversDir() const {
        return coversFolder(objects->document.list.fileName, objects->common.dataFolder(),
                            objects->locations.portable());
    }

    // A 600 × 900 JPEG picture on disk.
    fs::path picture(const char* name) {
        // Three bytes per pixel, 600 × 900 × 3 = 1,620,000 in all, each 0x80, which makes an even
        // grey.
        CoverPicture tall{600, 900, std::vector<uint8_t>(600 * 900 * 3, 0x80)};
        const auto bytes = encodeJpeg(tall, 90);
        EXPECT_TRUE(bytes.has_value());
        const fs::path file = folder / name;
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        return file;
    }

    fs::path textFile() {
        // The name promises a JPEG and the content is text, so loading has to fail on the content.
        const fs::path file = folder / "notes.jpg";
        std::ofstream(file) << "not a picture";
        return file;
    }

    // Adds an answer for the file dialog. Call it before edit, once for each click on the load
    // button; the answers are used in order.
    void chooseNext(const fs::path& file) { platform.chosenFiles.push_back({*fromPath(file), 1}); }

    // A record with one cover whose picture file lies in the covers folder.
    int32_t recordWithPicture(const char* name) {
        const int32_t index = add(1, name);
        // Loads the picture without the editor, so the file and the record's cover exist before
        // the first edit.
        CoverImages images(coversDir(), clock, platform);
        TNMediaObaly& covers = list().record(index).Obaly;
        covers.add(cz("Přední strana"));
        EXPECT_TRUE(images.loadPicture(covers[0], picture("front.jpg")));
        return index;
    }

    // The result is in the covers folder only for a plain name. With std::filesystem an absolute
    // Soubor replaces the folder: "/etc/passwd" stays "/etc/passwd".
    fs::path fileOf(const TNMediaObal& cover) { return coversDir() / std::string(cover.Soubor.view()); }
};

QSize shownSize(const QWidget& root, const char* name) { return child<QLabel>(root, name)->pixmap().size(); }

// The first load succeeds and the second, of a text file, fails. The labels are measured before
// the first load and after each of the two, and the failure must leave the size as it was.
TEST_F(Covers, ALoadedPictureShowsInThePreviewAndOnTheGeneralTabAndAFailedOneKeepsIt) {
    chooseNext(picture("scan.jpg"));
    chooseNext(textFile());
    QSize placeholder, preview, general, afterFailure;
    const bool saved = edit(1, -1, [&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15Nazev"), QStringLiteral("Album"));
        showTab(d, "tab15Obaly");
        click(d, "btn15ObalPridat");
        placeholder = shownSize(d, "img15ObalNahled");
        click(d, "btn15ObalVlozitObrazek");
        preview = shownSize(d, "img15ObalNahled");
        general = shownSize(d, "img15Obal");
        click(d, "btn15ObalVlozitObrazek");
        afterFailure = shownSize(d, "img15ObalNahled");
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_TRUE(saved);
    // The 600 × 900 picture is scaled by 0.15 to 90 × 135, so the proportions are kept. The size
    // is also how the tests tell a picture from the placeholder.
    EXPECT_EQ(preview, QSize(90, 135));
    EXPECT_NE(placeholder, preview);
    EXPECT_EQ(general, preview);
    EXPECT_EQ(afterFailure, preview);
    EXPECT_EQ(platform.messages.size(), 1u);
    // The folder of the chosen file is remembered in the settings.
    EXPECT_EQ(toPath(objects->setup.getText("ObalyOpenDir")), folder.path());
    const TNMediaObal& cover = list().record(0).Obaly[0];
    EXPECT_FALSE(cover.Nahled.empty());
    EXPECT_TRUE(fs::exists(fileOf(cover)));
    // One file for two attempts: the failed one leaves nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(coversDir()), fs::directory_iterator()), 1);
}

TEST_F(Covers, TheNinthCoverIsRefused) {
    const int32_t index = add(1, "Album");
    ASSERT_TRUE(list().record(index).Obaly.resize(8));
    int rows = 0;
    edit(1, index, [&](TfrmUnidlg& d) {
        showTab(d, "tab15Obaly");
        click(d, "btn15ObalPridat");
        rows = child<QListWidget>(d, "list15Obaly")->count();
    });
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Nelze přidat další obal, databáze je plná!\nMaximální počet obalů u jednoho "
                                       "záznamu je 8.\n\nPokud Vám kapacita nestačí, kontaktujte, prosíme, naši "
                                       "technickou podporu."});
}

// The cover is deleted twice. The first editing is closed without saving, so the record and the
// file must both be unchanged; the second is saved, and only then may the file go. Deleting it
// right at the click would leave the first record naming a missing file.
TEST_F(Covers, ADeletedCoverKeepsItsFileUntilTheRecordIsSaved) {
    const int32_t index = recordWithPicture("Album");
    const fs::path file = fileOf(list().record(index).Obaly[0]);
    const TNMediaItem before = list().record(index);
    bool disabledWhenEmpty = false;
    edit(1, index, [&](TfrmUnidlg& d) {
        showTab(d, "tab15Obaly");
        click(d, "btn15ObalVymazat");
        disabledWhenEmpty = !child<QPushButton>(d, "btn15ObalVymazat")->isEnabled() &&
                            !child<QPushButton>(d, "btn15ObalVlozitObrazek")->isEnabled();
        QTest::mouseClick(d.btnZavrit(), Qt::LeftButton);
    });
    EXPECT_TRUE(disabledWhenEmpty);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(list().record(index), before);

    edit(1, index, [](TfrmUnidlg& d) {
        showTab(d, "tab15Obaly");
        click(d, "btn15ObalVymazat");
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(list().record(index).Obaly.empty());
}

TEST_F(Covers, AFileADuplicateStillNamesIsKept) {
    const int32_t index = recordWithPicture("Album");
    const int32_t copy = add(1, "Kopie");
    // Both records now name the same file. Saving the first without its cover must not take the
    // picture from the copy.
    ASSERT_TRUE(list().record(copy).Obaly.copyFrom(list().record(index).Obaly));
    const fs::path file = fileOf(list().record(index).Obaly[0]);
    edit(1, index, [](TfrmUnidlg& d) {
        showTab(d, "tab15Obaly");
        click(d, "btn15ObalVymazat");
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_TRUE(list().record(index).Obaly.empty());
    EXPECT_TRUE(fs::exists(file));
}

// A second cover gets its own file during the editing. After closing without saving, the count of
// one together with the old file's existence shows that just the new file was removed.
TEST_F(Covers, PicturesLoadedIntoACancelledEditingAreRemoved) {
    const int32_t index = recordWithPicture("Album");
    const TNMediaObal old = list().record(index).Obaly[0];
    chooseNext(picture("other.jpg"));
    edit(1, index, [](TfrmUnidlg& d) {
        showTab(d, "tab15Obaly");
        click(d, "btn15ObalPridat");
        click(d, "btn15ObalVlozitObrazek");
        QTest::mouseClick(d.btnZavrit(), Qt::LeftButton);
    });
    EXPECT_EQ(list().record(index).Obaly[0], old);
    EXPECT_TRUE(fs::exists(fileOf(old)));
    EXPECT_EQ(std::distance(fs::directory_iterator(coversDir()), fs::directory_iterator()), 1);
}

// The general tab shows the first cover. Moving it down puts the one without a picture in its
// place, and the label has to change at once, before any saving.
TEST_F(Covers, MovingTheFirstCoverChangesThePictureOnTheGeneralTab) {
    const int32_t index = recordWithPicture("Album");
    list().record(index).Obaly.add(cz("Bez obrázku"));
    QSize before, after;
    edit(1, index, [&](TfrmUnidlg& d) {
        before = shownSize(d, "img15Obal");
        showTab(d, "tab15Obaly");
        click(d, "btn15ObalDolu");
        after = shownSize(d, "img15Obal");
    });
    EXPECT_EQ(before, QSize(90, 135));
    EXPECT_NE(after, before);
}

// What lies in the covers folder under the cover's name, besides the picture loaded for it.
enum class Planted { Nothing, Text, CopyOfThePicture, LinkToThePicture };

// Planted says what is put at the path Soubor names before the click; content is used only with
// Planted::Text.
struct OpenCase {
    std::string name;
    const char* soubor;  // empty: the cover's own file
    bool opens;
    Planted planted = Planted::Nothing;
    const char* content = "";
};

class OpeningThePicture : public Covers, public ::testing::WithParamInterface<OpenCase> {};

// Only a picture inside the covers folder reaches the system's viewer: a plain name, a
// regular file, made and named as a JPEG. Whatever else lies there could run.
TEST_P(OpeningThePicture, OpensOnlyAPictureOfTheCoversFolder) {
    const OpenCase& c = GetParam();
    const int32_t index = recordWithPicture("Album");
    TNMediaObal& cover = list().record(index).Obaly[0];
    // Taken before Soubor is changed, because fileOf reads it. Afterwards this path still leads to
    // the real picture, the source for the copy and the link.
    const fs::path own = fileOf(cover);
    if (*c.soubor) cover.Soubor = cz(c.soubor);
    const fs::path expected = fileOf(cover);
    if (c.planted == Planted::Text) writeFileBytes(expected, c.content);
    if (c.planted == Planted::CopyOfThePicture) fs::copy_file(own, expected);
    if (c.planted == Planted::LinkToThePicture) fs::create_symlink(own, expected);
    edit(1, index, [](TfrmUnidlg& d) {
        showTab(d, "tab15Obaly");
        QTest::mouseClick(child<QLabel>(d, "img15ObalNahled"), Qt::LeftButton);
    });
    // The fake platform records the files it is asked to open, so a refused click leaves the list
    // empty.
    if (c.opens)
        EXPECT_EQ(platform.openedFiles, std::vector<fs::path>{expected});
    else
        EXPECT_TRUE(platform.openedFiles.empty());
}

// Some cases break a single condition: "obal.desktop" holds a real JPEG under a wrong name,
// "obal.jpg" has a proper name but other content, and "odkaz.jpg" is a link to a good picture.
// "PREDNI.JPEG" shows that upper case and the longer extension are accepted. The cases with a path
// plant nothing, so the test writes no file outside the covers folder. "\x7F" stands apart from
// "ELF" because the E would otherwise be read as part of the hexadecimal escape.
INSTANTIATE_TEST_SUITE_P(
    Names, OpeningThePicture,
    ::testing::Values(OpenCase{"OwnFile", "", true}, OpenCase{"WindowsParent", "..\\x.exe", false},
                      OpenCase{"AbsolutePath", "/etc/passwd", false}, OpenCase{"ParentFolder", "../x.jpg", false},
                      OpenCase{"UpperCaseName", "PREDNI.JPEG", true, Planted::CopyOfThePicture},
                      OpenCase{"DesktopFile", "spust.desktop", false, Planted::Text,
                               "[Desktop Entry]\nType=Application\nExec=xterm\n"},
                      OpenCase{"PictureUnderADesktopName", "obal.desktop", false, Planted::CopyOfThePicture},
                      OpenCase{"ProgramUnderAPictureName", "obal.jpg", false, Planted::Text,
                               "\x7F"
                               "ELF\x02\x01"},
                      OpenCase{"ScriptUnderAPictureName", "obal.jpg", false, Planted::Text, "#!/bin/sh\nrm -rf ~\n"},
                      OpenCase{"LinkToAPicture", "odkaz.jpg", false, Planted::LinkToThePicture}),
    CaseName());

}  // namespace
