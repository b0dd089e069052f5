/*
 * Turns the argument list into a CommandLine in two steps, and holds the usage and help texts. One
 * pass from left to right stores the option values and collects the other words, so options may
 * stand before, between or after the files. The first word is then looked up in kForms, and the
 * number of files and the options are checked against that command. A problem comes back as a
 * usage failure and can leave the CommandLine partly filled, so its content counts only after
 * success.
 */
#include "cli/CommandLine.h"

#include <array>
#include <string_view>
#include <utility>

const char* const kUsage =
    "usage: lumidex-cli [--password P] info FILE\n"
    "       lumidex-cli [--password P] dump FILE\n"
    "       lumidex-cli [--password P] export --csv FILE\n"
    "       lumidex-cli [--password P] resave IN OUT\n"
    "       lumidex-cli import --csv IN.csv [--map COLUMN=FIELD]... [--kind K] [--skip-refused] OUT.dtb\n"
    "       lumidex-cli import --tellico IN.tc [--kind K] [--skip-refused] OUT.dtb\n"
    "       lumidex-cli [--password P] import (--csv IN.csv | --tellico IN.tc) ... --into EXISTING.dtb\n"
    "       lumidex-cli --help | --version\n"
    "FILE is a catalogue, contacts, settings or users file.";

// The kinds listed under --kind are the words givenKind in Import.cpp compares with, and the --map
// fields are looked up by importFieldByKey, so a change there has to be repeated here.
const char* const kHelp =
    "Looks into, exports and re-saves Lumidex data files without the program.\n"
    "\n"
    "  info FILE            the kind, version and counts of a file\n"
    "  dump FILE            the whole content as JSON (passwords only as whether there is one)\n"
    "  export --csv FILE    a catalogue's main list as CSV\n"
    "  resave IN OUT        reads IN and writes it as the program saves it today\n"
    "  import               makes a new catalogue OUT (never over an existing file), or adds to\n"
    "                       the catalogue --into names, from a CSV file or a Tellico collection\n"
    "    --csv IN           UTF-8, UTF-16 or Windows-1250, comma, semicolon or tab, a header\n"
    "                       row first; the exports of Goodreads, LibraryThing, Libib,\n"
    "                       Letterboxd, Discogs, calibre and Tellico are known by it\n"
    "    --map COLUMN=FIELD the column (its header, or its number from 1) fills the field:\n"
    "                       typ nazev nazev/puvodni puvodni-nazev interpret rok jazyk zeme\n"
    "                       poznamka popis kod ean hodnoceni cena kategorie klicova-slova\n"
    "                       dalsi-interpreti vydavatel isbn pocet-stran nosic datum-porizeni\n"
    "                       shlednuto web nic;\n"
    "                       without --map the headers name the fields\n"
    "    --kind K           audio, video or kniha, for rows no column gives the kind of,\n"
    "                       and for a Tellico collection of other things (board games, wine...)\n"
    "    --tellico IN       a Tellico collection (.tc)\n"
    "    --skip-refused     imports the rows the catalogue can hold even when others cannot be\n"
    "\n"
    "A protected catalogue's password is taken from the variable LUMIDEX_PASSWORD, else asked\n"
    "for without echo when a terminal is attached. --password P works too, but every user of\n"
    "the machine can read it in the process list.\n"
    "Exit codes: 0 done, 1 usage, 2 unreadable, 3 unknown kind or version, 4 damaged,\n"
    "5 wrong password, 6 output not written, 7 rows refused or file beyond the limits (nothing written).";

namespace {

// files is how many file names must follow the command word: 2 for resave IN OUT. The 2 of import
// drops to 1 when --into names the target.
struct CommandForm {
    std::string_view name;
    Command command;
    size_t files;
};

constexpr std::array<CommandForm, 5> kForms = {{
    {"info", Command::Info, 1},
    {"dump", Command::Dump, 1},
    {"export", Command::Export, 1},
    {"resave", Command::Resave, 2},
    {"import", Command::Import, 2},
}};

// Options of import that take a value.
std::optional<std::string>* importValue(const std::string& option, CommandLine& line) {
    // Returning the address of the member lets the parser use one call both as the test for such
    // an option, null meaning it is not one, and as the place to store the value.
    if (option == "--kind") return &line.kind;
    if (option == "--into") return &line.into;
    return nullptr;
}

Outcome usage(const std::string& problem) { return Outcome::failure(ExitCode::Usage, problem + "\n" + kUsage); }

}  // namespace

Outcome parseCommandLine(const std::vector<std::string>& args, CommandLine& line) {
    std::vector<std::string> words;
    bool csv = false;
    bool tellico = false;
    bool importOption = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h" || args[i] == "--version") {
            // Asked for on its own or beside anything else, it is all that is done.
            line.command = args[i] == "--version" ? Command::Version : Command::Help;
            return Outcome::success();
        }
        // The next argument is the value whatever it looks like: --password --help sets the
        // password to "--help". When the option is repeated, the last value stays.
        if (args[i] == "--password") {
            if (i + 1 == args.size()) return usage("--password needs a value");
            line.password = args[++i];
        } else if (args[i] == "--csv") {
            csv = true;
        } else if (args[i] == "--tellico") {
            tellico = true;
        } else if (args[i] == "--skip-refused") {
            line.skipRefused = importOption = true;
        } else if (args[i] == "--map" || importValue(args[i], line)) {
            if (i + 1 == args.size()) return usage(args[i] + " needs a value");
            if (args[i] == "--map") {
                // Each --map is kept, in the order given, while a repeated --kind or --into
                // replaces the earlier value.
                line.maps.push_back(args[++i]);
            } else {
                *importValue(args[i], line) = args[i + 1];
                // Stepped only after the assignment: the right side is evaluated first, so with
                // ++i inside it importValue would be handed the value instead of the option name
                // and return null.
                ++i;
            }
            importOption = true;
        } else if (args[i].starts_with("--")) {
            return usage("unknown option " + args[i]);
        } else {
            // A word with a single dash, other than -h, also lands here and counts as a command or
            // file name.
            words.push_back(args[i]);
        }
    }
    if (words.empty()) return usage("no command given");
    for (const CommandForm& form : kForms) {
        if (words.front() != form.name) continue;
        const bool import = form.command == Command::Import;
        const size_t files = import && line.into ? 1 : form.files;
        if (words.size() != files + 1) return usage(words.front() + ": wrong number of files");
        if (import) {
            // Equal flags mean that neither format or both were given.
            if (csv == tellico) return usage("import needs one format: --csv or --tellico");
            if (tellico && !line.maps.empty()) return usage("--map belongs to --csv");
            line.importFormat = csv ? ImportFormat::Csv : ImportFormat::Tellico;
        } else {
            if (importOption || tellico)
                return usage("--map, --kind, --into, --tellico and --skip-refused belong to import");
            // Both mismatches are caught at once: info with --csv compares false with true and is
            // told where --csv belongs, export without it compares true with false and is told
            // what it needs.
            if ((form.command == Command::Export) != csv)
                return usage(csv ? "--csv belongs to export" : "export needs a format: --csv");
        }
        line.command = form.command;
        // The command word is left out, so the source is files.front() and the target
        // files.back(); with import --into the list holds the source alone.
        line.files.assign(words.begin() + 1, words.end());
        return Outcome::success();
    }
    return usage("unknown command " + words.front());
}
