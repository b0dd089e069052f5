#include "cli/CommandLine.h"

#include <array>
#include <string_view>
#include <utility>

const char* const kUsage =
    "usage: lumidex-cli [--password P] info FILE\n"
    "       lumidex-cli [--password P] dump FILE\n"
    "       lumidex-cli [--password P] export --csv FILE\n"
    "       lumidex-cli [--password P] resave IN OUT\n"
    "FILE is a catalogue, contacts, settings or users file; --password opens a protected catalogue.";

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
