#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/QueryText.h"
#include "server/ServerStore.h"

// A record as "uloz-mediaitem.php" brings it, read by the record model's own field table: the
// fields the program sends and also takes back from an auto-fill, each checked and cut as the
// program would cut it, kept as the answer items that give them back.
struct UploadedRecord {
    int32_t clientRecordId = -1;  // "IDZaznamu": the id the server gave it before, or -1
    int32_t kind = 0;
    std::string name, original, artist;
    std::string items;
};

struct UploadReading {
    std::optional<UploadedRecord> record;
    std::string problem;  // when there is no record
};

UploadReading readUpload(const QueryText& query);

// The record as the store keeps it, with its search keys.
StoredRecord toStored(const UploadedRecord& record, int32_t installation, bool approved);

// The Czech caption (Windows-1250) of a field by its server name.
std::string serverFieldCaption(std::string_view serverName);
