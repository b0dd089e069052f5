/*
 * Keeps installations, news, releases, records and recommendations in SQLite tables. The
 * constructor brings the schema up to date before a request can arrive; after that each public
 * method locks the one mutex for its whole run, because the connection and its change count and
 * last insert id are shared. Methods that write several rows wrap them in a transaction, so an
 * exception on the way undoes them all. Texts are bound as blobs, so they compare byte by byte,
 * which the prefix search over the folded keys depends on.
 */
#include "server/SqliteStore.h"

#include <algorithm>
#include <array>

namespace {

// Migrations[i] brings the schema from version i to i + 1. Only ever append.
constexpr std::array<const char*, SqliteStore::kSchemaVersion> kMigrations = {
    R"sql(
CREATE TABLE installation (id INTEGER PRIMARY KEY AUTOINCREMENT, version INTEGER NOT NULL,
                           first_seen INTEGER NOT NULL, last_seen INTEGER NOT NULL);
CREATE TABLE news (id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL,
                   title BLOB NOT NULL, text BLOB NOT NULL, link BLOB NOT NULL);
CREATE TABLE release (version INTEGER PRIMARY KEY, published INTEGER NOT NULL);
CREATE TABLE release_file (version INTEGER NOT NULL REFERENCES release (version) ON DELETE CASCADE,
                           position INTEGER NOT NULL, path BLOB NOT NULL, folder BLOB NOT NULL,
                           content BLOB NOT NULL, PRIMARY KEY (version, path));
CREATE TABLE record (id INTEGER PRIMARY KEY AUTOINCREMENT, installation INTEGER NOT NULL,
                     kind INTEGER NOT NULL, approved INTEGER NOT NULL, name BLOB NOT NULL,
                     name_key BLOB NOT NULL, original_key BLOB NOT NULL, artist_key BLOB NOT NULL,
                     artist_turned_key BLOB NOT NULL, items BLOB NOT NULL, created INTEGER NOT NULL, updated INTEGER NOT NULL);
CREATE INDEX record_name ON record (kind, name_key);
CREATE INDEX record_original ON record (kind, original_key);
CREATE INDEX record_artist ON record (kind, artist_key);
CREATE INDEX record_artist_turned ON record (kind, artist_turned_key);
CREATE TABLE recommendation (id INTEGER PRIMARY KEY AUTOINCREMENT, installation INTEGER NOT NULL,
                             time INTEGER NOT NULL, address BLOB NOT NULL, sender BLOB NOT NULL,
                             recipient BLOB NOT NULL, text BLOB NOT NULL, sent INTEGER NOT NULL DEFAULT 0);
CREATE INDEX recommendation_installation ON recommendation (installation, time);
CREATE INDEX recommendation_address ON recommendation (address, time);
)sql",
};

// The first text after every text that begins with the prefix; nothing when there is none
// (all bytes 0xFF).
std::optional<std::string> pastPrefix(std::string prefix) {
    // Raises the last byte that can be raised and drops what follows it: "novak" gives "noval",
    // and "ab" followed by 0xFF gives "ac". The byte is handled as unsigned because a signed char
    // would not compare equal to 0xFF. An empty prefix gives nothing, as every text begins with
    // it.
    while (!prefix.empty()) {
        auto& last = reinterpret_cast<unsigned char&>(prefix.back());
        if (last != 0xFF) {
            ++last;
            return prefix;
        }
        prefix.pop_back();
    }
    return std::nullopt;
}

// Reads by position, so each SELECT that feeds it must list id, time, title, text and link in this
// order.
NewsItem newsOf(const SqliteStatement& s) {
    return {static_cast<int32_t>(s.number(0)), static_cast<int32_t>(s.number(1)), s.bytes(2), s.bytes(3), s.bytes(4)};
}

}  // namespace

// No lock is taken for migrate(), as no other thread can hold the store yet. If it throws, db_ is
// already built and closes the file.
SqliteStore::SqliteStore(const std::filesystem::path& file) : db_(file) { migrate(); }

int SqliteStore::schemaVersion() {
    // The mutex is not recursive, so a method holding it must not call another public method of
    // the store.
    const std::lock_guard lock(mutex_);
    SqliteStatement s = db_.prepare("SELECT version FROM schema_version");
    return s.step() ? static_cast<int>(s.number(0)) : 0;
}

// Runs the missing migrations and the new version number in one transaction, so a failure leaves
// the file at its old version. BEGIN IMMEDIATE takes the write lock before the version is read: of
// two processes opening the same file, the second waits and then reads the version the first left.
// An empty file gets a row with 0, runs kMigrations[0] and ends at 1; a file already at 1 runs
// none.
void SqliteStore::migrate() {
    SqliteTransaction transaction(db_);
    db_.execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    int version = 0;
    {
        // The block ends this SELECT before the migrations run, so no read is left open on a
        // schema that is being changed.
        SqliteStatement s = db_.prepare("SELECT version FROM schema_version");
        if (s.step())
            version = static_cast<int>(s.number(0));
        else
            db_.prepare("INSERT INTO schema_version (version) VALUES (0)").run();
    }
    // Thrown before any migration; the transaction is rolled back, so the newer file stays as it
    // was.
    if (version > kSchemaVersion) throw StoreError("the database was made by a newer lumidex-server");
    for (; version < kSchemaVersion; ++version) db_.execute(kMigrations[static_cast<size_t>(version)]);
    db_.prepare("UPDATE schema_version SET version = ?").bind(1, version).run();
    transaction.commit();
}

// Tries the update first and lets the number of changed rows tell whether the claimed id exists.
// An id that no row has, such as -1, changes none and gets a new row, whose first_seen and
// last_seen are both now. AUTOINCREMENT keeps the id of a deleted row from being given out again.
int32_t SqliteStore::logIn(int32_t claimedId, int32_t version, int64_t now) {
    const std::lock_guard lock(mutex_);
    SqliteTransaction transaction(db_);
    db_.prepare("UPDATE installation SET version = ?, last_seen = ? WHERE id = ?")
        .bind(1, version)
        .bind(2, now)
        .bind(3, claimedId)
        .run();
    int64_t id = claimedId;
    // changes() tells of the latest write on the connection, so it is read before any other
    // statement writes.
    if (db_.changes() == 0) {
        db_.prepare("INSERT INTO installation (version, first_seen, last_seen) VALUES (?, ?, ?)")
            .bind(1, version)
            .bind(2, now)
            .bind(3, now)
            .run();
        id = db_.lastInsertId();
    }
    transaction.commit();
    return static_cast<int32_t>(id);
}

bool SqliteStore::installationKnown(int32_t id) {
    const std::lock_guard lock(mutex_);
    return db_.prepare("SELECT 1 FROM installation WHERE id = ?").bind(1, id).step();
}

int32_t SqliteStore::addNews(const NewsItem& item) {
    const std::lock_guard lock(mutex_);
    db_.prepare("INSERT INTO news (time, title, text, link) VALUES (?, ?, ?, ?)")
        .bind(1, item.time)
        .bind(2, item.title)
        .bind(3, item.text)
        .bind(4, item.link)
        .run();
    // The last insert id belongs to the connection, not to the statement; the lock held since the
    // insert keeps another thread's insert from replacing it.
    return static_cast<int32_t>(db_.lastInsertId());
}

std::vector<NewsItem> SqliteStore::news() {
    const std::lock_guard lock(mutex_);
    std::vector<NewsItem> items;
    SqliteStatement s = db_.prepare("SELECT id, time, title, text, link FROM news ORDER BY id");
    while (s.step()) items.push_back(newsOf(s));
    return items;
}

bool SqliteStore::removeNews(int32_t id) {
    const std::lock_guard lock(mutex_);
    db_.prepare("DELETE FROM news WHERE id = ?").bind(1, id).run();
    // False when no item had the id; that is not an error.
    return db_.changes() > 0;
}

// The id decides what comes next, and the time must not be earlier than the client's. With items
// 3, 4 and 5 of rising times, a client at item 3 gets 4, and one at item 5 gets nothing.
std::optional<NewsItem> SqliteStore::newsAfter(int32_t id, int32_t time) {
    const std::lock_guard lock(mutex_);
    SqliteStatement s = id < 0
                            ? db_.prepare("SELECT id, time, title, text, link FROM news ORDER BY id DESC LIMIT 1")
                            : db_.prepare(
                                  "SELECT id, time, title, text, link FROM news WHERE id > ? AND time >= ? ORDER BY id "
                                  "LIMIT 1");
    // The query for the newest item has no parameters, and binding one to it would throw.
    if (id >= 0) s.bind(1, id).bind(2, time);
    if (!s.step()) return std::nullopt;
    return newsOf(s);
}

void SqliteStore::publishRelease(const Release& release, int64_t now) {
    const std::lock_guard lock(mutex_);
    SqliteTransaction transaction(db_);
    // The release's file rows go with it by the foreign key's cascade, so files the new edition no
    // longer has do not linger. If a later insert fails, the rollback brings the old release back
    // whole.
    db_.prepare("DELETE FROM release WHERE version = ?").bind(1, release.version).run();
    // This row comes before the files because each of them refers to it by its version.
    db_.prepare("INSERT INTO release (version, published) VALUES (?, ?)").bind(1, release.version).bind(2, now).run();
    SqliteStatement insert =
        db_.prepare("INSERT INTO release_file (version, position, path, folder, content) VALUES (?, ?, ?, ?, ?)");
    // The index is stored as the position, which is how newestRelease() gives the files back in
    // the publisher's order. A path listed twice breaks the primary key and undoes the whole
    // publication.
    for (size_t i = 0; i < release.files.size(); ++i) {
        const ReleaseFile& file = release.files[i];
        insert.bind(1, release.version)
            .bind(2, static_cast<int64_t>(i))
            .bind(3, file.path)
            .bind(4, file.folder)
            .bind(5, file.content)
            .run();
        // A statement that has been stepped refuses new values until it is reset.
        insert.reset();
    }
    transaction.commit();
}

// Newest means the highest version number, not the latest publishing time: publishing version 7
// after version 8 still leaves 8 on offer.
std::optional<ReleaseOffer> SqliteStore::newestRelease() {
    const std::lock_guard lock(mutex_);
    SqliteStatement newest = db_.prepare("SELECT version FROM release ORDER BY version DESC LIMIT 1");
    if (!newest.step()) return std::nullopt;
    ReleaseOffer offer;
    offer.version = static_cast<int32_t>(newest.number(0));
    SqliteStatement files = db_.prepare("SELECT path, folder FROM release_file WHERE version = ? ORDER BY position");
    files.bind(1, offer.version);
    // Each row adds to both lists, so paths[i] and folders[i] describe the same file.
    while (files.step()) {
        offer.paths.push_back(files.bytes(0));
        offer.folders.push_back(files.bytes(1));
    }
    return offer;
}

// Gives nothing when the version or the path is unknown; the path must match byte for byte. An
// offset at the end of a known file gives a chunk with no bytes but the full total.
std::optional<FileChunk> SqliteStore::releaseChunk(int32_t version, std::string_view path, int64_t offset,
                                                   int64_t length) {
    const std::lock_guard lock(mutex_);
    // The rowid is what readBlob() opens the value by; the table has one beside its two-column
    // primary key. length() of a blob counts bytes, so the total is the whole file's size,
    // whatever the chunk.
    SqliteStatement s = db_.prepare("SELECT rowid, length(content) FROM release_file WHERE version = ? AND path = ?");
    s.bind(1, version).bind(2, path);
    if (!s.step()) return std::nullopt;
    // Only the chunk is read: a program file of many megabytes is asked for in 64 KiB pieces.
    return FileChunk{s.number(1), db_.readBlob("release_file", "content", s.number(0), offset, length)};
}

namespace {

// The columns of a record after its id and installation, in the order the statements give them.
void bindRecord(SqliteStatement& s, int first, const StoredRecord& r) {
    // Fills eight parameters in a row, from first to first + 7. The UPDATE gives them 1 to 8 and
    // the INSERT 4 to 11, so a new column shifts the numbers bound by hand after or before them.
    s.bind(first, r.kind)
        .bind(first + 1, r.approved)
        .bind(first + 2, r.name)
        .bind(first + 3, r.nameKey)
        .bind(first + 4, r.originalKey)
        .bind(first + 5, r.artistKey)
        .bind(first + 6, r.artistTurnedKey)
        .bind(first + 7, r.items);
}

// The INSERT, the SELECT in findRecords() and bindRecord() share this order; the UPDATE spells the
// same columns out and must be changed along with it.
constexpr std::string_view kRecordColumns =
    "kind, approved, name, name_key, original_key, artist_key, artist_turned_key, items";

}  // namespace

// Stores the records under one transaction: either all are kept or, on an exception, none. The ids
// line up with the input. If an installation sends ids 5 (its own), 7 (another's) and -1, the
// result is 5 and two new ids. No records give an empty list.
std::vector<int32_t> SqliteStore::storeRecords(std::span<const StoredRecord> records, int64_t now) {
    const std::lock_guard lock(mutex_);
    SqliteTransaction transaction(db_);
    SqliteStatement update = db_.prepare(
        "UPDATE record SET kind = ?, approved = ?, name = ?, name_key = ?, original_key = ?, artist_key = ?, "
        "artist_turned_key = ?, items = ?, updated = ? WHERE id = ? AND installation = ?");
    SqliteStatement insert = db_.prepare("INSERT INTO record (installation, created, updated, " +
                                         std::string(kRecordColumns) + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    std::vector<int32_t> ids;
    ids.reserve(records.size());
    for (const StoredRecord& r : records) {
        if (r.id > 0) {
            bindRecord(update, 1, r);
            // The installation is part of the condition, so a record is replaced by the
            // installation that stored it; the created time is left as it was.
            update.bind(9, now).bind(10, r.id).bind(11, r.installation).run();
            update.reset();
            // No row changed means that the id is unknown or belongs to another installation. The
            // record then falls through to the insert and gets a new id.
            if (db_.changes() > 0) {
                ids.push_back(r.id);
                continue;
            }
        }
        insert.bind(1, r.installation).bind(2, now).bind(3, now);
        bindRecord(insert, 4, r);
        insert.run();
        insert.reset();
        ids.push_back(static_cast<int32_t>(db_.lastInsertId()));
    }
    transaction.commit();
    return ids;
}

// Looks under each key given and joins the results, so a record matching any one of them is found.
// A key is searched as a range from itself up to pastPrefix(): "novak" takes keys from "novak" to
// just below "noval", which the index on kind and that column can serve. The artist key is
// searched in two columns, so "capek" meets both "capek karel" and "karel capek".
std::vector<StoredRecord> SqliteStore::findRecords(const RecordQuery& query) {
    struct ByKey {
        const char* column;
        const std::string* key;
    };
    const std::array<ByKey, 4> keys = {{{"name_key", &query.nameKey},
                                        {"original_key", &query.originalKey},
                                        {"artist_key", &query.artistKey},
                                        {"artist_turned_key", &query.artistKey}}};
    const std::lock_guard lock(mutex_);
    std::vector<StoredRecord> found;
    for (const ByKey& by : keys) {
        // An empty key would otherwise match every record of the kind, since every text begins
        // with it.
        if (by.key->empty()) continue;
        // A key of bytes 0xFF only has no text after it: everything from it on begins with it.
        const std::string past = pastPrefix(*by.key).value_or(std::string(256, '\xFF'));
        const std::string column(by.column);
        // A column name cannot be a bound parameter, so it is joined into the SQL; it comes from
        // the fixed list above, while the key itself is bound.
        SqliteStatement s =
            db_.prepare("SELECT id, installation, " + std::string(kRecordColumns) + " FROM record WHERE kind = ? AND " +
                        column + " >= ? AND " + column + " < ? ORDER BY " + column + " LIMIT ?");
        // The limit holds for each search apart: with 100 and all keys given, up to 400 records
        // can come back.
        s.bind(1, query.kind).bind(2, *by.key).bind(3, past).bind(4, query.limit);
        while (s.step()) {
            const auto id = static_cast<int32_t>(s.number(0));
            // A record met under an earlier key is not repeated, though it has used up a place in
            // this search's limit. The order is therefore by key searched first, then by that
            // key's text.
            if (std::any_of(found.begin(), found.end(), [id](const StoredRecord& f) { return f.id == id; })) continue;
            // The values follow the member order of StoredRecord, which the SELECT's columns match
            // one for one.
            found.push_back({id, static_cast<int32_t>(s.number(1)), static_cast<int32_t>(s.number(2)), s.number(3) != 0,
                             s.bytes(4), s.bytes(5), s.bytes(6), s.bytes(7), s.bytes(8), s.bytes(9)});
        }
    }
    return found;
}

int64_t SqliteStore::recordCount() {
    const std::lock_guard lock(mutex_);
    SqliteStatement s = db_.prepare("SELECT COUNT(*) FROM record");
    return s.step() ? s.number(0) : 0;
}

// The sent column is not given, so it takes its default of 0 and the row counts as unsent until
// markSent(); r.sent is not looked at.
int64_t SqliteStore::queueRecommendation(const QueuedRecommendation& r) {
    const std::lock_guard lock(mutex_);
    db_.prepare(
           "INSERT INTO recommendation (installation, time, address, sender, recipient, text) "
           "VALUES (?, ?, ?, ?, ?, ?)")
        .bind(1, r.installation)
        .bind(2, r.time)
        .bind(3, r.address)
        .bind(4, r.sender)
        .bind(5, r.recipient)
        .bind(6, r.text)
        .run();
    return db_.lastInsertId();
}

// Counts by installation and by address apart, so one recommendation can count in both. The rows
// stay in the table after sending, so sent ones are counted too.
ServerStore::Recent SqliteStore::recommendationsSince(int32_t installation, std::string_view address, int64_t since) {
    const std::lock_guard lock(mutex_);
    SqliteStatement byInstallation =
        db_.prepare("SELECT COUNT(*) FROM recommendation WHERE installation = ? AND time >= ?");
    // COUNT(*) gives one row even when nothing matches, so the result of step() needs no check.
    // The statement stays on that row until number() reads it below.
    byInstallation.bind(1, installation).bind(2, since).step();
    SqliteStatement byAddress = db_.prepare("SELECT COUNT(*) FROM recommendation WHERE address = ? AND time >= ?");
    byAddress.bind(1, address).bind(2, since).step();
    return {static_cast<int32_t>(byInstallation.number(0)), static_cast<int32_t>(byAddress.number(0))};
}

std::vector<QueuedRecommendation> SqliteStore::outbox(bool unsentOnly) {
    const std::lock_guard lock(mutex_);
    // Both queries list the same columns in the same order, as the loop below reads them by
    // position. Ids rise with each insert, so the oldest in the queue come first.
    SqliteStatement s = db_.prepare(
        unsentOnly ? "SELECT id, installation, time, address, sender, recipient, text, sent FROM recommendation "
                     "WHERE sent = 0 ORDER BY id"
                   : "SELECT id, installation, time, address, sender, recipient, text, sent FROM recommendation "
                     "ORDER BY id");
    std::vector<QueuedRecommendation> out;
    while (s.step())
        out.push_back({s.number(0), static_cast<int32_t>(s.number(1)), s.number(2), s.bytes(3), s.bytes(4), s.bytes(5),
                       s.bytes(6), s.number(7) != 0});
    return out;
}

void SqliteStore::markSent(int64_t id) {
    const std::lock_guard lock(mutex_);
    // An id that does not exist changes no row and raises no error.
    db_.prepare("UPDATE recommendation SET sent = 1 WHERE id = ?").bind(1, id).run();
}
