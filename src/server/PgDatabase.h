#pragma once

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/ServerStore.h"

// One value of a statement: a number or bytes. Values travel apart from the SQL text, in
// PostgreSQL's binary form, so no value can change what a statement does.
class PgValue {
public:
    PgValue(int64_t number);                                                 // NOLINT: numbers and bytes convert freely
    PgValue(int32_t number) : PgValue(int64_t{number}) {}                    // NOLINT
    PgValue(std::string_view bytes) : bytes_(bytes), oid_(kBytea) {}         // NOLINT
    PgValue(const std::string& bytes) : PgValue(std::string_view(bytes)) {}  // NOLINT
    PgValue(const char*) = delete;                                           // SQL and values are never mixed up

    const char* data() const { return bytes_.data(); }
    int size() const { return static_cast<int>(bytes_.size()); }
    unsigned oid() const { return oid_; }

private:
    static constexpr unsigned kInt8 = 20;
    static constexpr unsigned kBytea = 17;
    std::string bytes_;
    unsigned oid_;
};

// The rows a statement gave, read in binary form.
class PgResult {
public:
    explicit PgResult(PGresult* result) : result_(result, PQclear) {}
    int rows() const { return PQntuples(result_.get()); }
    PGresult* raw() const { return result_.get(); }
    int64_t affected() const;
    // A bigint, integer or boolean column.
    int64_t number(int row, int column) const;
    std::string bytes(int row, int column) const;

private:
    std::unique_ptr<PGresult, void (*)(PGresult*)> result_;
};

// One connection to a PostgreSQL database, used by one caller at a time.
class PgConnection {
public:
    // Throws StoreError when the server cannot be reached or refuses.
    explicit PgConnection(const std::string& address);
    ~PgConnection() { PQfinish(connection_); }
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    PgResult run(std::string_view sql, const std::vector<PgValue>& values = {});
    // Fixed SQL of several statements without values: the schema.
    void execute(const char* sql);
    // A broken connection (the server restarted) is made again before the next statement.
    bool broken() const { return PQstatus(connection_) != CONNECTION_OK; }

private:
    PGconn* connection_;
};

// Commits when committed, rolls back when left otherwise (an error thrown on the way).
class PgTransaction {
public:
    explicit PgTransaction(PgConnection& db) : db_(db) { db_.execute("BEGIN"); }
    ~PgTransaction();
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;
    void commit() {
        db_.execute("COMMIT");
        done_ = true;
    }

private:
    PgConnection& db_;
    bool done_ = false;
};
