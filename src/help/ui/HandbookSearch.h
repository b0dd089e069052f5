#pragma once

#include <QString>
#include <filesystem>
#include <vector>

// The handbook's pages as plain text, for finding the ones that speak of something.
class HandbookSearch {
public:
    struct Found {
        QString file;  // the page's file name in the handbook's folder
        QString title;
        int hits = 0;
    };

    explicit HandbookSearch(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The pages holding every word of the query, apart from case and accents, the most
    // mentions first; nothing for an empty query.
    std::vector<Found> find(const QString& query);

private:
    struct Page {
        QString file;
        QString title;
        QString text;  // folded
    };
    void load();

    std::filesystem::path folder_;
    std::vector<Page> pages_;
    bool loaded_ = false;
};

// Lower case without accents: "Výpůjčky" finds "vypujcky".
QString foldedForSearch(const QString& text);
