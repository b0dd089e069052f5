/*
 * Declares the SQLite form of ServerStore, with one connection behind one mutex. Public methods
 * lock the mutex themselves, so callers from several threads need no lock of their own.
 */
#pragma once

#include <filesystem>
#include <mutex>

#include "server/ServerStore.h"
#include "server/SqliteDatabase.h"

// The store in one SQLite file (WAL). Opening brings an older schema up to date.
class SqliteStore final : public ServerStore {
public:
    // Also the length of the migration array, so raising it calls for a migration appended there
    // in the same change; a missing one would leave a null entry for execute().
    static constexpr int kSchemaVersion = 1;

    // Creates the file when there is none, and throws StoreError when it cannot be opened or has a
    // newer schema.
    explicit SqliteStore(const std::filesystem::path& file);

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

    // The schema version the file holds.
    int schemaVersion();

private:
    // Called by the constructor, before the store is shared; it takes no lock.
    void migrate();

    // One connection, used by one request at a time.
    std::mutex mutex_;
    SqliteDatabase db_;
};
