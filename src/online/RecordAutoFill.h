#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/TNMediaItem.h"
#include "catalogue/ValueLists.h"
#include "core/Clock.h"
#include "core/TNString.h"
#include "online/TNWebData.h"

// Filling a record in from the server's record database.
namespace serverRequest {
// The look-up of a record of the kind by the editor's three texts (Windows-1250).
std::string autoFill(int32_t installationId, int32_t kind, const TNString& title, const TNString& originalTitle,
                     const TNString& performer);
}  // namespace serverRequest

enum class AutoFillOutcome {
    NoAnswer,     // no answer, or one without "PocetNalezenych": nothing is shown
    NotFound,     // the server knows no such record
    NoApproval,   // found, but the answer says nothing of its approval: nothing is shown
    Approved,     // found and approved by the server's administrators
    NotApproved,  // found, not approved
};

// What the server found: the record, its readable description (lines ended by CR LF) and
// the items it filled in. Only those reach the edited record.
struct FetchedRecord {
    TNMediaItem record;
    TNString description;
    std::vector<std::string_view> filled;
};

// Reads the answer into the fetched record for a record of the kind. Categories and keywords
// come by name; names the lists lack are added to them at once. Every value is checked: texts
// cut to what their fields hold, dates and numbers in their ranges; anything else is left out.
AutoFillOutcome readAutoFill(const TNWebData& answer, int32_t kind, TNMediaKategorie& categories,
                             TNMediaKeyWords& keywords, const Clock& clock, FetchedRecord& fetched);

// "Použít": the fetched values the server filled in go into the record — a text when not
// empty, a number above 0, a day, month or year not 0, a flag only when set; categories and
// keywords replace the record's when the server named any. A date that the merge made
// impossible takes the last day of its month.
void mergeFetched(const FetchedRecord& fetched, TNMediaItem& record);
