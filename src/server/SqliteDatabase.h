#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/ServerStore.h"

// One prepared statement. Values are only ever bound, never put into the SQL text.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1. Texts are Windows-1250 bytes and go as blobs.
    SqliteStatement& bind(int index, int64_t value);
    SqliteStatement& bind(int index, std::string_view bytes);

    // True while a row is there to be read.
    bool step();
    // Runs a statement that gives no rows.
    void run() { step(); }
    // Ready to run again with new values.
    void reset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

    int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string bytes(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// One database file opened for reading and writing, in WAL mode.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase() { sqlite3_close_v2(db_); }
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    SqliteStatement prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
    // Fixed SQL without parameters: the schema and the pragmas.
    void execute(const char* sql);
    int64_t lastInsertId() const { return sqlite3_last_insert_rowid(db_); }
    // Bytes of a blob read in place, without loading the whole value.
    std::string readBlob(const char* table, const char* column, int64_t rowid, int64_t offset, int64_t length);
    int changes() const { return sqlite3_changes(db_); }

private:
    sqlite3* db_ = nullptr;
};

// Commits when committed, rolls back when left otherwise (an error thrown on the way).
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db) : db_(db) { db_.execute("BEGIN IMMEDIATE"); }
    ~SqliteTransaction() {
        if (!done_) db_.execute("ROLLBACK");
    }
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    void commit() {
        db_.execute("COMMIT");
        done_ = true;
    }

private:
    SqliteDatabase& db_;
    bool done_ = false;
};
