#pragma once

#include <filesystem>

#include "cli/CliServices.h"
#include "cli/FileKind.h"
#include "cli/Loaders.h"
#include "cli/Outcome.h"

// What a command needs of a catalogue's records: all of them, or only how many there are.
enum class CatalogueRecords { Keep, Count };

// A catalogue opened without its records (each was checked), and how many it holds.
struct CountedCatalogue {
    const CatalogueDocument& doc;
    uint32_t records = 0;
};

// Opens a file of any kind and hands its header and model object to visit, which is
// called with (const FileHeader&, X&) for X the catalogue document (or CountedCatalogue),
// contacts, settings or users, and returns an Outcome.
template <CatalogueRecords Records = CatalogueRecords::Keep, class Visit>
Outcome withOpenedFile(const std::filesystem::path& path, const TNString& password, CliServices& services,
                       Visit&& visit) {
    FileHeader header;
    if (Outcome detected = detectFileKind(path, header); !detected.ok()) return detected;
    const CharacterOrder& order = services.common.characterOrder();
    switch (header.kind) {
        case FileKind::Catalogue: {
            CatalogueDocument doc(services.clock, order);
            if constexpr (Records == CatalogueRecords::Count) {
                uint32_t records = 0;
                const Outcome loaded = loadCatalogue(path, password, services, doc, &records);
                return loaded.ok() ? visit(header, CountedCatalogue{doc, records}) : loaded;
            } else {
                const Outcome loaded = loadCatalogue(path, password, services, doc);
                return loaded.ok() ? visit(header, doc) : loaded;
            }
        }
        case FileKind::Contacts: {
            TNSetup settings;
            TNKontakty contacts(order);
            const Outcome loaded = loadContacts(path, services, settings, contacts);
            return loaded.ok() ? visit(header, contacts) : loaded;
        }
        case FileKind::Settings: {
            TNSetup setup(services.protector.get());
            registerPasswordSettings(setup);
            const Outcome loaded = loadSettings(path, setup);
            return loaded.ok() ? visit(header, setup) : loaded;
        }
        case FileKind::Users: {
            TNUzivatele users(services.verifier, *services.protector);
            const Outcome loaded = loadUsers(path, users);
            return loaded.ok() ? visit(header, users) : loaded;
        }
    }
    return Outcome::failure(ExitCode::UnknownKind, path.string() + ": not a Lumidex data file");
}
