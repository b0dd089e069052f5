#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Clock.h"
#include "core/TNSetup.h"
#include "document/CatalogueDocument.h"
#include "online/RecordUpload.h"

// The program-wide consent to sending records: off until the user agrees (a missing setting
// reads as off), so that no record, private notes included, leaves the computer unasked.
namespace upload_consent {
inline constexpr std::string_view kSetting = "PovolitOdesilaniZaznamu";
// Set once the user has been asked.
inline constexpr std::string_view kAskedSetting = "DotazNaOdesilaniZaznamu";
// The question asked once, when the first record is ready to be sent.
TNString question();
}  // namespace upload_consent

// The user-interface thread's side of the upload: it picks the record and builds its request,
// and stores the answer, each while holding the records against the search worker. Only the
// network wait happens on the online worker.
class UploadQueue {
public:
    // Passes run when the pacing counter is above this (the clock counts it up each second).
    static constexpr int32_t kPacingReady = 14;

    UploadQueue(CatalogueDocument& document, const TNSetup& setup, const Clock& clock)
        : document_(document), setup_(setup), clock_(clock) {}

    bool consentGiven() const { return setup_.getFlag(upload_consent::kSetting); }
    // A record is waiting to be sent.
    bool recordWaiting();

    // The next record's request when the consent is given, the counter is ready and no
    // request is out. The counter is then 0, or 1 when no record is due.
    std::optional<PendingUpload> next(std::atomic<int32_t>& pacing, int32_t installationId);

    // The answer to the request that was out (serverId nothing: no usable answer, the record
    // stays waiting); the counter starts again at 1. True when a record changed.
    bool answered(const PendingUpload& upload, std::optional<int32_t> serverId, std::atomic<int32_t>& pacing);

    // The worker that had the request is gone: nothing is out any more.
    void forgetOutstanding() { outstanding_ = false; }

private:
    CatalogueDocument& document_;
    const TNSetup& setup_;
    const Clock& clock_;
    bool outstanding_ = false;
};
