#pragma once

#include <filesystem>
#include <vector>

#include "catalogue/CoverImages.h"
#include "catalogue/TNMediaList.h"

// The covers' picture files while the editor works on its copy of a record. The copy reaches
// the catalogue only by saving, so no file is deleted while editing: when the editor is done,
// every file the record named or that was loaded meanwhile goes if no record of the catalogue
// names it (after a save the catalogue holds the saved record, after a cancel the old one).
// Files other records share are never touched.
class CoverFileSession {
public:
    CoverFileSession(const TNMediaList& catalogue, CoverImages images);

    const CoverImages& images() const { return images_; }

    // The files the record names as the editor opens it.
    void opened(const TNMediaObaly& covers);

    // Loads the picture into the cover; on failure the cover keeps the picture it had.
    bool load(TNMediaObal& cover, const std::filesystem::path& source);

    // The editing is over, saved or not.
    void finished();

private:
    const TNMediaList& catalogue_;
    CoverImages images_;
    std::vector<TNString> files_;  // that may end up named by no record
};
