/*
 * Tells which kind of data file a path holds by reading only its start: a two-byte length, the
 * magic of that length and a two-byte version. The magic is compared with those the four file
 * classes declare. The version is passed on unjudged.
 */
#include "cli/FileKind.h"

#include <array>
#include <string>
#include <system_error>

#include "contacts/TNKontakty.h"
#include "core/ByteStream.h"
#include "core/FieldIO.h"
#include "core/TNSetup.h"
#include "document/CatalogueFile.h"
#include "users/TNUzivatele.h"

namespace fs = std::filesystem;

namespace {

struct KnownMagic {
    std::string_view magic;
    FileKind kind;
};

const std::array<KnownMagic, 4> kMagics = {{
    {catalogue_file::kMagic, FileKind::Catalogue},
    {TNKontakty::kMagic, FileKind::Contacts},
    {TNSetup::kMagic, FileKind::Settings},
    {TNUzivatele::kMagic, FileKind::Users},
}};

// Longer than every magic above; a longer length field is not ours.
constexpr uint16_t kMaxMagicLength = 64;

}  // namespace

std::string_view kindName(FileKind kind) {
    switch (kind) {
        case FileKind::Catalogue:
            return "catalogue";
        case FileKind::Contacts:
            return "contacts";
        case FileKind::Settings:
            return "settings";
        case FileKind::Users:
            return "users";
    }
    // Reached only by a value outside the enumerators; with no default in the switch, compilers
    // can warn when a new kind has no name.
    return "unknown";
}

Outcome detectFileKind(const fs::path& path, FileHeader& header) {
    const std::string shown = path.string();
    std::error_code ec;
    // With the error code given, a failed query does not throw but returns false, and is reported
    // as a missing file.
    if (!fs::exists(path, ec)) return Outcome::failure(ExitCode::Unreadable, shown + ": no such file");
    if (!fs::is_regular_file(path, ec)) return Outcome::failure(ExitCode::Unreadable, shown + ": not a regular file");
    FileInput in;
    if (!in.open(path)) return Outcome::failure(ExitCode::Unreadable, shown + ": cannot be read");

    FieldReader r(in);
    const uint16_t length = r.u2();
    // The length comes from the file, so one beyond the limit is never used as a size; the magic
    // stays empty and the test below refuses the file.
    std::string magic(length <= kMaxMagicLength ? length : 0, '\0');
    if (length > 0 && length <= kMaxMagicLength) r.raw(reinterpret_cast<uint8_t*>(magic.data()), magic.size());
    const uint16_t version = r.u2();
    if (r.ok() && length <= kMaxMagicLength) {
        for (const KnownMagic& known : kMagics) {
            if (known.magic == magic) {
                // Filled only on a match, so after a failure the caller's header is unchanged.
                header = {known.kind, version};
                return Outcome::success();
            }
        }
    }
    return Outcome::failure(ExitCode::UnknownKind, shown + ": not a Lumidex data file");
}
