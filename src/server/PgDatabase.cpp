/*
 * Sends statements to PostgreSQL through libpq and turns the replies into numbers, byte strings or
 * a thrown StoreError. PgConnection::run passes values as binary parameters and asks for binary
 * rows, so integers are big-endian both ways. A failed statement goes through fail, and
 * PgTransaction relies on that exception leaving its scope to roll the work back.
 */
#include "server/PgDatabase.h"

#include <arpa/inet.h>

#include <cstring>

namespace {

[[noreturn]] void fail(PGconn* connection, std::string_view what) {
    // libpq ends its messages with a newline, which the loop below strips.
    std::string message(PQerrorMessage(connection));
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    throw StoreError(std::string(what) + ": " + message);
}

uint64_t bigEndian64(const char* bytes) {
    uint64_t value = 0;
    // Without the unsigned cast a byte such as 0x80 could be sign-extended and overwrite the
    // higher bytes with ones.
    for (int i = 0; i < 8; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

}  // namespace

PgValue::PgValue(int64_t number) : oid_(kInt8) {
    bytes_.resize(8);
    const auto value = static_cast<uint64_t>(number);
    // The most significant byte goes first: 258 ends in the bytes 01 02 after six zeros.
    for (int i = 0; i < 8; ++i) bytes_[static_cast<size_t>(i)] = static_cast<char>(value >> (56 - 8 * i));
}

int64_t PgResult::affected() const {
    // The count arrives as text, and is empty for statements that touch no rows, such as CREATE
    // TABLE.
    const char* count = PQcmdTuples(result_.get());
    return count && *count ? std::stoll(count) : 0;
}

int64_t PgResult::number(int row, int column) const {
    const char* value = PQgetvalue(result_.get(), row, column);
    // The width sent by the server picks the decoding. An SQL NULL has length 0 and so reads as 0.
    switch (PQgetlength(result_.get(), row, column)) {
        case 1:
            return value[0] != 0;
        case 2:
            return static_cast<int16_t>((static_cast<unsigned char>(value[0]) << 8) |
                                        static_cast<unsigned char>(value[1]));
        case 4: {
            uint32_t v = 0;
            std::memcpy(&v, value, 4);
            return static_cast<int32_t>(ntohl(v));
        }
        case 8:
            return static_cast<int64_t>(bigEndian64(value));
        default:
            return 0;
    }
}

std::string PgResult::bytes(int row, int column) const {
    return std::string(PQgetvalue(result_.get(), row, column),
                       static_cast<size_t>(PQgetlength(result_.get(), row, column)));
}

PgConnection::PgConnection(const std::string& address) : connection_(PQconnectdb(address.c_str())) {
    if (!connection_) throw StoreError("PostgreSQL: out of memory");
    if (PQstatus(connection_) != CONNECTION_OK) {
        // The message is copied before PQfinish frees it. The destructor does not run when a
        // constructor throws, so the connection is released here.
        const std::string reason = PQerrorMessage(connection_);
        PQfinish(connection_);
        throw StoreError("PostgreSQL: cannot connect: " + reason);
    }
    // libpq would otherwise print server notices to stderr.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
}

PgResult PgConnection::run(std::string_view sql, const std::vector<PgValue>& values) {
    if (broken()) PQreset(connection_);
    std::vector<const char*> data;
    std::vector<int> lengths, formats;
    std::vector<Oid> types;
    // These arrays only point into the values, which must stay alive until PQexecParams returns.
    for (const PgValue& v : values) {
        data.push_back(v.data());
        lengths.push_back(v.size());
        formats.push_back(1);
        types.push_back(v.oid());
    }
    PgResult result(PQexecParams(connection_, std::string(sql).c_str(), static_cast<int>(values.size()), types.data(),
                                 data.data(), lengths.data(), formats.data(), 1));
    const ExecStatusType status = PQresultStatus(result.raw());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(connection_, "PostgreSQL");
    return result;
}

void PgConnection::execute(const char* sql) {
    if (broken()) PQreset(connection_);
    // PQexec accepts several statements separated by semicolons, which PQexecParams refuses.
    PgResult result(PQexec(connection_, sql));
    const ExecStatusType status = PQresultStatus(result.raw());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(connection_, "PostgreSQL");
}

PgTransaction::~PgTransaction() {
    // A COMMIT that threw leaves done_ false, so it also reaches the rollback.
    if (done_) return;
    try {
        db_.execute("ROLLBACK");
    } catch (const StoreError&) {
        // A connection that broke has no transaction left to roll back.
    }
}
