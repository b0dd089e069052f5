#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/TNMediaList.h"
#include "core/TNDatumCas.h"

// Sending the records the user allowed to the server's record database, one at a time.
namespace serverRequest {

// Web servers refuse request lines beyond about 8 KiB; a record that could never be sent
// would hold back every record after it. The rest of the 8 KiB is left to the address's path.
inline constexpr size_t kMaxUploadRequest = 7 * 1024;

// The upload of a record, no longer than kMaxUploadRequest: the longest texts are cut.
std::string upload(const TNMediaItem& record, const ValueList& categories, const ValueList& keywords,
                   int32_t installationId);

}  // namespace serverRequest

// A request on its way, with what finds its record again when the answer comes.
struct PendingUpload {
    int32_t recordId = 0;
    TNDatumCas created;
    TNDatumCas changed;
    std::string request;
};

// The first record, in container order, that is due: not in the recycle bin, sending allowed,
// waiting, and not kept from sending for good (IDZaznamu -2). -1 when none is.
int32_t nextRecordToUpload(const TNMediaList& list);

// The request for the record at the index.
PendingUpload prepareUpload(const TNMediaList& list, int32_t index, int32_t installationId);

// The server's answer "IDZaznamu" for a sent record: an identifier above 0 is kept, and the
// record is stamped as sent at `now`, unless it was changed meanwhile (it then waits to be
// sent again). The record is found by its ID and creation stamp: false, and nothing changes,
// when it is no longer in the catalogue. Otherwise the catalogue is modified.
bool storeUploadAnswer(TNMediaList& list, const PendingUpload& sent, int32_t serverId, int64_t now);
