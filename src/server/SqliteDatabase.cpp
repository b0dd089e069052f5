/*
 * Wraps the SQLite C calls so that a failure becomes a StoreError and handles are released by
 * destructors. A statement is prepared, bound, stepped and read column by column, and must be
 * reset before it is bound again. The database object owns the connection that its statements use.
 */
#include "server/SqliteDatabase.h"

#include <algorithm>

namespace {

// The message is the connection's latest error, so this has to be called before another SQLite
// call replaces it.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
    throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        fail(db, "prepare");
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) fail(db_, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view bytes) {
    // An empty blob must still be a blob, not NULL: its pointer may not be null.
    static const char kNothing = 0;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text need not outlive this
    // call.
    if (sqlite3_bind_blob64(statement_, index, bytes.empty() ? &kNothing : bytes.data(), bytes.size(),
                            SQLITE_TRANSIENT) != SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    // Neither a row nor the end: a broken constraint, for example, or a lock still held when the
    // busy timeout ran out.
    if (result != SQLITE_DONE) fail(db_, "step");
    return false;
}

std::string SqliteStatement::bytes(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    // SQLite gives a null pointer for an empty blob as well as for NULL; both are read as an empty
    // string.
    return data ? std::string(data, static_cast<size_t>(size)) : std::string();
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the message and must be closed.
        // The text is copied first because closing frees it.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close_v2(db_);
        throw StoreError(file.string() + ": " + message);
    }
    try {
        sqlite3_busy_timeout(db_, 5000);
        execute("PRAGMA journal_mode=WAL");
        execute("PRAGMA synchronous=NORMAL");
        // SQLite leaves foreign keys off unless each connection asks for them. Replacing a release
        // relies on this: its file rows go by ON DELETE CASCADE.
        execute("PRAGMA foreign_keys=ON");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // closed here.
        sqlite3_close_v2(db_);
        throw;
    }
}

std::string SqliteDatabase::readBlob(const char* table, const char* column, int64_t rowid, int64_t offset,
                                     int64_t length) {
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db_, "main", table, column, rowid, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        fail(db_, "blob");
    }
    const int64_t size = sqlite3_blob_bytes(blob);
    // The range is cut to the blob: of 150000 bytes, offset 131072 and length 65536 give the last
    // 18928. An offset at or past the end gives an empty string.
    const int64_t from = std::min(offset, size);
    std::string bytes(static_cast<size_t>(std::min(length, size - from)), '\0');
    const int result = sqlite3_blob_read(blob, bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(from));
    sqlite3_blob_close(blob);
    if (result != SQLITE_OK) fail(db_, "blob");
    return bytes;
}

void SqliteDatabase::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "error";
        sqlite3_free(message);
        throw StoreError(text);
    }
}
