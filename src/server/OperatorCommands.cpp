/*
 * Runs one command line of the server program and returns its exit code. parse splits the
 * arguments into words and options, runOperatorCommand checks both against kOptions and then
 * either hands the options to runServe or opens the store and calls the function for the command.
 * Those functions check their own arguments before they change the store, write results to out and
 * problems to err, and end with one of the three exit codes. News texts are converted to
 * Windows-1250 on the way in and back to UTF-8 for listing.
 */
#include "server/OperatorCommands.h"

#include <map>
#include <memory>
#include <optional>

#include "core/AppIdentity.h"
#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "core/Cp1250.h"
#include "server/ProgramFiles.h"
#include "server/RecordImport.h"
#include "server/ReleasePublisher.h"
#include "server/ServeCommand.h"
#include "server/StoreOpening.h"

namespace {

constexpr const char* kUsage = R"(usage: lumidex-server COMMAND [OPTIONS]

Serves the Lumidex program's online services (log-in, news, updates, record auto-fill and
upload, recommendations) from one SQLite database file, or from a PostgreSQL database that
several servers may share.

  serve [--db FILE] [--listen HOST:PORT] [--homepage URL]
        [--smtp URL --mail-from ADDRESS [--smtp-user USER --smtp-password-file FILE]]
        [--rate REQUESTS_PER_SECOND] [--recommendations-per-day N]
      answers the program's requests (default 127.0.0.1:8080); without --smtp the
      recommendations stay in the outbox
  news add --title TEXT --text TEXT --link URL    publishes a news item
  news list                                       lists the news items
  news remove --id N                              removes a news item
  release publish --version N --dir DIR --key KEY
      publishes every file below DIR as the update to version N (major * 100 + minor),
      signed with the Ed25519 private key in the PEM file KEY (the key is not stored)
  records import --csv FILE [--kind audio|video|kniha] | --tellico FILE
      loads records for the auto-fill, read by the program's importers
  records count                                   prints the number of records
  outbox list                                     lists the queued recommendations
  --help, --version

Every command takes --db FILE (default lumidex-server.db) or --db postgresql://USER@HOST/DB
(a libpq address; a password in it is better kept in ~/.pgpass).
)";

// A command that was understood but could not be carried out gives 1, one that was typed wrongly
// gives 2.
constexpr int kDone = 0, kFailed = 1, kUsageError = 2;

// The options each command takes besides --db, each between spaces.
const std::map<std::string, std::string> kOptions = {
    {"serve", " listen homepage smtp mail-from smtp-user smtp-password-file rate recommendations-per-day "},
    {"news", " title text link id "},
    {"release", " version dir key "},
    {"records", " csv tellico kind "},
    {"outbox", " "},
};

struct Command {
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

// Every option takes a value, and the next argument is that value whatever it looks like: "news
// add --title --x" gives the words news and add and the title "--x". An option given twice keeps
// the later value. Nothing is returned, and problem is set, when the last argument is an option
// left without a value.
std::optional<Command> parse(const std::vector<std::string>& args, std::string& problem) {
    Command c;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!args[i].starts_with("--")) {
            c.words.push_back(args[i]);
            continue;
        }
        if (i + 1 == args.size()) {
            problem = args[i] + ": a value is missing";
            return std::nullopt;
        }
        c.options[args[i].substr(2)] = args[i + 1];
        ++i;
    }
    return c;
}

// With the default fallback, an option that was not given and one given as an empty string look
// the same to the caller.
std::string option(const Command& c, const std::string& name, const std::string& fallback = {}) {
    const auto it = c.options.find(name);
    return it == c.options.end() ? fallback : it->second;
}

// At most nine digits keep stoi in range: 999999999 fits an int32_t, while a longer number, even
// one that would fit, is refused before the conversion. A sign, a space and 0 are refused too, and
// "007" gives 7.
std::optional<int32_t> positive(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int32_t n = std::stoi(text);
    return n > 0 ? std::optional(n) : std::nullopt;
}

// Operator texts come in UTF-8 and are kept as the program reads them, in Windows-1250.
std::optional<std::string> programText(const std::string& utf8) {
    const auto text = cp1250::fromUtf8(utf8);
    return text ? std::optional(std::string(text->view())) : std::nullopt;
}

// A text someone else sent, fit for the operator's terminal: control characters (escape
// sequences among them) are shown as "?".
std::string shown(const std::string& text) {
    std::string out = cp1250::toUtf8(text);
    // The bytes are checked after the conversion to UTF-8, where letters outside ASCII consist of
    // bytes from 0x80 up. The cast keeps those out of the first test: as a signed char the 0xC4 of
    // "č" would be -60 and count as a control character.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

int usage(std::ostream& err, const std::string& problem) {
    err << "lumidex-server: " << problem << "\n(lumidex-server --help lists the commands)\n";
    return kUsageError;
}

int news(const Command& c, ServerStore& store, const Clock& clock, std::ostream& out, std::ostream& err) {
    const std::string& action = c.words.size() > 1 ? c.words[1] : "";
    if (action == "add") {
        // A missing option arrives as an empty text and a character outside Windows-1250 as no
        // value; both end in the same usage message.
        const auto title = programText(option(c, "title"));
        const auto text = programText(option(c, "text"));
        const auto link = programText(option(c, "link"));
        if (!title || !text || !link || title->empty() || text->empty() || link->empty())
            return usage(err, "news add needs --title, --text and --link in characters Windows-1250 holds");
        const int32_t id = store.addNews({0, static_cast<int32_t>(clock.now().unixSeconds), *title, *text, *link});
        out << "news item " << id << " published\n";
        return kDone;
    }
    if (action == "list") {
        for (const NewsItem& item : store.news())
            out << item.id << '\t' << item.time << '\t' << shown(item.title) << '\t' << shown(item.link) << '\n';
        return kDone;
    }
    if (action == "remove") {
        const auto id = positive(option(c, "id"));
        if (!id) return usage(err, "news remove needs --id N");
        if (!store.removeNews(*id)) {
            err << "lumidex-server: no news item " << *id << '\n';
            return kFailed;
        }
        out << "news item " << *id << " removed\n";
        return kDone;
    }
    return usage(err, "news add|list|remove");
}

int release(const Command& c, ServerStore& store, const Clock& clock, std::ostream& out, std::ostream& err) {
    const auto version = positive(option(c, "version"));
    if (c.words.size() < 2 || c.words[1] != "publish" || !version || option(c, "dir").empty() ||
        option(c, "key").empty())
        return usage(err, "release publish --version N --dir DIR --key KEY");
    const PublishResult result =
        publishRelease(store, *version, option(c, "dir"), option(c, "key"), clock.now().unixSeconds);
    if (!result.problem.empty()) {
        err << "lumidex-server: " << result.problem << '\n';
        return kFailed;
    }
    out << "version " << *version << " published: " << result.files << " files\npublic key: " << result.publicKey
        << '\n';
    return kDone;
}

int records(const Command& c, ServerStore& store, const Clock& clock, std::ostream& out, std::ostream& err) {
    const std::string& action = c.words.size() > 1 ? c.words[1] : "";
    if (action == "count") {
        out << store.recordCount() << '\n';
        return kDone;
    }
    const std::string csv = option(c, "csv"), tellico = option(c, "tellico"), kindName = option(c, "kind");
    // 0 stands for no kind given. An unknown name also gives 0, and the test below tells the two
    // apart by whether kindName is empty.
    const int32_t kind = kindName == "audio" ? 1 : kindName == "video" ? 2 : kindName == "kniha" ? 3 : 0;
    // Exactly one source must be named: with both or neither given, the two empty() results are
    // equal and the usage is shown.
    if (action != "import" || csv.empty() == tellico.empty() || (kind == 0 && !kindName.empty()))
        return usage(err, "records import --csv FILE [--kind audio|video|kniha] | --tellico FILE");
    const RecordImportResult result = importRecords(store, csv.empty() ? RecordSource::Tellico : RecordSource::Csv,
                                                    csv.empty() ? tellico : csv, kind, clock, programCharacterOrder());
    // The notes are printed before the problem is looked at, so a failed import shows them as
    // well.
    for (const std::string& note : result.notes) out << note << '\n';
    if (!result.problem.empty()) {
        err << "lumidex-server: " << result.problem << '\n';
        return kFailed;
    }
    out << result.imported << " records imported\n";
    return kDone;
}

int outbox(const Command& c, ServerStore& store, std::ostream& out, std::ostream& err) {
    if (c.words.size() < 2 || c.words[1] != "list") return usage(err, "outbox list");
    // shown turns tabs and line breaks within the texts into "?", so they cannot break the
    // tab-separated columns or split the line.
    for (const QueuedRecommendation& r : store.outbox(false))
        out << r.id << '\t' << r.time << '\t' << (r.sent ? "sent" : "queued") << '\t' << r.installation << '\t'
            << shown(r.sender) << '\t' << shown(r.recipient) << '\t' << shown(r.text) << '\n';
    return kDone;
}

}  // namespace

int runOperatorCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Tested before parse, which would complain that --help has no value.
    if (args.size() == 1 && args[0] == "--help") {
        out << kUsage;
        return kDone;
    }
    if (args.size() == 1 && args[0] == "--version") {
        // The minor number takes two digits: 3 and 5 print as 3.05, which matches 305 in the major
        // * 100 + minor form.
        out << "lumidex-server " << app::kVersionMajor << '.' << (app::kVersionMinor < 10 ? "0" : "")
            << app::kVersionMinor << '\n';
        return kDone;
    }
    std::string problem;
    const std::optional<Command> c = parse(args, problem);
    if (!c) return usage(err, problem);
    if (c->words.empty()) return usage(err, "no command given");
    const std::string& command = c->words[0];
    // The option names in an entry stand between spaces so that the search below matches whole
    // names: " mail " is not found in " mail-from ".
    const auto known = kOptions.find(command);
    if (known == kOptions.end()) return usage(err, command + ": unknown command");
    // A mistyped option must not silently leave a default in place (a server on the wrong port).
    for (const auto& [name, value] : c->options)
        if (name != "db" && known->second.find(" " + name + " ") == std::string::npos)
            return usage(err, "--" + name + ": not an option of " + command);
    // serve gets the options as parsed, --db among them, and returns before a store is opened
    // here.
    if (command == "serve") return runServe(c->options, out, err);
    // An exception from opening the store or from one of the commands below becomes a message and
    // exit code 1.
    try {
        const std::unique_ptr<ServerStore> opened = openStore(option(*c, "db", "lumidex-server.db"));
        ServerStore& store = *opened;
        const SystemClock clock;
        if (command == "news") return news(*c, store, clock, out, err);
        if (command == "release") return release(*c, store, clock, out, err);
        if (command == "records") return records(*c, store, clock, out, err);
        // outbox is what remains of the names in kOptions; a command added there needs its own
        // branch above, or it would run as outbox.
        return outbox(*c, store, out, err);
    } catch (const std::exception& e) {
        err << "lumidex-server: " << e.what() << '\n';
        return kFailed;
    }
}
