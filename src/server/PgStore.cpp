/*
 * Keeps installations, news, releases, records and queued recommendations in PostgreSQL tables.
 * The constructor fills a pool of connections and then migrates the schema. Methods borrow a
 * connection through Lent, which blocks while none is idle and gives it back on return or
 * exception. Writes that must succeed together run in a PgTransaction declared after the Lent, so
 * that a rollback happens before the connection goes back. A method must not call another
 * borrowing method while it holds a Lent: with a pool of one it would wait for itself.
 */
#include "server/PgStore.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

// Migrations[i] brings the schema from version i to i + 1. Only ever append.
constexpr std::array<const char*, PgStore::kSchemaVersion> kMigrations = {
    R"sql(
CREATE TABLE installation (id BIGSERIAL PRIMARY KEY, version BIGINT NOT NULL,
                           first_seen BIGINT NOT NULL, last_seen BIGINT NOT NULL);
CREATE TABLE news (id BIGSERIAL PRIMARY KEY, time BIGINT NOT NULL,
                   title BYTEA NOT NULL, text BYTEA NOT NULL, link BYTEA NOT NULL);
CREATE TABLE release (version BIGINT PRIMARY KEY, published BIGINT NOT NULL);
CREATE TABLE release_file (version BIGINT NOT NULL REFERENCES release (version) ON DELETE CASCADE,
                           position BIGINT NOT NULL, path BYTEA NOT NULL, folder BYTEA NOT NULL,
                           content BYTEA NOT NULL, PRIMARY KEY (version, path));
CREATE TABLE record (id BIGSERIAL PRIMARY KEY, installation BIGINT NOT NULL,
                     kind BIGINT NOT NULL, approved BIGINT NOT NULL, name BYTEA NOT NULL,
                     name_key BYTEA NOT NULL, original_key BYTEA NOT NULL, artist_key BYTEA NOT NULL,
                     artist_turned_key BYTEA NOT NULL, items BYTEA NOT NULL, created BIGINT NOT NULL,
                     updated BIGINT NOT NULL);
-- The look-ups ask for keys that begin with the typed text: a range of a B-tree, byte by byte.
CREATE INDEX record_name ON record (kind, name_key);
CREATE INDEX record_original ON record (kind, original_key);
CREATE INDEX record_artist ON record (kind, artist_key);
CREATE INDEX record_artist_turned ON record (kind, artist_turned_key);
CREATE TABLE recommendation (id BIGSERIAL PRIMARY KEY, installation BIGINT NOT NULL,
                             time BIGINT NOT NULL, address BYTEA NOT NULL, sender BYTEA NOT NULL,
                             recipient BYTEA NOT NULL, text BYTEA NOT NULL, sent BIGINT NOT NULL DEFAULT 0);
CREATE INDEX recommendation_installation ON recommendation (installation, time);
CREATE INDEX recommendation_address ON recommendation (address, time);
)sql",
};

// Any number: the lock only keeps two processes from bringing the schema up at once.
constexpr int64_t kMigrationLock = 0x4C756D6964;

// The first text after every text that begins with the prefix; nothing when there is none.
std::optional<std::string> pastPrefix(std::string prefix) {
    // Raises the last byte that can be raised and drops what follows it: "ab" gives "ac", and "a"
    // followed by 0xFF gives "b". A prefix that is empty or made only of 0xFF bytes has no such
    // bound.
    while (!prefix.empty()) {
        // Read as unsigned, because a signed char holding 0xFF would compare as -1 and never equal
        // 0xFF.
        auto& last = reinterpret_cast<unsigned char&>(prefix.back());
        if (last != 0xFF) {
            ++last;
            return prefix;
        }
        prefix.pop_back();
    }
    return std::nullopt;
}

// newsOf reads these columns by position, so the two change together. The trailing space lets
// callers append their clause directly.
constexpr std::string_view kNewsColumns = "SELECT id, time, title, text, link FROM news ";

NewsItem newsOf(const PgResult& r, int row) {
    return {static_cast<int32_t>(r.number(row, 0)), static_cast<int32_t>(r.number(row, 1)), r.bytes(row, 2),
            r.bytes(row, 3), r.bytes(row, 4)};
}

// addRecordValues supplies values in this same order, and findRecords reads the columns by
// position, shifted by two for id and installation. The UPDATE in storeRecords spells the list out
// again and must follow any change.
constexpr std::string_view kRecordColumns =
    "kind, approved, name, name_key, original_key, artist_key, artist_turned_key, items";

void addRecordValues(std::vector<PgValue>& values, const StoredRecord& r) {
    // Appends after what the caller already put in, so the same eight values are $1 to $8 in the
    // UPDATE and $3 to $10 in the INSERT of storeRecords.
    values.insert(values.end(),
                  {PgValue(r.kind), PgValue(int64_t{r.approved}), PgValue(r.name), PgValue(r.nameKey),
                   PgValue(r.originalKey), PgValue(r.artistKey), PgValue(r.artistTurnedKey), PgValue(r.items)});
}

}  // namespace

// Matches only the URI forms, in lower case. The "host=... dbname=..." strings that libpq also
// understands give false.
bool isPostgresAddress(std::string_view address) {
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

PgStore::Lent::Lent(PgStore& store) : store_(store) {
    std::unique_lock lock(store_.mutex_);
    // The wait releases the mutex while it sleeps and checks the pool again on waking, so a
    // spurious wake-up cannot take from an empty pool. The mutex is held only for the hand-over,
    // and statements of different callers run in parallel.
    store_.returned_.wait(lock, [this] { return !store_.idle_.empty(); });
    connection_ = std::move(store_.idle_.back());
    store_.idle_.pop_back();
}

PgStore::Lent::~Lent() {
    {
        // The inner block unlocks before the notification, so the woken caller need not wait for
        // the mutex. One returned connection can serve one waiter, hence notify_one.
        const std::lock_guard lock(store_.mutex_);
        store_.idle_.push_back(std::move(connection_));
    }
    store_.returned_.notify_one();
}

PgStore::PgStore(const std::string& address, int connections) {
    // At least one connection is opened, even for zero or a negative count, because migrate
    // borrows from the pool and would wait forever on an empty one. A connection that fails to
    // open ends the construction with its StoreError.
    for (int i = 0; i < std::max(connections, 1); ++i) idle_.push_back(std::make_unique<PgConnection>(address));
    migrate();
}

void PgStore::migrate() {
    const Lent db(*this);
    PgTransaction transaction(*db);
    // Taken before the version is read: a second process waits here and then sees the version the
    // first one committed. The lock belongs to the transaction, so a commit or a rollback releases
    // it.
    db->run("SELECT pg_advisory_xact_lock($1)", {kMigrationLock});
    db->execute("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
    const PgResult found = db->run("SELECT version FROM schema_version");
    int version = found.rows() > 0 ? static_cast<int>(found.number(0, 0)) : 0;
    // A new database gets its single row here, since the UPDATE below changes an existing row and
    // would otherwise record nothing.
    if (found.rows() == 0) db->run("INSERT INTO schema_version (version) VALUES (0)");
    if (version > kSchemaVersion) throw StoreError("the database was made by a newer lumidex-server");
    // Version 0 runs kMigrations[0] and ends at version 1; a current database runs nothing.
    // PostgreSQL can roll back table changes too, so a step that fails undoes the whole upgrade
    // and the stored version stays as it was.
    for (; version < kSchemaVersion; ++version) db->execute(kMigrations[static_cast<size_t>(version)]);
    db->run("UPDATE schema_version SET version = $1", {int64_t{version}});
    transaction.commit();
}

int PgStore::schemaVersion() {
    const Lent db(*this);
    const PgResult r = db->run("SELECT version FROM schema_version");
    return r.rows() > 0 ? static_cast<int>(r.number(0, 0)) : 0;
}

int32_t PgStore::logIn(int32_t claimedId, int32_t version, int64_t now) {
    const Lent db(*this);
    // RETURNING yields a row only when the claimed id exists. Otherwise the installation is added
    // under a new id, so callers must go on with the returned id and not the one they claimed.
    const PgResult updated = db->run("UPDATE installation SET version = $1, last_seen = $2 WHERE id = $3 RETURNING id",
                                     {version, now, claimedId});
    if (updated.rows() > 0) return claimedId;
    const PgResult added = db->run(
        "INSERT INTO installation (version, first_seen, last_seen) VALUES ($1, $2, $2) RETURNING id", {version, now});
    return static_cast<int32_t>(added.number(0, 0));
}

bool PgStore::installationKnown(int32_t id) {
    const Lent db(*this);
    return db->run("SELECT 1 FROM installation WHERE id = $1", {id}).rows() > 0;
}

int32_t PgStore::addNews(const NewsItem& item) {
    const Lent db(*this);
    const PgResult r = db->run("INSERT INTO news (time, title, text, link) VALUES ($1, $2, $3, $4) RETURNING id",
                               {item.time, item.title, item.text, item.link});
    return static_cast<int32_t>(r.number(0, 0));
}

std::vector<NewsItem> PgStore::news() {
    const Lent db(*this);
    const PgResult r = db->run(std::string(kNewsColumns) + "ORDER BY id");
    std::vector<NewsItem> items;
    for (int i = 0; i < r.rows(); ++i) items.push_back(newsOf(r, i));
    return items;
}

bool PgStore::removeNews(int32_t id) {
    const Lent db(*this);
    // The count of deleted rows tells whether the id existed.
    return db->run("DELETE FROM news WHERE id = $1", {id}).affected() > 0;
}

std::optional<NewsItem> PgStore::newsAfter(int32_t id, int32_t time) {
    const Lent db(*this);
    // A negative id asks for the newest item and ignores time. Otherwise the oldest item above id
    // that is not older than time is given: with items 3, 5 and 7, all recent enough, id 3 gives
    // 5, id 7 gives nothing and id -1 gives 7.
    const PgResult r =
        id < 0 ? db->run(std::string(kNewsColumns) + "ORDER BY id DESC LIMIT 1")
               : db->run(std::string(kNewsColumns) + "WHERE id > $1 AND time >= $2 ORDER BY id LIMIT 1", {id, time});
    if (r.rows() == 0) return std::nullopt;
    return newsOf(r, 0);
}

void PgStore::publishRelease(const Release& release, int64_t now) {
    const Lent db(*this);
    PgTransaction transaction(*db);
    // The foreign key cascades, so this also removes the files of an earlier publication of the
    // same version. For a new version it deletes nothing.
    db->run("DELETE FROM release WHERE version = $1", {release.version});
    db->run("INSERT INTO release (version, published) VALUES ($1, $2)", {release.version, now});
    for (size_t i = 0; i < release.files.size(); ++i) {
        const ReleaseFile& file = release.files[i];
        // The index is stored as position so that newestRelease can list the files in the order
        // given here. Two files with the same path break the primary key, and the exception brings
        // back the release as it was before.
        db->run("INSERT INTO release_file (version, position, path, folder, content) VALUES ($1, $2, $3, $4, $5)",
                {release.version, static_cast<int64_t>(i), file.path, file.folder, file.content});
    }
    transaction.commit();
}

std::optional<ReleaseOffer> PgStore::newestRelease() {
    const Lent db(*this);
    PgTransaction transaction(*db);  // the files of the version read, not of one published since
    // Newest means the highest version number, not the latest time of publication.
    const PgResult newest = db->run("SELECT version FROM release ORDER BY version DESC LIMIT 1");
    // Leaving here rolls the transaction back, which loses nothing because it has only read.
    if (newest.rows() == 0) return std::nullopt;
    ReleaseOffer offer;
    offer.version = static_cast<int32_t>(newest.number(0, 0));
    const PgResult files =
        db->run("SELECT path, folder FROM release_file WHERE version = $1 ORDER BY position", {offer.version});
    for (int i = 0; i < files.rows(); ++i) {
        offer.paths.push_back(files.bytes(i, 0));
        offer.folders.push_back(files.bytes(i, 1));
    }
    transaction.commit();
    return offer;
}

std::optional<FileChunk> PgStore::releaseChunk(int32_t version, std::string_view path, int64_t offset, int64_t length) {
    // Turned away before a connection is borrowed. The caller gets the same empty answer for an
    // unknown version or path.
    if (offset < 0 || length < 0 || offset > INT32_MAX || length > INT32_MAX) return std::nullopt;
    const Lent db(*this);
    // Only the chunk leaves the database: a program file of many megabytes is asked for in pieces.
    const PgResult r = db->run(
        "SELECT length(content)::BIGINT, substring(content FROM ($3 + 1)::INT FOR $4::INT) FROM release_file "
        "WHERE version = $1 AND path = $2",
        {version, path, offset, length});
    if (r.rows() == 0) return std::nullopt;
    return FileChunk{r.number(0, 0), r.bytes(0, 1)};
}

std::vector<int32_t> PgStore::storeRecords(std::span<const StoredRecord> records, int64_t now) {
    const Lent db(*this);
    PgTransaction transaction(*db);
    std::vector<int32_t> ids;
    ids.reserve(records.size());
    for (const StoredRecord& r : records) {
        // A positive id asks to change an existing record. The update also requires the
        // installation to match, so a record of another installation is left alone.
        if (r.id > 0) {
            std::vector<PgValue> values;
            addRecordValues(values, r);
            values.insert(values.end(), {PgValue(now), PgValue(r.id), PgValue(r.installation)});
            const PgResult updated = db->run(
                "UPDATE record SET kind = $1, approved = $2, name = $3, name_key = $4, original_key = $5, "
                "artist_key = $6, artist_turned_key = $7, items = $8, updated = $9 WHERE id = $10 AND "
                "installation = $11",
                values);
            // With no row matched, by id or by installation, control falls through to the INSERT
            // and the record gets a new id. Either way one id is added, so the result lines up
            // with the input by index.
            if (updated.affected() > 0) {
                ids.push_back(r.id);
                continue;
            }
        }
        // The INSERT uses $2 twice, so a new record starts with created equal to updated.
        std::vector<PgValue> values = {r.installation, now};
        addRecordValues(values, r);
        const PgResult added =
            db->run("INSERT INTO record (installation, created, updated, " + std::string(kRecordColumns) +
                        ") VALUES ($1, $2, $2, $3, $4, $5, $6, $7, $8, $9, $10) RETURNING id",
                    values);
        ids.push_back(static_cast<int32_t>(added.number(0, 0)));
    }
    transaction.commit();
    return ids;
}

std::vector<StoredRecord> PgStore::findRecords(const RecordQuery& query) {
    struct ByKey {
        const char* column;
        const std::string* key;
    };
    // The artist key is looked up in two columns, so it can match either stored form.
    const std::array<ByKey, 4> keys = {{{"name_key", &query.nameKey},
                                        {"original_key", &query.originalKey},
                                        {"artist_key", &query.artistKey},
                                        {"artist_turned_key", &query.artistKey}}};
    const Lent db(*this);
    std::vector<StoredRecord> found;
    for (const ByKey& by : keys) {
        // An empty key would be a prefix of everything and match the whole kind.
        if (by.key->empty()) continue;
        // The range runs from the key up to, but not including, this bound: "no" searches from
        // "no" to below "np". A key without a bound falls back to a long run of 0xFF bytes.
        const std::string past = pastPrefix(*by.key).value_or(std::string(256, '\xFF'));
        const std::string column(by.column);
        // Only the column name is spliced into the text, since a parameter cannot name a column,
        // and it comes from the fixed table above. The limit holds for each column, so a limit of
        // 10 can give up to 40 records in all.
        const PgResult r =
            db->run("SELECT id, installation, " + std::string(kRecordColumns) + " FROM record WHERE kind = $1 AND " +
                        column + " >= $2 AND " + column + " < $3 ORDER BY " + column + " LIMIT $4",
                    {query.kind, *by.key, past, query.limit});
        for (int i = 0; i < r.rows(); ++i) {
            const auto id = static_cast<int32_t>(r.number(i, 0));
            // A record that matches several keys is kept once, at the place of its first match.
            if (std::any_of(found.begin(), found.end(), [id](const StoredRecord& f) { return f.id == id; })) continue;
            found.push_back({id, static_cast<int32_t>(r.number(i, 1)), static_cast<int32_t>(r.number(i, 2)),
                             r.number(i, 3) != 0, r.bytes(i, 4), r.bytes(i, 5), r.bytes(i, 6), r.bytes(i, 7),
                             r.bytes(i, 8), r.bytes(i, 9)});
        }
    }
    return found;
}

int64_t PgStore::recordCount() {
    const Lent db(*this);
    return db->run("SELECT COUNT(*) FROM record").number(0, 0);
}

int64_t PgStore::queueRecommendation(const QueuedRecommendation& r) {
    const Lent db(*this);
    return db
        ->run(
            "INSERT INTO recommendation (installation, time, address, sender, recipient, text) "
            "VALUES ($1, $2, $3, $4, $5, $6) RETURNING id",
            {r.installation, r.time, r.address, r.sender, r.recipient, r.text})
        .number(0, 0);
}

ServerStore::Recent PgStore::recommendationsSince(int32_t installation, std::string_view address, int64_t since) {
    const Lent db(*this);
    // Two independent counts in one row: a recommendation that matches both installation and
    // address is counted in each. The bound is inclusive, so one made exactly at since counts.
    const PgResult r = db->run(
        "SELECT (SELECT COUNT(*) FROM recommendation WHERE installation = $1 AND time >= $3), "
        "(SELECT COUNT(*) FROM recommendation WHERE address = $2 AND time >= $3)",
        {installation, address, since});
    return {static_cast<int32_t>(r.number(0, 0)), static_cast<int32_t>(r.number(0, 1))};
}

std::vector<QueuedRecommendation> PgStore::outbox(bool unsentOnly) {
    const Lent db(*this);
    // Ordering by id lists the recommendations in the order their ids were given out.
    const PgResult r = db->run(
        std::string("SELECT id, installation, time, address, sender, recipient, text, sent FROM recommendation ") +
        (unsentOnly ? "WHERE sent = 0 " : "") + "ORDER BY id");
    std::vector<QueuedRecommendation> out;
    for (int i = 0; i < r.rows(); ++i)
        out.push_back({r.number(i, 0), static_cast<int32_t>(r.number(i, 1)), r.number(i, 2), r.bytes(i, 3),
                       r.bytes(i, 4), r.bytes(i, 5), r.bytes(i, 6), r.number(i, 7) != 0});
    return out;
}

void PgStore::markSent(int64_t id) {
    const Lent db(*this);
    // Marking twice is harmless, and an unknown id changes nothing without an error.
    db->run("UPDATE recommendation SET sent = 1 WHERE id = $1", {id});
}
