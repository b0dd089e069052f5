/*
 * Turns a CSV or Tellico file into stored records by way of a temporary catalogue document. A
 * reader fills an ImportBatch, the batch is committed to the document, and each record is then
 * written as an upload request and parsed back. A file that cannot be read or a failed commit
 * returns a problem before the store is touched, while a refused row or record only adds a note.
 * What remains goes to the store in one call.
 */
#include "server/RecordImport.h"

#include "document/CatalogueDocument.h"
#include "importer/ByteSource.h"
#include "importer/CsvImport.h"
#include "importer/ImportBatch.h"
#include "importer/TellicoImport.h"
#include "online/RecordUpload.h"
#include "server/UploadedRecord.h"

namespace fs = std::filesystem;

namespace {

// Returns an empty string on success, otherwise the problem with the file's name in front;
// importRecords goes by that emptiness alone.
std::string readCsvFile(const fs::path& file, int32_t kind, ImportBatch& batch) {
    const auto source = FileSource::open(file);
    if (!source) return file.string() + ": cannot be read";
    CsvTable table;
    std::string problem;
    if (readCsv(*source, table, problem, kCsvPreview) != CsvStatus::Ok) return file.string() + ": " + problem;
    // The mapping is guessed from the table read above, and importCsv then gets the source again
    // together with it.
    CsvMapping mapping = guessCsvMapping(table);
    // A kind of 0 means the caller gave none. Any other replaces the guessed one, and it also lets
    // a file without a kind column pass the next check.
    if (kind != 0) mapping.kind = kind;
    if (!mapping.mapsKind() && mapping.kind == 0)
        return file.string() + ": the rows do not name their kind; give --kind audio|video|kniha";
    const CsvImportResult result = importCsv(*source, table, mapping, batch, {});
    return result.status == CsvStatus::Ok ? std::string() : file.string() + ": " + result.problem;
}

std::string readTellicoFile(const fs::path& file, ImportBatch& batch) {
    TellicoArchive archive;
    if (archive.openFile(file) != TellicoArchive::OpenResult::Ok)
        return file.string() + ": not a readable Tellico collection";
    const TellicoImportResult result = importTellico(archive, batch, {});
    return result.status == TellicoImportResult::Status::Done ? std::string() : file.string() + ": " + result.problem;
}

}  // namespace

RecordImportResult importRecords(ServerStore& store, RecordSource source, const fs::path& file, int32_t kind,
                                 const Clock& clock, const CharacterOrder& order) {
    RecordImportResult result;
    CatalogueDocument doc(clock, order);
    doc.makeNew();
    ImportBatch batch(doc);
    result.problem = source == RecordSource::Csv ? readCsvFile(file, kind, batch) : readTellicoFile(file, batch);
    if (!result.problem.empty()) return result;
    for (const RefusedRow& refused : batch.refused())
        result.notes.push_back(file.string() + ": " + std::to_string(refused.row) + ": " + refused.reason);
    if (batch.commit(doc) != ImportBatch::CommitResult::Added) {
        result.problem = file.string() + ": too many records";
        return result;
    }
    // Each record travels the way a program's upload does, so the server reads it once.
    std::vector<StoredRecord> records;
    TNMediaList& list = doc.list;
    for (int32_t i = 0; i < list.count(); ++i) {
        const std::string request = serverRequest::upload(list.record(i), list.kategorie.list, list.keywords.list, 0);
        const auto query = QueryText::parse("/" + request);
        const UploadReading reading = query ? readUpload(*query) : UploadReading{{}, "unreadable"};
        // A record that does not survive the round trip is left out with a note, counted from 1,
        // and the rest go on.
        if (!reading.record) {
            result.notes.push_back(file.string() + ": record " + std::to_string(i + 1) + ": " + reading.problem);
            continue;
        }
        // Whatever id the source's record had, here it is new.
        StoredRecord record = toStored(*reading.record, 0, true);
        record.id = 0;
        records.push_back(std::move(record));
    }
    store.storeRecords(records, clock.now().unixSeconds);
    // Counts only the records handed to the store, so those left out appear in the notes alone.
    result.imported = static_cast<int64_t>(records.size());
    return result;
}
