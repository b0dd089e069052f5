#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1250.h"

// Contacts files written field by field by the tests themselves, independently of the
// program's writer, so a round trip compares against the layout and not against itself.
class Bytes {
public:
    Bytes& uint(uint32_t v, int width) {
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& u1(uint32_t v) { return uint(v, 1); }
    Bytes& u2(uint32_t v) { return uint(v, 2); }
    Bytes& u4(uint32_t v) { return uint(v, 4); }
    // Utf8 texts become Windows-1250, then every byte is stored complemented.
    Bytes& text(std::string_view utf8, int prefixWidth) {
        const TNString cp = cz(utf8);
        uint(static_cast<uint32_t>(cp.length()), prefixWidth);
        for (char c : cp.view()) bytes.push_back(static_cast<char>(~static_cast<unsigned char>(c)));
        return *this;
    }
    Bytes& t8(std::string_view utf8) { return text(utf8, 1); }
    Bytes& t16(std::string_view utf8) { return text(utf8, 2); }
    Bytes& t32(std::string_view utf8) { return text(utf8, 4); }
    Bytes& raw(std::string_view plain) {
        bytes += plain;
        return *this;
    }
    size_t size() const { return bytes.size(); }
    void patchU4(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }

    std::string bytes;
};

struct ContactEntry {
    int32_t id = 1;
    std::string name;  // utf8
    std::vector<int32_t> groups;
    int seed = 0;  // makes every other field of the contact distinct
};

struct FileContents {
    std::string magic = "QvtzContacts";
    uint16_t version = 1;
    uint16_t programNumber = 4;
    std::string creator = "jiný-program";
    int32_t nextId = 40;
    uint32_t extensionFlag = 0;
    uint32_t extensionLength = 0;
    std::vector<ContactEntry> contacts;
};

// Where the counts of a built file lie, for tests that damage them.
struct BuiltFile {
    std::string bytes;
    size_t contactCountAt = 0;
    size_t groupCountAt = 0;
    size_t columnCountAt = 0;
    size_t extensionLengthAt = 0;
    size_t firstContactGroupCountAt = 0;
    size_t firstContactLastTextAt = 0;  // the length prefix of its last Text32
};

inline std::string seeded(std::string_view field, int seed) { return std::string(field) + std::to_string(seed); }

// Every field set and every reserved field non-zero; reserved flag 0 holds 2, so a reader
// that turns it into a bool cannot write it back unchanged.
inline void contactRecord(Bytes& b, const ContactEntry& c, BuiltFile* marks) {
    const auto s = [&](std::string_view f) { return seeded(f, c.seed); };
    const uint32_t k = static_cast<uint32_t>(c.seed);
    b.u4(static_cast<uint32_t>(c.id));
    if (marks) marks->firstContactGroupCountAt = b.size();
    b.u4(static_cast<uint32_t>(c.groups.size()));
    for (int32_t g : c.groups) b.u4(static_cast<uint32_t>(g));
    b.t16(c.name).t8(s("rezerva-")).u1(2).u1(2);
    b.u1(29).u1(2).u2(1984).u1(1);
    b.u2(1001 + k).t8(s("tel1-")).u2(1002 + k).u2(1003 + k).t8(s("tel2-")).u2(1004 + k).u2(1005 + k);
    b.t8(s("tel3-")).u2(1006 + k);
    b.t8(s("mail1-")).t8(s("mail2-")).t8(s("mobil-")).t16(s("www-")).t8(s("icq-")).t8(s("skype-"));
    b.t8(s("Křestní-")).t8(s("Druhé-")).t8(s("Příjmení-")).t8(s("Ing.-")).t8(s("Ph.D.-"));
    b.t8(s("Ulice-")).t8(s("PSČ-")).t8(s("Obec-")).t8(s("Okres-")).t8(s("Kraj-")).t8(s("Stát-")).t8(s("pevná-"));
    b.t8(s("firma-")).t8(s("pozice-")).t8(s("obor-")).t8(s("teloff-")).t16(s("internet-"));
    b.t8(s("průkaz-")).t8(s("účet-")).t8(s("pom1-")).t8(s("pom2-")).t8(s("pom3-")).t16(s("Poznámky\r\nřádek-"));
    b.u1(0).u1(1).u1(7).u1(255);
    b.u4(0xDEADBEEF).u4(7 + k).u4(0xFFFFFFFF);
    b.t32(s("dlouhá-rezerva-2-")).t32(s("r3-"));
    if (marks) marks->firstContactLastTextAt = b.size();
    b.t32(s("r4-"));
}

inline BuiltFile buildFile(const FileContents& contents) {
    BuiltFile built;
    Bytes b;
    b.u2(static_cast<uint32_t>(contents.magic.size()))
        .raw(contents.magic)
        .u2(contents.version)
        .u2(contents.programNumber);
    b.t8(contents.creator);
    built.contactCountAt = b.size();
    b.u4(static_cast<uint32_t>(contents.contacts.size()));
    built.groupCountAt = b.size();
    b.u4(3);
    b.u4(0).u4(0xFFFFFF).t8("Rodina").t16("");
    b.u4(7).u4(0x123456).t8("Hokej").t16("Úterní parta");
    b.u4(0xFFFFFFFE).u4(0).t8("Záporná").t16("id -2");
    b.u4(static_cast<uint32_t>(contents.nextId));
    // Column set, version 2, two columns.
    b.u2(2);
    built.columnCountAt = b.size();
    b.u4(2).u4(9);
    b.u4(3).t8("slNazev").t8("Jméno").t8("nápověda").u2(150).u1(1).u1(0).u1(1).u2(20).u1(2).u1(1).u1(1).u1(0);
    b.u4(8).t8("slTelefon").t8("Telefon").t8("").u2(90).u1(0).u1(1).u1(0).u2(0).u1(1).u1(0).u1(0).u1(1);
    b.u4(contents.extensionFlag);
    built.extensionLengthAt = b.size();
    b.u4(contents.extensionLength);
    for (size_t i = 0; i < contents.contacts.size(); ++i) {
        contactRecord(b, contents.contacts[i], i == 0 ? &built : nullptr);
        if (contents.extensionFlag > 0) b.raw(std::string(contents.extensionLength, '\x5A'));
    }
    built.bytes = std::move(b.bytes);
    return built;
}

// Three contacts in name order, each in some groups.
inline std::vector<ContactEntry> threeContacts() {
    return {{12, "Adam Novák", {0, 7}, 1}, {5, "Bára Malá", {}, 2}, {30, "Čeněk Dvořák", {99}, 3}};
}
