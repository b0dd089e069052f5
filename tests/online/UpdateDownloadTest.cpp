#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/TextHelpers.h"
#include "online/CurlHttpClient.h"
#include "online/UpdateDownload.h"
#include "online/UpdateFiles.h"
#include "online/UpdateServer.h"
#include "support/OwnerOnly.h"
#include "support/TempFolder.h"
#include "users/Base64.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kList = {"update.manifest", "update.manifest.sig", "a.exe", "data\\b.dat"};

struct UpdateDownloadTest : ::testing::Test {
    UpdateDownloadTest() { fs::create_directories(program()); }
    fs::path staging() const { return folder / "program" / "Update" / "110"; }
    fs::path program() const { return folder / "program"; }
    std::optional<UpdateManifest> download(int32_t announced = 110) {
        UpdateDownload d(channel, staging(), server.publicKey);
        return d.run(announced, 109, kList);
    }
    void publishTwoFiles() { server.publish(110, {{{"?", "a.exe"}, big}, {{"data", "b.dat"}, "nová data"}}); }
    // Nothing but the staging folder itself was written.
    void expectNothingOutsideStaging() { EXPECT_EQ(folderEntries(program()), std::vector<std::string>{"Update"}); }

    const std::string big = std::string(70000, 'p') + std::string(70000, 'q');  // three chunks
    TempFolder folder;
    UpdateServer server;
    CurlHttpClient client;
    ServerChannel channel{client, {server.http.address(), {}}};
};

// The staged files are the user's alone until they are installed.
TEST_F(UpdateDownloadTest, AGoodlySignedUpdateLandsEveryFile) {
    const ScopedUmask umask(022);
    publishTwoFiles();
    const auto manifest = download();
    ASSERT_TRUE(manifest);
    EXPECT_EQ(server.offsetsOf("a.exe"), (std::vector<std::string>{"0", "65536", "131072"}));
    expectNothingOutsideStaging();
    EXPECT_EQ(notOwnerOnly(program()), std::vector<std::string>{});
    ASSERT_TRUE(updateFiles::install(program(), staging(), *manifest));
    EXPECT_EQ(readFileBytes(program() / "a.exe"), big);
    EXPECT_EQ(readFileBytes(program() / "data" / "b.dat"), "nová data");
}

TEST_F(UpdateDownloadTest, AFailureAfterTwoChunksResumesAtTheirEnd) {
    publishTwoFiles();
    server.failAt = {"a.exe", 131072};
    EXPECT_FALSE(download());
    EXPECT_EQ(updateFiles::stagedSize(staging() / "a.exe"), 131072u);
    ASSERT_TRUE(download());
    EXPECT_EQ(server.offsetsOf("a.exe"), (std::vector<std::string>{"0", "65536", "131072", "131072"}));
}

TEST_F(UpdateDownloadTest, ATamperedFileIsNotKept) {
    publishTwoFiles();
    server.served["a.exe"][100] ^= 1;
    EXPECT_FALSE(download());
    EXPECT_FALSE(fs::exists(staging() / "a.exe"));
    expectNothingOutsideStaging();
}

TEST_F(UpdateDownloadTest, ABadSignatureDownloadsNoFile) {
    publishTwoFiles();
    server.served["update.manifest.sig"][0] ^= 1;
    EXPECT_FALSE(download());
    EXPECT_TRUE(server.offsetsOf("a.exe").empty());
    EXPECT_FALSE(fs::exists(staging() / "a.exe"));
}

TEST_F(UpdateDownloadTest, AnOlderOrOtherVersionIsRefused) {
    server.publish(108, {{{"?", "a.exe"}, "stary"}});
    EXPECT_FALSE(download(108));
    EXPECT_FALSE(download(110));
    EXPECT_TRUE(server.offsetsOf("a.exe").empty());
}

TEST_F(UpdateDownloadTest, AManifestWithAPathOutsideIsRefused) {
    server.publish(110, {{{"?", "a.exe"}, "a"}, {{"?", "..\\x"}, "zlo"}});
    EXPECT_FALSE(download());
    server.publish(110, {{{"?", "/etc/x"}, "zlo"}});
    EXPECT_FALSE(download());
    expectNothingOutsideStaging();
    EXPECT_FALSE(fs::exists(folder / "x"));
}

TEST_F(UpdateDownloadTest, AChunkLongerThanAnnouncedIsRefused) {
    publishTwoFiles();
    server.extraBytes = 5;
    EXPECT_FALSE(download());
    EXPECT_FALSE(fs::exists(staging() / "update.manifest"));
    server.extraLength = 5;  // announced too, but beyond the file's size
    EXPECT_FALSE(download());
    EXPECT_FALSE(fs::exists(staging() / "a.exe"));
}

TEST_F(UpdateDownloadTest, AListWithoutTheManifestIsRefused) {
    publishTwoFiles();
    UpdateDownload d(channel, staging(), server.publicKey);
    EXPECT_FALSE(d.run(110, 109, {"a.exe", "data\\b.dat"}));
    EXPECT_TRUE(server.http.seen().empty());
    EXPECT_EQ(splitFileList("a.exe;data\\b.dat;zbytek"), (std::vector<std::string>{"a.exe", "data\\b.dat"}));
}

}  // namespace
