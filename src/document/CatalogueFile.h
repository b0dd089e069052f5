#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/Clock.h"
#include "core/FieldIO.h"
#include "core/FileOps.h"
#include "core/PasswordVerifier.h"
#include "core/TNSetup.h"
#include "core/TNString.h"
#include "core/platform/Platform.h"
#include "document/CatalogueDocument.h"

// What opening and saving a catalogue file reads and tells.
struct CatalogueFileServices {
    CatalogueFileServices(TNSetup& s, Platform& p, const PasswordVerifier& v, const Clock& c)
        : setup(s), platform(p), verifier(v), clock(c) {}

    TNSetup& setup;
    Platform& platform;
    const PasswordVerifier& verifier;
    const Clock& clock;
    bool portable = false;                 // data lives in the user's data folder
    std::filesystem::path userDataFolder;  // of the current account
    FileOps* fileOps = nullptr;            // null: the real file system
    // Runs after every successful save of the current file or a copy (the automatic
    // backup); the path is the file just written.
    std::function<void(const TNString& written, bool asCopy)> afterSave;
};

namespace catalogue_file {

inline constexpr const char* kMagic = "QvtzMediaList";
inline constexpr uint16_t kVersion = 2;
inline constexpr uint32_t kMaxRecords = 100000;

enum class OpenResult {
    Loaded,  // the file's catalogue is in the document
    // Protected: the document is empty until the right password is given; its passwordWanted
    // says what to open again then and holds the file's verifier to check a password against.
    PasswordNeeded,
    NotLoaded,  // missing, unreadable, foreign or damaged: a new catalogue instead
};

// Reads a whole catalogue file into the document. Adopting makes it the current file;
// otherwise (restoring a backup) the content becomes an unnamed, modified catalogue.
// Every problem is told through the platform; the document is never left half-read.
OpenResult open(CatalogueDocument& doc, const TNString& path, bool adopt, CatalogueFileServices& services);

// open() with the file read on a thread of its own, so that the caller can do other work
// meanwhile; that work must leave the document and the services' verifier alone until
// finish(). What comes before reading (a missing file, say) is told at once, what comes after
// it by finish(). Destroying it waits for the thread.
class BackgroundOpen {
public:
    BackgroundOpen(CatalogueDocument& doc, const TNString& path, bool adopt, CatalogueFileServices& services);
    ~BackgroundOpen();
    BackgroundOpen(const BackgroundOpen&) = delete;
    BackgroundOpen& operator=(const BackgroundOpen&) = delete;

    // Waits for the file to be read, then tells what open() would tell; once.
    OpenResult finish();

private:
    struct State;
    CatalogueDocument& doc_;
    const bool adopt_;
    CatalogueFileServices& services_;
    std::unique_ptr<State> state_;
};

// Writes the whole catalogue. A copy leaves the current file name and the modified flag
// alone. A failed save leaves any previous file untouched and the catalogue modified.
bool save(CatalogueDocument& doc, const TNString& path, bool reportFailure, bool asCopy,
          CatalogueFileServices& services);

// The file body without touching settings or the disk: for tools and tests.
// WrongPassword leaves an empty catalogue holding only the file's password verifier.
enum class ReadResult { Ok, Foreign, WrongPassword, Damaged };
ReadResult read(CatalogueDocument& doc, FieldReader& r, const TNString& password, const PasswordVerifier& verifier);
// As read(), for tools that tell what a file holds: the records are only checked, as read()
// checks them, and counted; the document is left without them (unless the file is of an old
// version, whose records are read whole).
ReadResult readCountingRecords(CatalogueDocument& doc, FieldReader& r, const TNString& password,
                               const PasswordVerifier& verifier, uint32_t& recordCount);
bool write(CatalogueDocument& doc, FieldWriter& w);

}  // namespace catalogue_file
