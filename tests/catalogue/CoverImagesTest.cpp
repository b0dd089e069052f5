/*
 * Checks how a cover gets its picture and how the picture files beside a catalogue are named,
 * shared, deleted and copied. Loading copies a JPEG into the covers folder, stores the file name
 * in Soubor and a small JPEG in Nahled; the preview and list pictures are then built from Nahled
 * alone. CatalogueCoversTest adds two records that share a file, because a file may go only when
 * no cover names it any more. The work is done in a temporary folder with a fixed clock and a fake
 * platform that records messages, so names and errors are predictable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CoverPictureFixtures.h"
#include "catalogue/CatalogueCoverFiles.h"
#include "catalogue/CoverImages.h"
#include "catalogue/CoverPictures.h"
#include "catalogue/CoversFolder.h"
#include "catalogue/JpegCodec.h"
#include "catalogue/MediaEnums.h"
#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"
#include "support/CaseName.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Loaded files are named after this second, hence img1700000000.jpg in the tests below.
constexpr int64_t kNow = 1700000000;
const std::string kNotJpeg = "Chyba při načítání obrázku!\nObrázek není v podporovaném formátu JPG.";

std::string asText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Reads the size from the stored JPEG bytes, independently of the code that builds the display
// pictures.
std::optional<PictureSize> thumbnailSize(const TNMediaObal& cover) {
    return jpegSize(std::span(cover.Nahled.bytes(), static_cast<size_t>(cover.Nahled.length())));
}

// Fills in the name and the thumbnail but writes no file, so a cover made here can name a picture
// that does not exist.
TNMediaObal coverWithThumbnail(const std::string& soubor, int width, int height) {
    TNMediaObal cover;
    cover.Soubor = soubor;
    cover.Nahled = asText(jpegOf(width, height));
    return cover;
}

class CoverImagesTest : public testing::Test {
protected:
    CoverImagesTest() : clock(LocalTime{2023, 11, 14, 22, 13, 20, 0, kNow}), images(covers(), clock, platform) {}

    // Gives the path without creating the folder. loadPicture creates it when needed; tests that
    // put files there first must create it themselves.
    fs::path covers() const { return tmp / "obaly_filmy.dtb"; }
    // Writes a fresh JPEG outside the covers folder, as a user's own picture would be.
    fs::path source(const std::string& name, int width, int height) const {
        writeFileBytes(tmp / name, asText(jpegOf(width, height)));
        return tmp / name;
    }

    // Members are initialised in this order, and the constructor calls covers(), which reads tmp.
    // Moving images above tmp, platform or clock would use them before they exist.
    TempFolder tmp;
    FakePlatform platform;
    FixedClock clock;
    CoverImages images;
};

struct LoadCase {
    // Becomes the test's name suffix through CaseName, so it must be unique and made of letters,
    // digits or underscores.
    std::string name;
    PictureSize picture, thumbnail, list;
};

class LoadPictureTest : public CoverImagesTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadPictureTest, CopiesThePictureAndMakesItsThumbnails) {
    const LoadCase& c = GetParam();
    const fs::path picture = source("scan.jpg", c.picture.width, c.picture.height);
    TNMediaObal cover;
    ASSERT_TRUE(images.loadPicture(cover, picture));

    EXPECT_EQ(cover.Soubor, TNString("img1700000000.jpg"));
    // The folder gets the picture unchanged; only the copy kept in Nahled is scaled.
    EXPECT_EQ(readFileBytes(covers() / "img1700000000.jpg"), readFileBytes(picture));
    EXPECT_EQ(thumbnailSize(cover), c.thumbnail);
    const auto preview = previewPicture(cover, platform);
    const auto list = listPicture(cover, platform);
    ASSERT_TRUE(preview && list);
    EXPECT_EQ(preview->size(), c.thumbnail);
    EXPECT_EQ(list->size(), c.list);
    EXPECT_TRUE(platform.messages.empty());
}

// The longer side becomes 135 in the thumbnail and 40 in the list, and the other side is rounded
// down. 600 x 900 gives 90 x 135, then 26 x 40 (from 26.67). Small pictures are enlarged: 60 x 30
// gives 135 x 67. The list size comes from the thumbnail, not the original: 40 * 67 / 135 is 19,
// whereas 60 x 30 would have given 20.
INSTANTIATE_TEST_SUITE_P(Covers, LoadPictureTest,
                         testing::Values(LoadCase{"Tall", {600, 900}, {90, 135}, {26, 40}},
                                         LoadCase{"Wide", {900, 600}, {135, 90}, {40, 26}},
                                         LoadCase{"Square", {300, 300}, {135, 135}, {40, 40}},
                                         LoadCase{"SmallerThanThumbnail", {60, 30}, {135, 67}, {40, 19}}),
                         CaseName());

TEST_F(CoverImagesTest, FileThatIsNoJpegLeavesTheCoverWithoutPicture) {
    writeFileBytes(tmp / "notes.jpg", "just some text, no picture");
    // The cover starts with an older picture to show that a failed load clears both members and
    // does not fall back to the old state.
    TNMediaObal cover = coverWithThumbnail("img1.jpg", 10, 10);

    EXPECT_FALSE(images.loadPicture(cover, tmp / "notes.jpg"));

    EXPECT_TRUE(cover.Soubor.empty());
    EXPECT_TRUE(cover.Nahled.empty());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kNotJpeg);
    EXPECT_EQ(platform.messages[0].caption, "CHYBA");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::None);
    EXPECT_TRUE(folderEntries(covers()).empty());  // the useless copy is not left behind
}

// A source that is not there clears the cover just like an unreadable one, but without a message.
TEST_F(CoverImagesTest, MissingSourceFailsSilently) {
    TNMediaObal cover = coverWithThumbnail("img1.jpg", 10, 10);
    EXPECT_FALSE(images.loadPicture(cover, tmp / "gone.jpg"));
    EXPECT_TRUE(cover.Soubor.empty());
    EXPECT_TRUE(cover.Nahled.empty());
    EXPECT_TRUE(platform.messages.empty());
}

// The clock stands still, so both loads want the same name. The number counts up until a name is
// free: 1700000001 is taken by a file of another origin, which must survive, so the second picture
// gets 1700000002.
TEST_F(CoverImagesTest, PicturesLoadedInOneSecondGetTheirOwnFiles) {
    ASSERT_TRUE(fs::create_directories(covers()));
    writeFileBytes(covers() / "img1700000001.jpg", "someone else's");
    TNMediaObal first, second;
    ASSERT_TRUE(images.loadPicture(first, source("a.jpg", 40, 50)));
    ASSERT_TRUE(images.loadPicture(second, source("b.jpg", 50, 40)));

    EXPECT_EQ(first.Soubor, TNString("img1700000000.jpg"));
    EXPECT_EQ(second.Soubor, TNString("img1700000002.jpg"));
    EXPECT_EQ(readFileBytes(covers() / "img1700000001.jpg"), "someone else's");
    EXPECT_EQ(readFileBytes(covers() / "img1700000002.jpg"), readFileBytes(tmp / "b.jpg"));
}

// Remaking a thumbnail differs from loading: on failure the existing one is kept, since it may be
// all that is left of the picture.
TEST_F(CoverImagesTest, ThumbnailOfAMissingFileNamesTheFile) {
    TNMediaObal cover = coverWithThumbnail("img42.jpg", 30, 20);
    const TNString before = cover.Nahled;

    EXPECT_FALSE(images.makeThumbnail(cover));

    EXPECT_EQ(cover.Nahled, before);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Chyba při načítání obalu!\nSoubor img42.jpg neexistuje!");
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Error);
}

// Display pictures need no file, so a catalogue moved without its covers folder still shows them
// and raises no error.
TEST_F(CoverImagesTest, MissingCoversFolderLeavesThumbnailsUsable) {
    const TNMediaObal cover = coverWithThumbnail("img7.jpg", 90, 135);
    ASSERT_FALSE(fs::exists(covers()));
    const auto preview = previewPicture(cover, platform);
    const auto list = listPicture(cover, platform);
    ASSERT_TRUE(preview && list);
    EXPECT_EQ(preview->size(), (PictureSize{90, 135}));
    EXPECT_EQ(list->size(), (PictureSize{26, 40}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CoverImagesTest, PicturesAreBuiltOnceAndFollowTheThumbnail) {
    TNMediaObal cover = coverWithThumbnail("", 90, 135);
    const auto first = listPicture(cover, platform);
    // Compares the returned handles, not sizes: the second call must give back the very picture
    // built by the first.
    EXPECT_EQ(listPicture(cover, platform), first);
    EXPECT_EQ(listPicture(TNMediaObal(cover), platform), first);  // copies share the built picture

    // Changing the bytes is enough to make the built picture outdated; no explicit release is
    // needed for that.
    cover.Nahled = asText(jpegOf(135, 90));
    const auto changed = listPicture(cover, platform);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->size(), (PictureSize{40, 26}));

    // After a release the next request builds anew, even though the thumbnail is the same.
    releasePictures(cover);
    EXPECT_NE(listPicture(cover, platform), changed);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CoverImagesTest, UnreadableThumbnailIsReportedOnce) {
    TNMediaObal cover;
    // Begins like a JPEG but cannot be decoded. The space matters: without it the b would be read
    // as part of the hex escape before it.
    cover.Nahled = "\xFF\xD8 broken";
    EXPECT_FALSE(previewPicture(cover, platform));
    EXPECT_FALSE(previewPicture(cover, platform));  // the list repaints; the user is not told again
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "CHYBA");

    // Clearing the thumbnail also ends the error state: the answer is still no picture, but now
    // without a reason to report.
    cover.Nahled.clear();
    EXPECT_FALSE(listPicture(cover, platform));
    EXPECT_EQ(platform.messages.size(), 1u);  // no thumbnail is no error
}

// A catalogue of two records: the second is a duplicate of the first, so both covers name
// img1.jpg; the first also has img2.jpg. Both files exist.
class CatalogueCoversTest : public CoverImagesTest {
protected:
    CatalogueCoversTest() : catalogue(clock, order) {}

    void SetUp() override {
        TNMediaItem& first = catalogue.record(catalogue.addRecord(media_enums::kVideo));
        first.Obaly.resize(2);
        first.Obaly[0] = coverWithThumbnail("img1.jpg", 30, 40);
        first.Obaly[1] = coverWithThumbnail("img2.jpg", 40, 30);
        TNMediaItem& duplicate = catalogue.record(catalogue.addRecord(media_enums::kVideo));
        duplicate.Obaly.resize(1);
        duplicate.Obaly[0] = first.Obaly[0];
        ASSERT_TRUE(fs::create_directories(covers()));
        writeFileBytes(covers() / "img1.jpg", "one");
        writeFileBytes(covers() / "img2.jpg", "two");
    }

    // Looks through the catalogue at the moment of the call, so it sees covers removed since it
    // was made. It captures this and must not outlive the test.
    CoverFileInUse inUse() const {
        return [this](const TNString& soubor) { return coverFileInUse(catalogue, soubor); };
    }

    // Declared before catalogue because the catalogue's constructor is given it.
    CharacterOrder order;
    TNMediaList catalogue;
};

// inUse is asked by name alone and cannot tell which cover is going. The cover must therefore be
// out of its list before the question, or it would count itself and the last removal would never
// delete the file.
TEST_F(CatalogueCoversTest, SharedFileIsDeletedWithTheLastCoverNamingIt) {
    TNMediaObaly& first = catalogue.record(0).Obaly;
    ASSERT_TRUE(images.removeCover(first, 0, inUse()));
    EXPECT_TRUE(fs::exists(covers() / "img1.jpg"));  // the duplicate still shows it
    ASSERT_EQ(first.count(), 1);
    EXPECT_EQ(first[0].Soubor, TNString("img2.jpg"));
    EXPECT_EQ(thumbnailSize(first[0]), (PictureSize{40, 30}));

    ASSERT_TRUE(images.removeCover(catalogue.record(1).Obaly, 0, inUse()));
    EXPECT_FALSE(fs::exists(covers() / "img1.jpg"));
    EXPECT_TRUE(fs::exists(covers() / "img2.jpg"));
    // The list is empty by now, so index 0 is refused.
    EXPECT_FALSE(images.removeCover(catalogue.record(1).Obaly, 0, inUse()));
}

TEST_F(CatalogueCoversTest, EditorCopyDropsACoverWithoutDeletingTheRecordsPicture) {
    // The working record is a separate copy. The stored record still names img2.jpg, and that
    // keeps the file when the copy drops its cover.
    catalogue.workingRecord = catalogue.record(0);
    ASSERT_TRUE(images.removeCover(catalogue.workingRecord.Obaly, 1, inUse()));
    EXPECT_TRUE(fs::exists(covers() / "img2.jpg"));  // closing the editor unsaved keeps the record whole
}

TEST_F(CatalogueCoversTest, NamesReachingOutOfTheFolderAreNeverTouched) {
    writeFileBytes(tmp / "victim.txt", "precious");
    // Hides the fixture's covers() for the rest of the test, hence this->covers() further down.
    TNMediaObaly& covers = catalogue.record(1).Obaly;
    covers[0].Soubor = "../victim.txt";
    // Removing the cover succeeds although its file is left alone: a bad name blocks the file
    // operation, not the edit.
    ASSERT_TRUE(images.removeCover(covers, 0, inUse()));
    EXPECT_EQ(readFileBytes(tmp / "victim.txt"), "precious");

    TNMediaObal cover;
    cover.Soubor = "../victim.txt";
    EXPECT_FALSE(images.makeThumbnail(cover));
    catalogue.record(0).Obaly[1].Soubor = "../victim.txt";
    const fs::path elsewhere = tmp / "elsewhere";
    // A naive join would put the file at elsewhere/victim.txt, one level above the target folder,
    // which is the path checked below. The odd name is skipped and the copy as a whole still
    // succeeds.
    EXPECT_TRUE(copyCoverFiles(catalogue, this->covers(), elsewhere / "obaly_x", ExistingCoverFile::Replace));
    EXPECT_FALSE(fs::exists(elsewhere / "victim.txt"));
}

TEST_F(CatalogueCoversTest, CopyToAnotherCatalogueKeepsFilesAlreadyThere) {
    catalogue.fileName = (tmp / "filmy.dtb").string();
    catalogue.record(1).Obaly.resize(2);
    catalogue.record(1).Obaly[1].Soubor = "img3.jpg";  // its file is missing
    const fs::path backups = tmp / "zalohy";
    ASSERT_TRUE(fs::create_directories(backups / "obaly_filmy.dtb"));
    writeFileBytes(backups / "obaly_filmy.dtb" / "img2.jpg", "older two");

    // The target folder lies beside the backup file but is named after the catalogue itself,
    // without the time prefix. Files already there are kept, as img2.jpg shows, and the missing
    // img3.jpg is skipped without making the result false.
    EXPECT_TRUE(copyCoverFilesTo(catalogue, covers(), (backups / "20240101_1200_filmy.dtb").string()));

    EXPECT_EQ(folderEntries(backups / "obaly_filmy.dtb"), (std::vector<std::string>{"img1.jpg", "img2.jpg"}));
    EXPECT_EQ(readFileBytes(backups / "obaly_filmy.dtb" / "img1.jpg"), "one");
    EXPECT_EQ(readFileBytes(backups / "obaly_filmy.dtb" / "img2.jpg"), "older two");
}

TEST_F(CatalogueCoversTest, CopyFromAnotherCatalogueReplacesFiles) {
    catalogue.fileName = (tmp / "filmy.dtb").string();
    const fs::path restored = tmp / "zalohy" / "obaly_filmy.dtb";
    ASSERT_TRUE(fs::create_directories(restored));
    writeFileBytes(restored / "img1.jpg", "restored one");
    // Removed beforehand so that a file appearing under this name could only come from the copy.
    fs::remove(covers() / "img2.jpg");

    // The opposite rule to copying out: a file in the source replaces the one in the covers
    // folder.
    EXPECT_TRUE(copyCoverFilesFrom(catalogue, covers(), (tmp / "zalohy" / "filmy.dtb").string()));

    EXPECT_EQ(readFileBytes(covers() / "img1.jpg"), "restored one");
    EXPECT_FALSE(fs::exists(covers() / "img2.jpg"));  // missing in the source: skipped
}

// kopie.dtb lies beside the catalogue, so source and target are the same folder. Copying in
// replaces files, and replacing a file with itself must not lose its content.
TEST_F(CatalogueCoversTest, CopyIntoTheSameFolderChangesNothing) {
    catalogue.fileName = (tmp / "filmy.dtb").string();
    EXPECT_TRUE(copyCoverFilesTo(catalogue, covers(), (tmp / "kopie.dtb").string()));
    EXPECT_TRUE(copyCoverFilesFrom(catalogue, covers(), (tmp / "kopie.dtb").string()));
    EXPECT_EQ(folderEntries(covers()), (std::vector<std::string>{"img1.jpg", "img2.jpg"}));
    EXPECT_EQ(readFileBytes(covers() / "img1.jpg"), "one");
}

struct FolderCase {
    std::string name;
    std::string catalogueFile;  // UTF-8
    // True puts the folder into the data folder, wherever the catalogue lies.
    bool portable;
    std::string expected;
};

class CoversFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(CoversFolderTest, FolderFollowsTheCatalogueFile) {
    const FolderCase& c = GetParam();
    // The file name is converted by cz before the call, while the expected path stays in UTF-8.
    EXPECT_EQ(coversFolder(cz(c.catalogueFile), "/home/eva/data", c.portable), fs::path(c.expected));
}

// The folder is obaly_ plus the full file name with its extension. A catalogue without a name has
// no folder of its own to sit beside, so it uses the data folder even when not portable, and just
// the prefix remains.
INSTANTIATE_TEST_SUITE_P(
    Covers, CoversFolderTest,
    testing::Values(FolderCase{"BesideTheCatalogue", "/d/filmy.dtb", false, "/d/obaly_filmy.dtb"},
                    FolderCase{"CzechName", "/d/Žluté filmy.dtb", false, "/d/obaly_Žluté filmy.dtb"},
                    FolderCase{"PortableInDataFolder", "/d/filmy.dtb", true, "/home/eva/data/obaly_filmy.dtb"},
                    FolderCase{"UnnamedInDataFolder", "", false, "/home/eva/data/obaly_"}),
    CaseName());

// The directory comes from the first argument and the name from the second, so all dated copies in
// one place share a single folder of pictures.
TEST(CoversFolderOfTest, CopiesShareTheFolderNamedAfterTheCurrentCatalogue) {
    EXPECT_EQ(coversFolderOf(cz("/zálohy/20240101_1200_filmy.dtb"), cz("/d/filmy.dtb")),
              fs::path("/zálohy/obaly_filmy.dtb"));
}

// A name must be a single path component. Joining is no protection in itself: with std::filesystem
// an absolute right-hand side such as /etc/passwd replaces the folder altogether. The backslash
// form is refused on every platform, including those where it is an ordinary character.
TEST(CoverFileTest, OnlyPlainFileNamesAreFilesOfTheFolder) {
    EXPECT_EQ(coverFile("/d/obaly_f.dtb", "img1.jpg"), fs::path("/d/obaly_f.dtb/img1.jpg"));
    for (const char* bad : {"", ".", "..", "../img1.jpg", "sub/img1.jpg", "..\\img1.jpg", "/etc/passwd"})
        EXPECT_FALSE(coverFile("/d/obaly_f.dtb", bad)) << bad;
}

}  // namespace
