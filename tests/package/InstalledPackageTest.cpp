/*
 * Builds the Debian packages with CPack, unpacks them into temporary roots and tests the result as
 * files and as running programs. SetUp does this anew for each test: it finds the desktop and the
 * server package in the output folder and extracts each into a root of its own. The tests then
 * look for files there and run commands through tool, which joins exit code and output into one
 * string, so a single comparison covers both. Missing packaging tools skip the tests, while
 * missing validators only leave out their own check.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "catalogue/MediaEnums.h"
#include "cli/CliFiles.h"
#include "core/InstalledCopy.h"

// The Debian package made from this build tree, unpacked into a fresh root as dpkg would
// install it: what it holds, what it depends on, and that its programs run from there.

namespace {

namespace fs = std::filesystem;

// The shell's own lookup decides, so the answer matches what the commands started later through
// std::system will find.
bool onPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

// Runs a shell command with its output in log; the exit code, or -1.
int run(const std::string& command, const fs::path& log) {
    // The redirection is appended to the end of the command, so in a chain of commands only the
    // last one would be logged. Each call overwrites the log it is given.
    const int status = std::system((command + " >'" + log.string() + "' 2>&1").c_str());
    // A shell ended by a signal has no exit code and gives -1, which no ordinary exit code (0 to
    // 255) can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class InstalledPackageTest : public testing::Test {
protected:
    void SetUp() override {
        if (!onPath("dpkg-deb") || !onPath("dpkg-shlibdeps") || !onPath("file"))
            GTEST_SKIP() << "the Debian package tools (dpkg-dev, file) are not installed";
        ASSERT_TRUE(tmp.ok());
        const fs::path out = tmp / "out";
        // The output folder is inside the temporary folder, so packages from an earlier build
        // cannot be mistaken for the new ones.
        ASSERT_EQ(run("'" LUMIDEX_CPACK "' -G DEB --config '" LUMIDEX_BUILD_DIR "/CPackConfig.cmake' -B '" +
                          out.string() + "'",
                      tmp / "cpack.log"),
                  0)
            << readFileBytes(tmp / "cpack.log");
        for (const auto& e : fs::directory_iterator(out)) {
            const std::string name = e.path().filename().string();
            // The underscore ends the package name in a .deb file name. Without it the prefix
            // "lumidex" would match the server's package too.
            if (name.starts_with("lumidex_")) package = e.path();
            if (name.starts_with("lumidex-server_")) serverPackage = e.path();
        }
        ASSERT_FALSE(package.empty()) << readFileBytes(tmp / "cpack.log");
        ASSERT_FALSE(serverPackage.empty()) << readFileBytes(tmp / "cpack.log");
        // Extraction only unpacks files; the packages' install scripts do not run, so nothing on
        // the host system is changed. Separate roots show which package brought a file.
        for (const auto& [deb, into] : {std::pair{package, root}, std::pair{serverPackage, serverRoot}})
            ASSERT_EQ(run("dpkg-deb -x '" + deb.string() + "' '" + into.string() + "'", tmp / "x.log"), 0)
                << readFileBytes(tmp / "x.log");
    }

    void checkDesktopFiles();

    std::string tool(const std::string& command) {
        // The log is read after the command has ended. A command that prints "ok" and succeeds
        // gives "exit 0\nok\n", so a search for "exit 0\nok" also proves that the output begins
        // with ok.
        const int code = run(command, tmp / "tool.log");
        return "exit " + std::to_string(code) + "\n" + readFileBytes(tmp / "tool.log");
    }

    // Must stay declared before root and serverRoot, whose initialisers use it; members are
    // initialised in the order of declaration.
    TempFolder tmp;
    // Filled by SetUp; an empty path means that CPack made no such package.
    fs::path package, serverPackage;
    fs::path root = tmp / "root";
    fs::path serverRoot = tmp / "server-root";
};

TEST_F(InstalledPackageTest, InstallsIntoAFreshRootAndRunsFromThere) {
    const fs::path folder = root / "usr/lib/lumidex";
    std::vector<std::string> files = {"usr/lib/lumidex/lumidex-cli", "usr/lib/lumidex/znaky.dat",
                                      "usr/lib/lumidex/neni.bmp", "usr/share/man/man1/lumidex-cli.1.gz",
                                      "usr/share/doc/lumidex/copyright"};
    if (LUMIDEX_WITH_GUI)
        files.insert(
            files.end(),
            {"usr/lib/lumidex/lumidex", "usr/bin/lumidex", "usr/share/applications/org.example.lumidex.Lumidex.desktop",
             "usr/share/metainfo/org.example.lumidex.Lumidex.metainfo.xml", "usr/share/doc/lumidex/prirucka/index.html",
             "usr/share/doc/lumidex/prirucka/obrazky/hlavni-okno.png",
             "usr/share/icons/hicolor/scalable/apps/org.example.lumidex.Lumidex.svg",
             "usr/share/icons/hicolor/48x48/apps/org.example.lumidex.Lumidex.png",
             "usr/share/icons/hicolor/256x256/apps/org.example.lumidex.Lumidex.png"});
    // fs::exists follows links, so a link whose target is missing from the root counts as a
    // missing file.
    for (const std::string& f : files) EXPECT_TRUE(fs::exists(root / f)) << f;
    // is_symlink looks at the link itself. That it leads to a working program is shown further
    // down, where the tool is run through it.
    EXPECT_TRUE(fs::is_symlink(root / "usr/bin/lumidex-cli"));
    EXPECT_TRUE(isInstalledCopy(folder)) << "the program folder must tell that it belongs to the system";

    // Dependencies come from the linked libraries, and Qt's Czech texts are one of them.
    const std::string control = tool("dpkg-deb --field '" + package.string() + "' Depends");
    for (const char* dependency : {"libc6", "libssl3", "qt6-translations-l10n"})
        EXPECT_NE(control.find(dependency), std::string::npos) << control;
    if (LUMIDEX_WITH_GUI) {
        EXPECT_NE(control.find("libqt6widgets6"), std::string::npos) << control;
    }

    // The installed tool finds the files beside it through the link and reads a catalogue.
    FixedClock clock{LocalTime{}};
    CharacterOrder order;
    CatalogueDocument doc(clock, order);
    doc.makeNew();
    // A single record is added, which is the count that the tool's "records: 1" must report.
    doc.list.record(doc.list.addRecord(media_enums::kKniha)).Nazev = cz("Babička");
    writeCatalogue(tmp / "katalog.dtb", doc);
    const std::string info =
        tool("'" + (root / "usr/bin/lumidex-cli").string() + "' info '" + (tmp / "katalog.dtb").string() + "'");
    EXPECT_NE(info.find("exit 0\nkind: catalogue"), std::string::npos) << info;
    EXPECT_NE(info.find("records: 1"), std::string::npos) << info;
    EXPECT_NE(tool("'" + (root / "usr/bin/lumidex-cli").string() + "' --version").find("exit 0\nlumidex-cli 1.09"),
              std::string::npos);

    if (LUMIDEX_WITH_GUI) checkDesktopFiles();
}

// The server's package stands alone: its program runs from a root without the desktop
// program, and the package brings the service, its user and its settings.
TEST_F(InstalledPackageTest, TheServersPackageRunsAServiceOfItsOwnUser) {
    for (const char* f : {"usr/lib/lumidex-server/lumidex-server", "usr/lib/lumidex-server/znaky.dat",
                          "usr/share/man/man1/lumidex-server.1.gz", "lib/systemd/system/lumidex-server.service",
                          "usr/lib/sysusers.d/lumidex-server.conf", "etc/default/lumidex-server",
                          "usr/share/doc/lumidex-server/copyright"})
        EXPECT_TRUE(fs::exists(serverRoot / f)) << f;
    // Looks into the desktop package's root, not the server's: the server program must not come
    // with the desktop package.
    EXPECT_FALSE(fs::exists(root / "usr/bin/lumidex-server"));
    EXPECT_NE(tool("'" + (serverRoot / "usr/bin/lumidex-server").string() + "' --version")
                  .find("exit 0\nlumidex-server 1.09"),
              std::string::npos);

    const std::string contents = tool("dpkg-deb -c '" + serverPackage.string() + "'");
    for (const char* listed :
         {"./lib/systemd/system/lumidex-server.service", "./usr/lib/sysusers.d/lumidex-server.conf"})
        EXPECT_NE(contents.find(listed), std::string::npos) << contents;
    // The server needs its database and network libraries but no Qt, so it can be installed on a
    // machine without a desktop.
    const std::string depends = tool("dpkg-deb --field '" + serverPackage.string() + "' Depends");
    for (const char* dependency : {"libsqlite3-0", "libpq5", "libcurl4"})
        EXPECT_NE(depends.find(dependency), std::string::npos) << depends;
    EXPECT_EQ(depends.find("libqt6"), std::string::npos) << depends;
    // dpkg keeps an administrator's changes to a file listed in conffiles when the package is
    // upgraded; an unlisted file would be overwritten.
    EXPECT_NE(tool("dpkg-deb --info '" + serverPackage.string() + "' conffiles").find("/etc/default/lumidex-server"),
              std::string::npos);
    EXPECT_NE(tool("dpkg-deb --info '" + serverPackage.string() + "' postinst").find("systemd-sysusers"),
              std::string::npos);

    if (!onPath("systemd-analyze")) {
        std::cout << "systemd-analyze is not installed; the service unit is not verified\n";
        return;
    }
    // The unit as installed, its program looked for where the package was unpacked.
    const fs::path unit = tmp / "unit" / "lumidex-server.service";
    fs::create_directories(unit.parent_path());
    std::string text = readFileBytes(serverRoot / "lib/systemd/system/lumidex-server.service");
    const std::string program = "/usr/bin/lumidex-server";
    // Has to hold before the replacement, because std::string::replace throws when given npos as
    // its position.
    ASSERT_NE(text.find(program), std::string::npos);
    // Only the first mention of the program is redirected to the unpacked root.
    text.replace(text.find(program), program.size(), (serverRoot / "usr/bin/lumidex-server").string());
    // The stream is a temporary that closes at the end of this statement, so the whole unit is on
    // disk before systemd-analyze reads it.
    std::ofstream(unit) << text;
    const std::string verified = tool("systemd-analyze verify --man=no '" + unit.string() + "'");
    // Compares the whole result, so a warning printed along with exit code 0 fails the test as
    // well.
    EXPECT_EQ(verified, "exit 0\n");
}

// The desktop entry and the AppStream metadata as installed pass their validators.
void InstalledPackageTest::checkDesktopFiles() {
    struct Check {
        std::string tool;
        std::string arguments;
        std::string file;
    };
    const std::vector<Check> checks = {
        {"desktop-file-validate", "", "usr/share/applications/org.example.lumidex.Lumidex.desktop"},
        {"appstreamcli", "validate --no-net", "usr/share/metainfo/org.example.lumidex.Lumidex.metainfo.xml"},
    };
    for (const Check& c : checks) {
        if (!onPath(c.tool)) {
            std::cout << c.tool << " is not installed; " << c.file << " is not validated\n";
            // Goes on to the next file, so one missing validator does not stop the other from
            // being used.
            continue;
        }
        const std::string result = tool(c.tool + " " + c.arguments + " '" + (root / c.file).string() + "'");
        // Only the exit code is judged here, since a validator may print a report even on success.
        // For desktop-file-validate the check below also demands that it prints nothing.
        EXPECT_TRUE(result.starts_with("exit 0\n")) << result;
        if (c.tool == "desktop-file-validate") {
            EXPECT_EQ(result, "exit 0\n") << "warnings count too";
        }
    }
}

}  // namespace
