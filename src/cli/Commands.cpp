/*
 * Carries out a parsed command and sends its result to the given stream. Help and version are
 * answered at once; for the others the password is converted and the services are built before a
 * file is touched. Info, dump, export and resave go through withOpenedFile, which hands the header
 * and content to a generic lambda, so overloads such as printInfo and dumpContent are picked by
 * the type of the content. Import opens its files itself.
 */
#include "cli/Commands.h"

#include <type_traits>

#include "cli/CsvExport.h"
#include "cli/Dumps.h"
#include "cli/Import.h"
#include "cli/Info.h"
#include "cli/OpenedFile.h"
#include "cli/Resave.h"
#include "core/AppIdentity.h"
#include "core/Cp1250.h"
#include "mainwindow/VersionInfo.h"

namespace {

// Flushed before the test, because buffered output can fail as late as here, on a full disk for
// instance, and would otherwise be reported as success.
Outcome written(std::ostream& out) {
    out.flush();
    return out ? Outcome::success() : Outcome::failure(ExitCode::WriteFailed, "the output could not be written");
}

}  // namespace

Outcome runCommand(const CommandLine& line, std::ostream& out, const PasswordAsker& askPassword) {
    if (line.command == Command::Help) {
        out << kUsage << "\n\n" << kHelp << '\n';
        return written(out);
    }
    if (line.command == Command::Version) {
        const VersionInfo version{{}, app::kVersionMajor, app::kVersionMinor, {}};
        out << "lumidex-cli " << version.dotted().view() << '\n';
        return written(out);
    }
    // Passwords are handled in Windows-1250, so one with a character outside that code page is
    // refused as a usage error. No --password gives an empty one.
    const auto password = cp1250::fromUtf8(line.password.value_or(""));
    if (!password) return Outcome::failure(ExitCode::Usage, kPasswordNotCp1250);
    CliServices services(line.command == Command::Resave, askPassword);
    // Needs at least one file, which parseCommandLine ensures for each command in kForms. Help and
    // Version carry none and must have returned before this line.
    const std::filesystem::path file = line.files.front();

    switch (line.command) {
        case Command::Info:
            // Telling how many records there are needs no memory for all of them.
            return withOpenedFile<CatalogueRecords::Count>(file, *password, services,
                                                           [&out](const FileHeader& header, const auto& content) {
                                                               printInfo(out, header, content);
                                                               return written(out);
                                                           });
        case Command::Dump:
            return withOpenedFile(file, *password, services, [&out](const FileHeader&, const auto& content) {
                JsonWriter json(out);
                dumpContent(json, content);
                json.finish();
                return written(out);
            });
        case Command::Export:
            return withOpenedFile(file, *password, services, [&out, &file](const FileHeader&, const auto& content) {
                // The lambda is compiled for each type of content, and exportCsv takes only a
                // CatalogueDocument; a plain if would not compile for the other types.
                if constexpr (std::is_same_v<std::decay_t<decltype(content)>, CatalogueDocument>) {
                    return exportCsv(out, content);
                } else {
                    return Outcome::failure(ExitCode::UnknownKind, file.string() + ": only catalogues export to CSV");
                }
            });
        case Command::Resave: {
            const std::filesystem::path target = line.files.back();
            return withOpenedFile(file, *password, services,
                                  [&](const FileHeader&, auto& content) { return resave(content, target, services); });
        }
        case Command::Import:
            return runImport(line, *password, services, out);
        case Command::Help:
        case Command::Version:
            break;
    }
    // Help and Version returned above and are listed in the switch only to cover each Command.
    return Outcome::failure(ExitCode::Usage, kUsage);
}
