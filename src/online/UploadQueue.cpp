/*
 * Chooses the next record to upload and stores the server's answer, with at most one request out
 * at a time. next() marks a request as out, and answered() or forgetOutstanding() must follow
 * before next() gives another. The caller's pacing counter spaces the requests.
 */
#include "online/UploadQueue.h"

#include "core/Cp1250.h"

namespace upload_consent {

TNString question() {
    return cz(
        "Orvanta Lumidex může odesílat Vaše záznamy do internetové databáze, kde po kontrole pomohou ostatním "
        "uživatelům s automatickým vyplněním.\nOdesílají se údaje záznamů, u kterých je povoleno odeslání: názvy, "
        "interpreti, data, popisy, poznámky, kategorie a klíčová slova. Obaly, výpůjčky, ceny a umístění se "
        "neodesílají.\n\nPřejete si záznamy odesílat?\nVolbu můžete kdykoli změnit v menu Nastavení.");
}

}  // namespace upload_consent

bool UploadQueue::recordWaiting() {
    const auto hold = document_.holdRecords();
    return nextRecordToUpload(document_.list) >= 0;
}

std::optional<PendingUpload> UploadQueue::next(std::atomic<int32_t>& pacing, int32_t installationId) {
    // The first passing value is 15.
    if (outstanding_ || !consentGiven() || pacing.load() <= kPacingReady) return std::nullopt;
    std::optional<PendingUpload> upload;
    {
        // The hold ends with this block, once the request is built.
        const auto hold = document_.holdRecords();
        const int32_t index = nextRecordToUpload(document_.list);
        if (index >= 0) upload = prepareUpload(document_.list, index, installationId);
    }
    pacing = upload ? 0 : 1;
    outstanding_ = upload.has_value();
    return upload;
}

bool UploadQueue::answered(const PendingUpload& upload, std::optional<int32_t> serverId, std::atomic<int32_t>& pacing) {
    // Cleared before the answer is looked at, so a failed request doesn't block the queue. The
    // counter restarts at 1 either way.
    outstanding_ = false;
    pacing = 1;
    if (!serverId) return false;
    const auto hold = document_.holdRecords();
    return storeUploadAnswer(document_.list, upload, *serverId, clock_.now().unixSeconds);
}
