#pragma once

#include "editor/ui/RecordEditorPages.h"
#include "online/HttpClient.h"
#include "online/RecordAutoFill.h"

// "Automaticky vyplnit" of the record editor: asks the server, shows what it found on the
// page "AutomatickyZaznam" and, when the user takes it, merges it into the edited record.
// What was found stays until the next look-up.
class AutoFillService final : public RecordAutoFill {
public:
    // The client must outlive the service.
    explicit AutoFillService(HttpClient& http) : http_(http) {}

    bool lookUp(PageContext& context, int32_t kind, const TNString& title, const TNString& originalTitle,
                const TNString& performer) override;
    void apply(TNMediaItem& record) override { mergeFetched(fetched_, record); }

    const TNString& description() const { return fetched_.description; }
    // "Použít" on the page.
    void setUse() { use_ = true; }

private:
    HttpClient& http_;
    FetchedRecord fetched_;
    bool use_ = false;
};
