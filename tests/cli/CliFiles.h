#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "contacts/TNKontakty.h"
#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "core/Cp1250.h"
#include "core/SafeFile.h"
#include "document/CatalogueFile.h"
#include "support/RandomRecords.h"
#include "support/TempFolder.h"

// Data files written by the model itself, for the tool to read.
inline void writeFile(const std::filesystem::path& path, const std::function<bool(FieldWriter&)>& body) {
    ASSERT_TRUE(saveSafely(path, body));
}

inline void writeCatalogue(const std::filesystem::path& path, CatalogueDocument& doc) {
    writeFile(path, [&doc](FieldWriter& w) { return catalogue_file::write(doc, w); });
}

// Reads a catalogue as the program does, for comparing what the tool wrote.
inline catalogue_file::ReadResult readCatalogue(const std::filesystem::path& path, CatalogueDocument& doc,
                                                const TNString& password, const PasswordVerifier& verifier) {
    FileInput in;
    EXPECT_TRUE(in.open(path));
    FieldReader r(in);
    return catalogue_file::read(doc, r, password, verifier);
}
