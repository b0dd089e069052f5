// Writes the seed corpus: small valid files of each kind, made by the model code itself.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "contacts/TNKontakty.h"
#include "core/Clock.h"
#include "core/Cp1250.h"
#include "core/TNSetup.h"
#include "core/TNSetupItem.h"
#include "document/CatalogueFile.h"
#include "support/RandomRecords.h"
#include "users/TNUzivatele.h"
#include "users/UsersTestSupport.h"

namespace fs = std::filesystem;

namespace {

// The body writes into memory first, so a seed that cannot be made leaves no file or folder
// behind.
bool writeSeed(const fs::path& file, const std::function<bool(FieldWriter&)>& body) {
    MemoryOutput out;
    FieldWriter w(out);
    // Two things can fail: the body's own result and the writer, which keeps its state in ok.
    if (!body(w) || !w.ok()) return false;
    fs::create_directories(file.parent_path());
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.bytes().data(), 1, out.bytes().size(), f) == out.bytes().size();
    // The file is closed first whatever fwrite gave. Closing writes out what is still buffered, so
    // its result counts as well.
    return std::fclose(f) == 0 && ok;
}

bool catalogueSeeds(const fs::path& folder) {
    const CharacterOrder order;
    const FixedClock clock({2026, 12, 15, 10, 20, 30, 0, 0});
    const FakePasswordVerifier verifier;
    CatalogueDocument doc(clock, order);
    // Holds the document by reference, so each call writes it as it stands then. The three seeds
    // are stages of one document: empty, with records, and protected.
    const auto save = [&doc](FieldWriter& w) { return catalogue_file::write(doc, w); };

    doc.makeNew();
    bool ok = writeSeed(folder / "empty.dtb", save);

    // Small limits keep the seeds short, which lets a fuzzer run and change them quickly.
    RandomRecords random(3, {.minItems = 1,
                             .maxText = 8,
                             .maxLongText = 16,
                             .maxIds = 2,
                             .maxCovers = 1,
                             .maxThumbnailBytes = 16,
                             .maxMedia = 1,
                             .maxTracks = 2,
                             .maxCast = 2,
                             .maxChapters = 2});
    for (int32_t typ = 1; typ <= 3; ++typ) doc.list.record(doc.list.addRecord(typ)) = random.record(typ);
    doc.list.owner = cz("Eliška");
    doc.loans[doc.loans.add()].name = cz("Půjčený film");
    // The write stands before ok, so it is tried even when an earlier seed failed, and the failure
    // is still returned.
    ok = writeSeed(folder / "three-kinds.dtb", save) && ok;

    doc.list.passwordProtected = true;
    // The catalogue fuzzer opens files with this same password and the same kind of verifier, so
    // this seed gets past the password check to the records.
    doc.list.passwordVerifier = verifier.make(TNString("heslo"));
    return writeSeed(folder / "protected.dtb", save) && ok;
}

bool contactsSeeds(const fs::path& folder) {
    const CharacterOrder order;
    TNKontakty contacts(order);
    // The contacts' write gives no result here, so errors are left to the writer's ok in
    // writeSeed.
    const auto save = [&contacts](FieldWriter& w) {
        contacts.write(w);
        return true;
    };
    bool ok = writeSeed(folder / "new.dat", save);
    contacts[contacts.add(cz("Jan Novák"))].groupIds = {1, 3};
    contacts[contacts.add(cz("Eliška Dvořáková"))].email1 = TNString("eliska@example.cz");
    return writeSeed(folder / "two.dat", save) && ok;
}

// One setting of each of three types, so the seed shows the reader three forms of entry.
bool settingsSeeds(const fs::path& folder) {
    TNSetup setup;
    setup.setInt("Okno.Sirka", 800, setupType::Int);
    setup.setInt("PrvniSpusteni", 1, setupType::Flag);
    setup.setText("PosledniSoubor", cz("C:\\Sbírka\\filmy.dtb"), setupType::Text);
    return writeSeed(folder / "few.dat", [&setup](FieldWriter& w) { return setup.writeTo(w); });
}

bool usersSeeds(const fs::path& folder) {
    const FakePasswordVerifier verifier;
    FakeSecretProtector protector;
    TNUzivatele users(verifier, protector);
    // The default account comes first; with the one added next the file holds two.
    users.ensureDefaultAccount();
    users.add("eliska", cz("Eliška"), TNString("heslo"), cz("kočka"), true, false);
    users.setInstallationId(1234);
    return writeSeed(folder / "two.dat", [&users](FieldWriter& w) { return users.writeTo(w); });
}

}  // namespace

// make_seeds FOLDER: one subfolder per fuzz target.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    // Stops at the first folder that fails, and the exit code is then 1; wrong usage gives 2.
    const bool ok = catalogueSeeds(root / "catalogue") && contactsSeeds(root / "contacts") &&
                    settingsSeeds(root / "settings") && usersSeeds(root / "users");
    return ok ? 0 : 1;
}
