#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The demo catalogue's content: invented albums, films and books (no real person's work),
// texts in UTF-8.

enum class DemoPlace { Shelf, WishList, RecycleBin };

struct DemoRecord {
    int32_t typ = 0;                        // media_enums::Kind
    std::string_view title, originalTitle;  // empty: the same as the title
    std::string_view artist;                // performer, director or author
    int year = 0;
    std::string_view language, country;
    int rating = 0;              // per cent
    int price = 0;               // whole crowns; 0 when not bought
    std::string_view category;   // a name of the new catalogue's categories
    std::string_view publisher;  // label, distributor or publishing house
    std::string_view note;
    // Tracks, cast ("actor:character") or chapters, separated by '|'.
    std::string_view contents;
    int covers = 0;  // 0..3
    DemoPlace place = DemoPlace::Shelf;
};

struct DemoBorrower {
    std::string_view fullName, street, postcode, town, phone, email;
};

struct DemoLoan {
    std::string_view title;  // of a record on the shelf
    DemoBorrower borrower;
    int lentDaysAgo = 0;
    int days = 0;  // until due
    int fee = 0;   // whole crowns
    bool returned = false;
};

std::span<const DemoRecord> demoRecords();
std::span<const DemoLoan> demoLoans();
