/*
 * Calls the operator commands in-process, with string streams in place of the terminal, and checks
 * the exit code and a piece of the text. The cases share one database file and run in the order of
 * the table, so a later one sees what an earlier one stored.
 */
#include <fstream>
#include <sstream>

#include "server/OperatorCommands.h"
#include "support/TempFolder.h"

namespace {

// In these cases 0 means done, 1 that the command failed in its work, and 2 that the command line
// was wrong.
struct CommandCase {
    std::vector<std::string> args;
    int exit;
    std::string said;  // on the output, or on the errors when it failed
};

TEST(OperatorCommands, AnswerWithTheirExitCodeAndSayWhatWentWrong) {
    TempFolder folder;
    const std::string db = (folder / "s.db").string();
    // The file exists but holds no key, so the publish case fails on its content and not on a
    // missing file.
    std::ofstream(folder / "not-a-key.pem") << "nothing";
    std::ofstream(folder / "release.txt") << "x";
    // The order matters: the incomplete "news add" must store nothing, so that the complete one
    // gets the id 1 that "news list" then shows. Both imports fail, so the count stays 0.
    const std::vector<CommandCase> cases = {
        {{"--version"}, 0, "lumidex-server 1.09"},
        {{"--help"}, 0, "release publish --version N --dir DIR --key KEY"},
        {{}, 2, "no command given"},
        {{"start"}, 2, "start: unknown command"},
        {{"serve", "--lsiten", "127.0.0.1:1"}, 2, "--lsiten: not an option of serve"},
        {{"serve", "--listen", "127.0.0.1:99999"}, 2, "--listen HOST:PORT"},
        {{"news", "add", "--db", db, "--title", "T"}, 2, "news add needs --title, --text and --link"},
        {{"news", "remove", "--db", db, "--id", "7"}, 1, "no news item 7"},
        {{"news", "add", "--db", db, "--title", "T", "--text", "t", "--link", "l"}, 0, "news item 1 published"},
        {{"news", "list", "--db", db}, 0, "1\t"},
        {{"release", "publish", "--db", db, "--version", "110", "--dir", folder.path().string(), "--key",
          (folder / "not-a-key.pem").string()},
         1,
         "not a readable Ed25519 private key"},
        {{"records", "import", "--db", db, "--csv", "a.csv", "--tellico", "b.tc"}, 2, "records import --csv FILE"},
        {{"records", "import", "--db", db, "--csv", (folder / "missing.csv").string()}, 1, "cannot be read"},
        {{"records", "count", "--db", db}, 0, "0\n"},
        {{"outbox", "list", "--db", db}, 0, ""},
    };
    for (const CommandCase& c : cases) {
        std::ostringstream out, err;
        const int exit = runOperatorCommand(c.args, out, err);
        const std::string& said = exit == 0 ? out.str() : err.str();
        EXPECT_EQ(exit, c.exit) << testing::PrintToString(c.args) << err.str();
        // An empty text is found in any output, so for "outbox list" only the exit code is tested.
        EXPECT_NE(said.find(c.said), std::string::npos) << testing::PrintToString(c.args) << said;
    }
}

}  // namespace
