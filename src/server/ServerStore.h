#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A failure of the database; the request or command that met it fails as a whole.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the server keeps. Texts are Windows-1250 bytes, as the program sends and reads them.
// Every call stands alone and may come from several request threads at once; a failure
// throws StoreError and changes nothing.

struct NewsItem {
    int32_t id = 0;
    int32_t time = 0;  // seconds since 1970 (UTC)
    std::string title, text, link;
};

struct ReleaseFile {
    std::string path;    // "/"-separated, as the program asks for it
    std::string folder;  // the manifest's folder ("?" for the program's folder itself)
    std::string content;
};

struct Release {
    int32_t version = 0;
    std::vector<ReleaseFile> files;  // the manifest and its signature first
};

// What the update check offers: the newest release's files and folders, in order.
struct ReleaseOffer {
    int32_t version = 0;
    std::vector<std::string> paths, folders;
};

struct FileChunk {
    int64_t total = 0;
    std::string bytes;
};

// A record of the shared database, with the search keys its texts fold to.
struct StoredRecord {
    int32_t id = 0;
    int32_t installation = 0;  // 0: loaded by the operator
    int32_t kind = 0;
    bool approved = false;
    std::string name;
    std::string nameKey, originalKey, artistKey;
    std::string artistTurnedKey;  // the performer's surname first
    std::string items;            // the answer items of its fields
};

// Records of a kind whose keys begin with the given ones (the performer's also with its
// surname first); an empty key asks nothing.
struct RecordQuery {
    int32_t kind = 0;
    std::string nameKey, originalKey, artistKey;
    int32_t limit = 100;  // per key
};

struct QueuedRecommendation {
    int64_t id = 0;
    int32_t installation = 0;
    int64_t time = 0;
    std::string address;  // of the client that sent it
    std::string sender, recipient, text;
    bool sent = false;
};

class ServerStore {
public:
    virtual ~ServerStore() = default;

    // The installation's id: the claimed one when known, else a new one. Its version and
    // last-seen time are updated.
    virtual int32_t logIn(int32_t claimedId, int32_t version, int64_t now) = 0;
    virtual bool installationKnown(int32_t id) = 0;

    virtual int32_t addNews(const NewsItem& item) = 0;
    virtual std::vector<NewsItem> news() = 0;
    virtual bool removeNews(int32_t id) = 0;
    // The first item published after the one the client has (id and time), oldest first;
    // a client with none (-1) gets the newest.
    virtual std::optional<NewsItem> newsAfter(int32_t id, int32_t time) = 0;

    // Replaces a release of the same version.
    virtual void publishRelease(const Release& release, int64_t now) = 0;
    virtual std::optional<ReleaseOffer> newestRelease() = 0;
    virtual std::optional<FileChunk> releaseChunk(int32_t version, std::string_view path, int64_t offset,
                                                  int64_t length) = 0;

    // A record whose id is above 0 and belongs to the same installation is replaced; any
    // other gets a new id. The ids, in order.
    virtual std::vector<int32_t> storeRecords(std::span<const StoredRecord> records, int64_t now) = 0;
    virtual std::vector<StoredRecord> findRecords(const RecordQuery& query) = 0;
    virtual int64_t recordCount() = 0;

    virtual int64_t queueRecommendation(const QueuedRecommendation& recommendation) = 0;
    // How many the installation, and how many the address, queued at or after the time.
    struct Recent {
        int32_t byInstallation = 0, byAddress = 0;
    };
    virtual Recent recommendationsSince(int32_t installation, std::string_view address, int64_t since) = 0;
    virtual std::vector<QueuedRecommendation> outbox(bool unsentOnly) = 0;
    virtual void markSent(int64_t id) = 0;
};
