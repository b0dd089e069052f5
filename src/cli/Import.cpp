/*
 * Imports a CSV file or a Tellico collection into a catalogue. runImport first opens or creates
 * the target document, then lets the reader for the format collect records in an ImportBatch, and
 * only then commits the batch to the document and saves it. A failure before the save therefore
 * leaves the target file as it was. Refused rows, left out covers and changed values are reported
 * line by line on the output stream, while failures come back as an Outcome.
 */
#include "cli/Import.h"

#include <string>
#include <system_error>

#include "catalogue/CoversFolder.h"
#include "cli/FileKind.h"
#include "cli/Loaders.h"
#include "core/SafeFile.h"
#include "document/CatalogueFile.h"
#include "importer/ByteSource.h"
#include "importer/CsvImport.h"
#include "importer/ImportReport.h"
#include "importer/ImportedCovers.h"
#include "importer/TellicoImport.h"

namespace fs = std::filesystem;

namespace {

Outcome usage(const std::string& problem) { return Outcome::failure(ExitCode::Usage, problem); }

// "1 row", "2 rows".
std::string counted(int64_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// A file beyond the importer's limits is refused as rows the catalogue cannot hold are.
Outcome csvFailure(const fs::path& source, CsvStatus status, const std::string& problem) {
    // A status other than these two counts as damaged content.
    const ExitCode code = status == CsvStatus::Unreadable  ? ExitCode::Unreadable
                          : status == CsvStatus::OverLimit ? ExitCode::Refused
                                                           : ExitCode::Damaged;
    return Outcome::failure(code, source.string() + ": " + problem);
}

// The column a --map names: its header, else its number from 1.
std::optional<size_t> columnNamed(const CsvTable& table, const std::string& name) {
    // Headers go first, so a column headed "2" is found by that name before 2 is taken as a
    // position. Of several equal headers the first is found; the others can still be reached by
    // number.
    for (size_t c = 0; c < table.header.size(); ++c)
        if (table.header[c] == name) return c;
    // std::stoul throws on text without digits and on overflow; allowing only digits, and at most
    // six of them, rules out both.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos || name.size() > 6)
        return std::nullopt;
    const size_t number = std::stoul(name);
    if (number < 1 || number > table.header.size()) return std::nullopt;
    // Users count columns from 1 and the table from 0: "3" becomes index 2.
    return number - 1;
}

// The record kind --kind names: 0 without the option; a usage failure for a word it does not know.
Outcome givenKind(const CommandLine& line, int& kind) {
    kind = 0;
    if (!line.kind) return Outcome::success();
    // 0 stands for an unknown word here and for no option above; only the unknown word is a
    // failure.
    kind = *line.kind == "audio" ? 1 : *line.kind == "video" ? 2 : *line.kind == "kniha" ? 3 : 0;
    return kind == 0 ? usage("--kind " + *line.kind + ": audio, video or kniha expected") : Outcome::success();
}

Outcome csvMapping(const CommandLine& line, const CsvTable& table, CsvMapping& mapping) {
    mapping = guessCsvMapping(table);
    if (!line.maps.empty()) {
        // One --map is enough to drop the guessed fields of all columns: those not named are not
        // imported. The rest of the guess, such as the kind, stays.
        mapping.columns.assign(table.header.size(), ImportField::Nic);
        for (const std::string& map : line.maps) {
            // Split at the last equals sign, as a header may contain one itself: "a=b=rok" maps
            // the column "a=b" to rok.
            const auto equals = map.rfind('=');
            if (equals == std::string::npos) return usage("--map " + map + ": COLUMN=FIELD expected");
            const auto column = columnNamed(table, map.substr(0, equals));
            if (!column) return usage("--map " + map + ": the file has no such column");
            const auto field = importFieldByKey(map.substr(equals + 1));
            if (!field) return usage("--map " + map + ": unknown field (see --help)");
            // When two --map options name the same column, the later one wins.
            mapping.columns[*column] = *field;
        }
        // The guessed scale belonged to the guessed columns, so it is worked out again for the new
        // ones.
        mapping.ratingScale = ratingScaleOf(table, mapping);
    }
    int kind = 0;
    if (Outcome given = givenKind(line, kind); !given.ok()) return given;
    // An explicit --kind overrides the guessed kind.
    if (kind != 0) mapping.kind = kind;
    if (!mapping.mapsKind() && mapping.kind == 0)
        return usage("the records' kind: map a column to typ or give --kind audio|video|kniha");
    return Outcome::success();
}

Outcome importCsvFile(const CommandLine& line, const fs::path& source, ImportBatch& batch, std::ostream& out) {
    const auto file = FileSource::open(source);
    if (!file) return Outcome::failure(ExitCode::Unreadable, source.string() + ": cannot be read");
    CsvTable table;
    std::string problem;
    // This first read, limited by kCsvPreview, supplies the headers and sample for the mapping;
    // importCsv then gets the same source again together with the finished mapping.
    if (const CsvStatus read = readCsv(*file, table, problem, kCsvPreview); read != CsvStatus::Ok)
        return csvFailure(source, read, problem);
    CsvMapping mapping;
    if (Outcome mapped = csvMapping(line, table, mapping); !mapped.ok()) return mapped;
    if (mapping.preset) out << source.string() << ": recognised layout: " << mapping.preset->name << '\n';
    const CsvImportResult imported = importCsv(*file, table, mapping, batch, {});
    if (imported.status != CsvStatus::Ok) return csvFailure(source, imported.status, imported.problem);
    return Outcome::success();
}

// The pictures go into the covers folder beside the catalogue they are imported into.
Outcome importTellicoFile(const CommandLine& line, const fs::path& source, const fs::path& target,
                          CliServices& services, ImportBatch& batch, std::optional<ImportedCovers>& covers,
                          std::ostream& out) {
    int kindOfOthers = 0;
    if (Outcome given = givenKind(line, kindOfOthers); !given.ok()) return given;
    TellicoArchive archive;
    switch (archive.openFile(source)) {
        case TellicoArchive::OpenResult::Ok:
            break;
        case TellicoArchive::OpenResult::Unreadable:
            return Outcome::failure(ExitCode::Unreadable, source.string() + ": cannot be read");
        case TellicoArchive::OpenResult::XmlTooLarge:
            return Outcome::failure(ExitCode::Refused, source.string() + ": the collection is too large to import");
        case TellicoArchive::OpenResult::NotTellico:
            return Outcome::failure(ExitCode::Damaged, source.string() + ": not a Tellico collection, or damaged");
    }
    // The covers folder is derived from the catalogue's absolute path, held as Windows-1250 text.
    // A path that does not fit is refused here, before a picture is stored.
    const auto targetText = absolutePathText(target);
    if (!targetText)
        return Outcome::failure(ExitCode::WriteFailed, target.string() + ": the path cannot be held in Windows-1250");
    // Created in the caller's optional, because the covers have to outlive this function:
    // runImport calls keep() on them once the catalogue is saved.
    covers.emplace(coversFolder(*targetText, {}, false), services.clock);
    const TellicoImportResult result = importTellico(
        archive, batch, {},
        [&covers](TNMediaObal& cover, std::string_view picture) { return covers->put(cover, picture); }, kindOfOthers);
    // A usage failure rather than a damaged file, since the same collection can be imported once
    // --kind is given.
    if (result.status == TellicoImportResult::Status::UnsupportedCollection)
        return usage(source.string() +
                     ": a collection of things that are not books, films or music: "
                     "give --kind audio|video|kniha for its records");
    if (result.status != TellicoImportResult::Status::Done) {
        const ExitCode code =
            result.status == TellicoImportResult::Status::Refused ? ExitCode::Refused : ExitCode::Damaged;
        return Outcome::failure(code, source.string() + ": " + result.problem);
    }
    if (!result.leftOutFields.empty()) out << source.string() << ": " << leftOutFieldsReport(result.leftOutFields);
    // A cover that could not be taken is only reported; the import goes on without it.
    for (const RefusedRow& left : result.leftOutCovers)
        out << source.string() << ": " << rowName(left.row, left.title, true) << ": obal vynechán: " << left.reason
            << '\n';
    return Outcome::success();
}

Outcome openTarget(const CommandLine& line, const TNString& password, CliServices& services, CatalogueDocument& doc,
                   fs::path& target) {
    if (line.into) {
        target = *line.into;
        FileHeader header;
        // The kind is checked before loading, so a contacts or settings file given to --into gets
        // a clear message instead of being read as a catalogue.
        if (Outcome detected = detectFileKind(target, header); !detected.ok()) return detected;
        if (header.kind != FileKind::Catalogue)
            return Outcome::failure(ExitCode::UnknownKind, target.string() + ": not a catalogue");
        return loadCatalogue(target, password, services, doc);
    }
    target = line.files.back();
    std::error_code ec;
    // symlink_status does not follow links, so even a link to nothing counts as existing. A status
    // that cannot be found out is refused too, since only not_found passes.
    if (fs::symlink_status(target, ec).type() != fs::file_type::not_found)
        return Outcome::failure(ExitCode::WriteFailed, target.string() + ": exists; give it with --into to add to it");
    doc.makeNew();
    return Outcome::success();
}

}  // namespace

Outcome runImport(const CommandLine& line, const TNString& password, CliServices& services, std::ostream& out) {
    CatalogueDocument doc(services.clock, services.common.characterOrder());
    fs::path target;
    // The target comes first, so a wrong password or an output that exists already ends the run
    // before the source is read. The batch below is also built from the document as opened.
    if (Outcome opened = openTarget(line, password, services, doc, target); !opened.ok()) return opened;

    ImportBatch batch(doc);
    const fs::path source = line.files.front();
    // Stays empty for CSV, which brings no pictures.
    std::optional<ImportedCovers> covers;
    const Outcome imported = line.importFormat == ImportFormat::Csv
                                 ? importCsvFile(line, source, batch, out)
                                 : importTellicoFile(line, source, target, services, batch, covers, out);
    if (!imported.ok()) return imported;

    const bool entries = line.importFormat != ImportFormat::Csv;
    // Listed with --skip-refused as well, so the user sees which rows are left out.
    for (const RefusedRow& refused : batch.refused())
        out << source.string() << ": " << rowName(refused.row, refused.title, entries) << ": " << refused.reason
            << '\n';
    if (!batch.refused().empty() && !line.skipRefused)
        return Outcome::failure(ExitCode::Refused, counted(static_cast<int64_t>(batch.refused().size()), "row") +
                                                       " refused, nothing written; --skip-refused imports the rest");
    // Taken before commit, so the number does not depend on what commit leaves in the batch.
    const int32_t added = batch.recordCount();
    switch (batch.commit(doc)) {
        case ImportBatch::CommitResult::Added:
            break;
        case ImportBatch::CommitResult::TooManyRecords:
            return Outcome::failure(ExitCode::Refused, "a catalogue holds at most " +
                                                           std::to_string(catalogue_file::kMaxRecords) +
                                                           " records; nothing written");
        case ImportBatch::CommitResult::OutOfMemory:
            return Outcome::failure(ExitCode::WriteFailed, "out of memory; nothing written");
    }
    // The document goes through saveSafely, and the result of the catalogue's own write decides
    // whether the save succeeded.
    if (!saveSafely(target, [&doc](FieldWriter& w) { return catalogue_file::write(doc, w); }))
        return Outcome::failure(ExitCode::WriteFailed, target.string() + ": could not be written");
    // Only now does a saved catalogue refer to the pictures; each earlier return leaves them
    // without keep().
    if (covers) covers->keep();
    for (const ChangedValue& changed : batch.changedValues())
        out << source.string() << ": " << rowName(changed.row, changed.title, entries) << ": "
            << changeText(changed.change) << '\n';
    out << counted(added, "record") << " imported into " << target.string() << '\n';
    out.flush();
    // The catalogue is already saved here, so this failure concerns only the report.
    return out ? Outcome::success() : Outcome::failure(ExitCode::WriteFailed, "the output could not be written");
}
