/*
 * Runs import and resave through the real program inside one temporary folder, then walks the
 * results for permissions wider than the owner's. The inputs are built first in a folder of their
 * own, so the walk over the output folder meets only what the runs wrote. The runs depend on each
 * other: the third imports into the catalogue made by the second, and the fourth re-saves the one
 * made by the first.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/JpegCodec.h"
#include "cli/CliRunner.h"
#include "support/OwnerOnly.h"
#include "support/TellicoCollection.h"

namespace {

namespace fs = std::filesystem;
namespace tc = tellico_collection;

// Catalogues, covers and re-saved files hold personal data: under the usual umask 022 every
// file lumidex-cli writes is the user's alone, and so is every folder it makes.
TEST(CliPrivateFiles, EverythingWrittenIsOwnerOnly) {
    TempFolder tmp;
    ASSERT_TRUE(tmp.ok());
    const ScopedUmask umask(022);
    auto entries = tc::videoEntries(2);
    entries[0].cover = "a.jpeg";
    // The buffer takes three bytes a pixel: 30 * 40 * 3 = 3600.
    const auto jpeg = encodeJpeg(CoverPicture{30, 40, std::vector<uint8_t>(30 * 40 * 3, 0x80)}, 90);
    ASSERT_TRUE(jpeg);
    const fs::path inputs = tmp / "vstup";
    fs::create_directory(inputs);
    ASSERT_TRUE(tc::writeZip(inputs / "c.tc", {{"tellico.xml", tc::videoXml(entries)},
                                               {"images/a.jpeg", std::string(jpeg->begin(), jpeg->end())}}));
    writeFileBytes(inputs / "in.csv", "N\xC3\xA1zev\nKniha\n");

    const fs::path out = tmp / "vystup";
    fs::create_directory(out);
    const auto run = [&](std::vector<std::string> args) {
        // The shell creates cli.out and cli.err in tmp, outside the checked folder, so their modes
        // don't count here.
        const CliRun r = runCli(tmp, args);
        EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
    };
    run({"import", "--tellico", (inputs / "c.tc").string(), (out / "filmy.dtb").string()});
    run({"import", "--csv", (inputs / "in.csv").string(), "--kind", "kniha", (out / "knihy.dtb").string()});
    run({"import", "--csv", (inputs / "in.csv").string(), "--kind", "kniha", "--into", (out / "knihy.dtb").string()});
    run({"resave", (out / "filmy.dtb").string(), (out / "znovu.dtb").string()});

    // Without a stored cover the permission check would pass without having looked at one.
    ASSERT_TRUE(fs::exists(out / "obaly_filmy.dtb"));
    EXPECT_FALSE(fs::is_empty(out / "obaly_filmy.dtb"));
    EXPECT_EQ(notOwnerOnly(out), std::vector<std::string>{});
    if (fs::exists(tmp / "data")) {
        EXPECT_EQ(notOwnerOnly(tmp / "data"), std::vector<std::string>{});
    }
}

}  // namespace
