/*
 * Prints the short summary of a file as "name: value" lines, with one printInfo overload for each
 * type of content. They share printHeader, so each summary starts with the kind and version.
 * Nothing is flushed or tested here; the caller does that after the last line.
 */
#include "cli/Info.h"

namespace {

void printHeader(std::ostream& out, const FileHeader& header) {
    out << "kind: " << kindName(header.kind) << '\n' << "version: " << header.version << '\n';
}

}  // namespace

void printInfo(std::ostream& out, const FileHeader& header, const CountedCatalogue& catalogue) {
    const CatalogueDocument& doc = catalogue.doc;
    const TNMediaList& list = doc.list;
    printHeader(out, header);
    // The number of records comes from CountedCatalogue and not from the list, because info opens
    // the catalogue for counting, without memory for all records. The other counts are read from
    // the document itself.
    out << "records: " << catalogue.records << '\n'
        << "loans: " << doc.loans.count() << '\n'
        << "passwordProtected: " << (list.passwordProtected ? "yes" : "no") << '\n'
        << "Kategorie: " << list.kategorie.list.count() << '\n'
        << "Keywords: " << list.keywords.list.count() << '\n'
        << "Regiony: " << list.regiony.list.count() << '\n'
        << "Zvuky: " << list.zvuky.list.count() << '\n'
        << "Titulky: " << list.titulky.list.count() << '\n';
}

void printInfo(std::ostream& out, const FileHeader& header, const TNKontakty& contacts) {
    printHeader(out, header);
    out << "contacts: " << contacts.count() << '\n' << "groups: " << contacts.groups.count() << '\n';
}

void printInfo(std::ostream& out, const FileHeader& header, const TNSetup& setup) {
    printHeader(out, header);
    out << "entries: " << setup.count() << '\n';
}

void printInfo(std::ostream& out, const FileHeader& header, const TNUzivatele& users) {
    printHeader(out, header);
    out << "accounts: " << users.count() << '\n';
}
