#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "catalogue/TNMediaList.h"
#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "lending/TNMediaPujcky.h"

// An open catalogue as its file holds it: the records with everything that belongs to them,
// and the loans made of them.
struct CatalogueDocument {
    CatalogueDocument(const Clock& clock, const CharacterOrder& order) : list(clock, order) {}

    // Records, value lists and loans of a new, empty catalogue.
    void makeNew() {
        list.newCatalogue();
        loans.reset();
    }

    // Whoever adds, removes or reorders records or writes one back holds it for the change,
    // as the search worker reads the records on its own thread.
    [[nodiscard]] std::unique_lock<std::mutex> holdRecords() { return std::unique_lock(recordsLock); }

    TNMediaList list;
    TNMediaPujcky loans;
    // A protected file whose password was not offered: what to open again once it is given.
    struct PasswordWanted {
        TNString path;
        bool adopt = true;
        TNString verifier;                // the file's, to check the typed password against
        std::function<void()> afterOpen;  // what the asking command does with an opened file
    };
    std::optional<PasswordWanted> passwordWanted;
    // After a backup copy was restored: the file it came from, whose cover pictures the next
    // save brings along.
    std::filesystem::path restoredSource;
    std::mutex recordsLock;
};
