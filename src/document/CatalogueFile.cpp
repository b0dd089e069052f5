// Opening and saving the catalogue file: paths, settings and the messages the user sees.
#include "document/CatalogueFile.h"

#include "backup/DamagedFileCopy.h"
#include "catalogue/CatalogueCoverFiles.h"
#include "catalogue/CoversFolder.h"
#include "core/ByteStream.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/SafeFile.h"
#include "core/TNSetupItem.h"

#include <optional>
#include <thread>

namespace catalogue_file {

namespace {

TNString text(const TNString& a, const TNString& b, const TNString& c) {
    return TNString(std::string(a.view()) + std::string(b.view()) + std::string(c.view()));
}

void tellCannotOpen(Platform& platform, const TNString& message) {
    platform.messageBox(message, cz("Soubor nelze otevřít"), Platform::Buttons::Ok, Platform::Icon::Error);
}

// The file name of a path held as text, for the portable mode's data folder.
TNString inFolder(const std::filesystem::path& folder, const TNString& path) {
    // Only the last part of the path survives: with folder F, "C:\films\my.dtb" becomes
    // "F\my.dtb". If the joined path cannot be turned into text the result is empty, which opening
    // and saving both take as no usable path.
    auto joined = fromPath(folder / toPath(path).filename());
    return joined ? *joined : TNString();
}

// Where a path really points: in portable mode the catalogue lives in the user's data folder.
TNString effectiveOpenPath(const TNString& path, bool adopt, const CatalogueFileServices& s) {
    // A file that is not adopted, such as a backup being restored, is read from exactly the path
    // given, even in portable mode.
    return (s.portable && adopt) ? inFolder(s.userDataFolder, path) : path;
}

TNString effectiveSavePath(const TNString& path, bool asCopy, const CatalogueFileServices& s) {
    // Three characters or fewer, such as "C:\", cannot name a file. The empty result makes save()
    // skip writing and take its failure branch.
    if (path.length() <= 3) return {};
    return (asCopy || !s.portable) ? path : inFolder(s.userDataFolder, path);
}

TNString offeredPassword(TNSetup& setup) {
    // The typed password works for one attempt: it is read first and then blanked in the settings,
    // whichever of the two passwords was used. The remembered one stays for the next opening.
    TNString password =
        setup.getFlag("PamatovatHesloDB") ? setup.secret("ZapamatovaneHesloDB") : setup.getText("VlozeneHesloDB");
    setup.setText("VlozeneHesloDB", "", setupType::ShortText);
    return password;
}

bool firstStart(const TNSetup& setup) { return setup.getInt("PocetSpusteni") == 0; }

void finishOpen(CatalogueDocument& doc, TNSetup& setup) {
    // A catalogue that was loaded with records is left alone even on the first start, as the count
    // must be zero as well.
    if (firstStart(setup) && doc.list.count() == 0) doc.list.addExampleRecords();
    setup.setInt("ZalozkaMediaListu", 0, setupType::SmallInt);
}

// The cover pictures follow the catalogue: into a copy's folder, into the folder of a new
// name, and back from a restored backup's folder.
void bringCoverFiles(CatalogueDocument& doc, const std::filesystem::path& previousFolder, const TNString& written,
                     bool asCopy, const CatalogueFileServices& s) {
    TNMediaList& list = doc.list;
    if (asCopy) {
        copyCoverFilesTo(list, previousFolder, written);
    } else {
        // The target folder is derived from list.fileName, so save() must have stored the new name
        // before calling this, while previousFolder must have been worked out before that.
        copyCoverFiles(list, previousFolder, coversFolder(list.fileName, s.userDataFolder, s.portable),
                       ExistingCoverFile::Keep);
    }
    if (doc.restoredSource.empty()) return;
    if (const auto source = fromPath(doc.restoredSource))
        copyCoverFilesFrom(list, coversFolder(list.fileName, s.userDataFolder, s.portable), *source);
    doc.restoredSource.clear();
}

OpenResult openMissing(CatalogueDocument& doc, const TNString& path, CatalogueFileServices& s) {
    // The flag is set by the first successful open in completeOpen(), so a user who has never
    // opened a catalogue gets the new one without an error message.
    if (s.setup.getFlag("PrvniSouborMediaListUspesneOtevren")) {
        s.platform.messageBox(
            text("Soubor ", path,
                 cz(" se nepodařilo otevřít!\nPříkazem menu Soubor - Otevřít... otevřete jiný soubor.\n"
                    "Nyní bude vytvořena nová databáze.")),
            cz("Databázi nelze otevřít"), Platform::Buttons::Ok, Platform::Icon::Error);
    }
    doc.makeNew();
    finishOpen(doc, s.setup);
    doc.list.markChanged(true, true);
    return OpenResult::NotLoaded;
}

// What opening has decided before the file is read.
struct Opening {
    TNString path;       // as asked
    TNString effective;  // where it is read from
    std::filesystem::path file;
    FileInput in;
    TNString password;
};

// The steps before reading the file: nothing, or the result when there is nothing to read.
std::optional<OpenResult> prepareOpen(CatalogueDocument& doc, bool adopt, CatalogueFileServices& s, Opening& o) {
    TNMediaList& list = doc.list;
    // Traces of an earlier attempt are cleared first, so that a failure or a password request
    // found afterwards belongs to this opening.
    list.openFailed = false;
    doc.passwordWanted.reset();
    o.effective = effectiveOpenPath(o.path, adopt, s);
    const TNString& e = o.effective;
    o.file = toPath(e);

    // With an error code passed in, exists() reports a failed check as false instead of throwing.
    std::error_code ec;
    if (s.portable && adopt && e.length() > 3 && !std::filesystem::exists(toPath(o.path), ec) &&
        std::filesystem::exists(o.file, ec)) {
        // A portable copy carried to a machine where the original path does not exist.
        doc.makeNew();
        finishOpen(doc, s.setup);
        return OpenResult::NotLoaded;
    }
    // A path that is too short is never tried. When opening fails, existence tells the two cases
    // apart: an absent file goes to openMissing(), while one that is there but cannot be read sets
    // openFailed and gets the message about access rights.
    if (e.length() <= 3 || !o.in.open(o.file)) {
        const bool exists = e.length() > 3 && std::filesystem::exists(o.file, ec);
        if (!exists) return openMissing(doc, e, s);
        list.openFailed = true;
        tellCannotOpen(s.platform, text("Soubor ", e,
                                        cz(" se nepodařilo otevřít.\nOvěřte, že máte právo přístupu do složky.\n"
                                           "Databázi můžete otevřít také přes menu Soubor.")));
        doc.makeNew();
        finishOpen(doc, s.setup);
        return OpenResult::NotLoaded;
    }
    // The password is taken only once the file is open, because taking it erases the typed one; an
    // opening that fails earlier leaves it in the settings.
    o.password = offeredPassword(s.setup);
    return std::nullopt;
}

// Uses only the document, the opening and the verifier, no settings or messages, which lets
// BackgroundOpen run it on its own thread. The file is closed before completeOpen() may have it
// copied aside.
ReadResult readOpened(CatalogueDocument& doc, Opening& o, const PasswordVerifier& verifier) {
    FieldReader r(o.in);
    const ReadResult result = read(doc, r, o.password, verifier);
    o.in.close();
    return result;
}

// The steps after reading the file: what the user is told, and the settings.
OpenResult completeOpen(CatalogueDocument& doc, bool adopt, CatalogueFileServices& s, const Opening& o,
                        ReadResult result) {
    TNMediaList& list = doc.list;
    const TNString& e = o.effective;
    // A file the program cannot use may still be the user's only copy: it is kept aside
    // before any save can replace it.
    const bool unusable = result == ReadResult::Foreign || result == ReadResult::Damaged;
    // The returned text is appended to the error message below; it stays empty for a file that was
    // not to be adopted.
    const TNString keptAside = unusable && adopt ? damaged_file::keepCopyAndTell(o.file, s.clock.now()) : TNString();
    switch (result) {
        case ReadResult::Foreign:
            list.openFailed = true;
            tellCannotOpen(s.platform,
                           text("Soubor ", e,
                                text(cz(" je chybné verze.\nSoubor nelze otevřít v této verzi programu.\n"
                                        "Soubor může být poškozen nebo používáte zastaralou verzi aplikace."),
                                     keptAside, "")));
            break;
        case ReadResult::Damaged:
            list.openFailed = true;
            tellCannotOpen(s.platform,
                           text("Soubor ", e,
                                text(cz(" se nepodařilo otevřít.\nSoubor je pravděpodobně poškozen."), keptAside, "")));
            break;
        case ReadResult::WrongPassword:
        case ReadResult::Ok:
            break;
    }
    // Leaves before the file name and the SouborMediaList setting are touched, so the setting
    // still names the catalogue it named before.
    if (unusable) {
        finishOpen(doc, s.setup);
        return OpenResult::NotLoaded;
    }

    // Content that is not adopted gets an empty name, and the setting is emptied with it, so no
    // later save can take the source file for the current one.
    list.fileName = adopt ? e : TNString();
    s.setup.setText("SouborMediaList", list.fileName, setupType::Text);
    if (result == ReadResult::WrongPassword) {
        // The path is kept as asked, not as resolved, because opening again resolves it anew. The
        // verifier moves into the request, and the explicit clear is needed as a moved-from string
        // has no guaranteed content. Returning here also skips finishOpen(), so no example records
        // enter the empty catalogue.
        doc.passwordWanted = CatalogueDocument::PasswordWanted{o.path, adopt, std::move(list.passwordVerifier), {}};
        list.passwordVerifier.clear();
        return OpenResult::PasswordNeeded;
    }

    list.markChanged(true, false);
    if (adopt) {
        list.markSaved();
    } else {
        list.markChanged(false, true);
        // A file of format 1 leaves restoredSource empty, so the next save looks for no cover
        // pictures beside it.
        if (list.formatVersion == 2) doc.restoredSource = o.file;
    }
    s.setup.setInt("PrvniSouborMediaListUspesneOtevren", 1, setupType::Flag);
    list.assignMissingIdentifiers();
    finishOpen(doc, s.setup);
    return OpenResult::Loaded;
}

}  // namespace

OpenResult open(CatalogueDocument& doc, const TNString& path, bool adopt, CatalogueFileServices& s) {
    Opening o;
    o.path = path;
    if (const std::optional<OpenResult> done = prepareOpen(doc, adopt, s, o)) return *done;
    // The file is read while the arguments are evaluated, so reading has ended before
    // completeOpen() starts.
    return completeOpen(doc, adopt, s, o, readOpened(doc, o, s.verifier));
}

// Lives on the heap because the reading thread holds a reference to it. The thread writes `read`,
// and finish() looks at it only after joining.
struct BackgroundOpen::State {
    Opening opening;
    std::optional<OpenResult> done;  // known before reading
    ReadResult read = ReadResult::Damaged;
    std::thread thread;
};

BackgroundOpen::BackgroundOpen(CatalogueDocument& doc, const TNString& path, bool adopt,
                               CatalogueFileServices& services)
    : doc_(doc), adopt_(adopt), services_(services), state_(std::make_unique<State>()) {
    State& state = *state_;
    state.opening.path = path;
    // Runs on the caller's thread, as it may show messages and change settings. When it already
    // gives a result, no thread is started and finish() just returns that result.
    state.done = prepareOpen(doc, adopt, services, state.opening);
    if (state.done) return;
    try {
        state.thread = std::thread([&state, &doc, &verifier = services.verifier] {
            // An exception leaving a thread's function would end the whole program, so it is
            // turned into a result here.
            try {
                state.read = readOpened(doc, state.opening, verifier);
            } catch (const std::exception&) {  // no memory: as a damaged file, as open() tells it
                state.read = ReadResult::Damaged;
            }
        });
    } catch (const std::system_error&) {  // no thread: read here
        // The thread object stays unjoinable in this case, so finish() and the destructor skip the
        // join.
        state.read = readOpened(doc, state.opening, services.verifier);
    }
}

BackgroundOpen::~BackgroundOpen() {
    // Destroying a joinable std::thread terminates the program, and the thread still uses the
    // state and the document. Without finish(), the messages and settings that follow reading are
    // left out.
    if (state_->thread.joinable()) state_->thread.join();
}

OpenResult BackgroundOpen::finish() {
    State& state = *state_;
    if (state.thread.joinable()) state.thread.join();
    // The result is stored, so a second call returns it without repeating messages or settings.
    if (!state.done) state.done = completeOpen(doc_, adopt_, services_, state.opening, state.read);
    return *state.done;
}

bool save(CatalogueDocument& doc, const TNString& path, bool reportFailure, bool asCopy, CatalogueFileServices& s) {
    TNMediaList& list = doc.list;
    const TNString e = effectiveSavePath(path, asCopy, s);
    // The new time is set before writing; the old one is kept to be put back if the save fails.
    const TNDatumCas previousStamp = list.saved;
    // Must come before list.fileName changes below, or the old covers folder could no longer be
    // found.
    const auto previousCovers = coversFolder(list.fileName, s.userDataFolder, s.portable);
    list.saved.reset();
    list.saved.setDateTime(s.clock.now());

    bool written = false;
    if (!e.empty()) {
        FileOps& ops = s.fileOps ? *s.fileOps : systemFileOps();
        written = saveSafely(
            toPath(e), [&doc](FieldWriter& w) { return write(doc, w); }, ops);
    }
    if (!written) {
        list.saved = previousStamp;
        // An empty path is reported even when the caller asked for silence.
        if (reportFailure || e.empty()) {
            s.platform.messageBox(
                text("Soubor \"", e,
                     cz("\" nelze otevřít pro zápis!\nDisk může být plný, chráněn proti zápisu nebo nemáte právo "
                        "zápisu do dané složky.\n\nDoporučujeme uložit databázi do jiného souboru položkou menu "
                        "Soubor - Uložit jako...")),
                cz("Soubor nelze uložit"), Platform::Buttons::Ok, Platform::Icon::Error);
        }
        return false;
    }
    // write() produces the current format whatever was loaded, so a catalogue read from format 1
    // counts as format 2 from here on.
    list.formatVersion = kVersion;
    if (!asCopy) {
        list.fileName = e;
        s.setup.setText("SouborMediaList", e, setupType::Text);
        list.markSaved();
    }
    bringCoverFiles(doc, previousCovers, e, asCopy, s);
    // Called last, when the file and its cover pictures have been dealt with.
    if (s.afterSave) s.afterSave(e, asCopy);
    return true;
}

}  // namespace catalogue_file
