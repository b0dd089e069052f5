#include "cli/CommandLine.h"

#include <array>
#include <string_view>
#include <utility>

const char* const kUsage =
    "usage: lumidex-cli [--password P] info FILE\n"
    "       lumidex-cli [--password P] dump FILE\n"
    "       lumidex-cli [--password P] export --csv FILE\n"
    "       lumidex-cli [--password P] resave IN OUT\n"
    "       lumidex-cli --help | --version\n"
    "FILE is a catalogue, contacts, settings or users file.";

const char* const kHelp =
    "Looks into, exports and re-saves Lumidex data files without the program.\n"
    "\n"
    "  info FILE            the kind, version and counts of a file\n"
    "  dump FILE            the whole content as JSON (passwords only as whether there is one)\n"
    "  export --csv FILE    a catalogue's main list as CSV\n"
    "  resave IN OUT        reads IN and writes it as the program saves it today\n"
    "\n"
    "A protected catalogue's password is taken from the variable LUMIDEX_PASSWORD, else asked\n"
    "for without echo when a terminal is attached. --password P works too, but every user of\n"
    "the machine can read it in the process list.\n"
    "Exit codes: 0 done, 1 usage, 2 unreadable, 3 unknown kind or version, 4 damaged,\n"
    "5 wrong password, 6 output not written.";

namespace {

struct CommandForm {
    std::string_view name;
    Command command;
    size_t files;
};

constexpr std::array<CommandForm, 4> kForms = {{
    {"info", Command::Info, 1},
    {"dump", Command::Dump, 1},
    {"export", Command::Export, 1},
    {"resave", Command::Resave, 2},
}};

Outcome usage(const std::string& problem) { return Outcome::failure(ExitCode::Usage, problem + "\n" + kUsage); }

}  // namespace

Outcome parseCommandLine(const std::vector<std::string>& args, CommandLine& line) {
    std::vector<std::string> words;
    bool csv = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h" || args[i] == "--version") {
            // Asked for on its own or beside anything else, it is all that is done.
            line.command = args[i] == "--version" ? Command::Version : Command::Help;
            return Outcome::success();
        }
        if (args[i] == "--password") {
            if (i + 1 == args.size()) return usage("--password needs a value");
            line.password = args[++i];
        } else if (args[i] == "--csv") {
            csv = true;
        } else if (args[i].starts_with("--")) {
            return usage("unknown option " + args[i]);
        } else {
            words.push_back(args[i]);
        }
    }
    if (words.empty()) return usage("no command given");
    for (const CommandForm& form : kForms) {
        if (words.front() != form.name) continue;
        if (words.size() != form.files + 1) return usage(words.front() + ": wrong number of files");
        if ((form.command == Command::Export) != csv)
            return usage(csv ? "--csv belongs to export" : "export needs a format: --csv");
        line.command = form.command;
        line.files.assign(words.begin() + 1, words.end());
        return Outcome::success();
    }
    return usage("unknown command " + words.front());
}
