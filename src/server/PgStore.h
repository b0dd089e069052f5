#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/PgDatabase.h"
#include "server/ServerStore.h"

// The store in a PostgreSQL database, for a server of many installations: everything lives in
// the database, so several lumidex-server processes can serve one database at once. Opening
// brings an older schema up to date (one process at a time).
class PgStore final : public ServerStore {
public:
    static constexpr int kSchemaVersion = 1;

    // address: a libpq connection URI, "postgresql://user@host:port/database".
    explicit PgStore(const std::string& address, int connections = 8);

    int32_t logIn(int32_t claimedId, int32_t version, int64_t now) override;
    bool installationKnown(int32_t id) override;
    int32_t addNews(const NewsItem& item) override;
    std::vector<NewsItem> news() override;
    bool removeNews(int32_t id) override;
    std::optional<NewsItem> newsAfter(int32_t id, int32_t time) override;
    void publishRelease(const Release& release, int64_t now) override;
    std::optional<ReleaseOffer> newestRelease() override;
    std::optional<FileChunk> releaseChunk(int32_t version, std::string_view path, int64_t offset,
                                          int64_t length) override;
    std::vector<int32_t> storeRecords(std::span<const StoredRecord> records, int64_t now) override;
    std::vector<StoredRecord> findRecords(const RecordQuery& query) override;
    int64_t recordCount() override;
    int64_t queueRecommendation(const QueuedRecommendation& recommendation) override;
    Recent recommendationsSince(int32_t installation, std::string_view address, int64_t since) override;
    std::vector<QueuedRecommendation> outbox(bool unsentOnly) override;
    void markSent(int64_t id) override;

    int schemaVersion();

private:
    // A connection lent to one call, given back when the call ends.
    class Lent {
    public:
        Lent(PgStore& store);
        ~Lent();
        PgConnection& operator*() const { return *connection_; }
        PgConnection* operator->() const { return connection_.get(); }

    private:
        PgStore& store_;
        std::unique_ptr<PgConnection> connection_;
    };

    void migrate();

    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<PgConnection>> idle_;
};

// True for the addresses PgStore takes.
bool isPostgresAddress(std::string_view address);
