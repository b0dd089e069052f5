#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "contacts/ContactsFileContext.h"
#include "contacts/ContactsStorage.h"
#include "contacts/TNKontakty.h"
#include "core/CharacterOrder.h"
#include "core/Cp1250.h"
#include "core/TNSetup.h"
#include "core/TNSetupItem.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

// An address book with the shipped character order, a settings store, a fake platform and
// a fresh folder for its files.
class ContactsFixture : public testing::Test {
protected:
    ContactsFixture() {
        EXPECT_TRUE(order.load(std::filesystem::path(LUMIDEX_DATA) / "znaky.dat"));
        EXPECT_TRUE(folder.ok());
    }

    // Paths of the temporary folder are ASCII, so the text is the path itself.
    TNString pathOf(std::string_view name) const { return TNString((folder / name).string()); }
    std::filesystem::path fileOf(std::string_view name) const { return folder / name; }

    bool open(std::string_view name, bool asCurrentFile = true) {
        return openContacts(contacts, pathOf(name), asCurrentFile, context);
    }
    bool save(std::string_view name, bool asCurrentFile = true) {
        return saveContacts(contacts, pathOf(name), asCurrentFile, context);
    }

    void setFirstOpened(bool on) { setup.setInt(contactsSetting::kFirstOpened, on ? 1 : 0, setupType::Flag); }
    void setFileSetting(const TNString& path) { setup.setText(contactsSetting::kFile, path, setupType::Text); }
    TNString fileSetting() const { return setup.getText(contactsSetting::kFile); }

    // A new address book: the five default groups and nothing else.
    void expectNewAddressBook() const {
        EXPECT_EQ(contacts.count(), 0);
        EXPECT_EQ(contacts.nextContactId(), 1);
        EXPECT_EQ(contacts.creator, "pelnik-2");
        ASSERT_EQ(contacts.groups.count(), 5);
        EXPECT_EQ(cp1250::toUtf8(contacts.groups[3].name), "Zákazníci");
        EXPECT_EQ(contacts.columns.count(), 0);
        EXPECT_EQ(contacts.extensionFlag, 0);
    }

    TempFolder folder;
    FakePlatform platform;
    TNSetup setup;
    CharacterOrder order;
    TNKontakty contacts{order};
    ContactsFileContext context{setup, platform};
};
