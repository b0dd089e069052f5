#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "document/CatalogueFile.h"
#include "support/FakePasswordVerifier.h"
#include "users/Pbkdf2PasswordVerifier.h"

namespace {

// A catalogue protected in the old plain form opens with its password and is written back
// with a salted verifier that the real verifier accepts and that no longer holds the password.
TEST(CataloguePassword, PlainPasswordBecomesAPbkdf2Verifier) {
    CharacterOrder order;
    FixedClock clock({2026, 1, 2, 3, 4, 5, 0, 0});
    const Pbkdf2PasswordVerifier verifier(Pbkdf2PasswordVerifier::kMinIterations);

    CatalogueDocument doc(clock, order);
    doc.list.passwordProtected = true;
    doc.list.passwordVerifier = "Heslo42";
    doc.list.addRecord(3);
    MemoryOutput plainFile;
    FieldWriter w(plainFile);
    ASSERT_TRUE(catalogue_file::write(doc, w));

    CatalogueDocument opened(clock, order);
    MemoryInput wrongIn(plainFile.bytes());
    FieldReader wrong(wrongIn);
    EXPECT_EQ(catalogue_file::read(opened, wrong, "heslo42", verifier), catalogue_file::ReadResult::WrongPassword);
    MemoryInput rightIn(plainFile.bytes());
    FieldReader right(rightIn);
    ASSERT_EQ(catalogue_file::read(opened, right, "Heslo42", verifier), catalogue_file::ReadResult::Ok);
    EXPECT_EQ(opened.list.count(), 1);
    ASSERT_TRUE(verifier.isVerifier(opened.list.passwordVerifier));
    EXPECT_FALSE(opened.list.passwordVerifier.contains("Heslo42"));

    MemoryOutput hashedFile;
    FieldWriter w2(hashedFile);
    ASSERT_TRUE(catalogue_file::write(opened, w2));
    CatalogueDocument again(clock, order);
    MemoryInput in(hashedFile.bytes());
    FieldReader r(in);
    EXPECT_EQ(catalogue_file::read(again, r, "Heslo42", verifier), catalogue_file::ReadResult::Ok);
    EXPECT_EQ(again.list.passwordVerifier, opened.list.passwordVerifier);
}

}  // namespace
