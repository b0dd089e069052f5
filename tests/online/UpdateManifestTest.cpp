#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

#include "online/UpdateManifest.h"

namespace {

const std::string kSha(64, 'a');

// A key pair of the test's own; the program is given only its public half.
class SigningKey {
public:
    SigningKey() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {
        size_t length = publicKey_.size();
        EVP_PKEY_get_raw_public_key(key_.get(), publicKey_.data(), &length);
    }
    std::vector<uint8_t> sign(std::string_view message) const {
        std::vector<uint8_t> signature(64);
        size_t length = signature.size();
        const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
        EVP_DigestSign(context.get(), signature.data(), &length, reinterpret_cast<const uint8_t*>(message.data()),
                       message.size());
        return signature;
    }
    const std::vector<uint8_t>& publicKey() const { return publicKey_; }

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_;
    std::vector<uint8_t> publicKey_ = std::vector<uint8_t>(32);
};

std::string manifestText(const std::vector<std::string>& files, const std::string& version = "110") {
    std::string text = "LumidexUpdate\t1\nversion\t" + version + "\n";
    for (const auto& f : files) text += f + "\n";
    return text;
}

std::string entry(const std::string& folder, const std::string& name, const std::string& size = "10") {
    return "file\t" + folder + "\t" + name + "\t" + size + "\t" + kSha;
}

TEST(UpdateManifest, ReadsFilesWithBackslashFoldersIntoCheckedPaths) {
    const auto m = UpdateManifest::read(manifestText({entry("?", "a.exe"), entry("data\\sub", "b.dat", "2048")}));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->version, 110);
    ASSERT_EQ(m->files.size(), 2u);
    EXPECT_EQ(m->files[0].path, "a.exe");
    EXPECT_EQ(m->files[1].path, "data/sub/b.dat");
    EXPECT_EQ(m->files[1].size, 2048u);
    EXPECT_EQ(m->files[1].sha256[0], 0xAA);
    EXPECT_TRUE(m->fits(110, 109));
    EXPECT_FALSE(m->fits(111, 109));  // not the announced version
    EXPECT_FALSE(m->fits(110, 110));  // not newer
    EXPECT_FALSE(m->fits(110, 120));  // a downgrade
}

TEST(UpdateManifest, ItsTextReadsBackAsTheSameManifest) {
    UpdateManifest m;
    m.version = 111;
    m.files.push_back({"lumidex", 5, {}});
    m.files.push_back({"Sounds/deep/info.wav", 0, {}});
    m.files[0].sha256.fill(0x1F);
    const auto read = UpdateManifest::read(m.text());
    ASSERT_TRUE(read) << m.text();
    EXPECT_EQ(read->version, 111);
    ASSERT_EQ(read->files.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read->files[i].path, m.files[i].path);
        EXPECT_EQ(read->files[i].size, m.files[i].size);
        EXPECT_EQ(read->files[i].sha256, m.files[i].sha256);
    }
    EXPECT_NE(m.text().find("file\tSounds/deep\tinfo.wav\t0\t"), std::string::npos);
}

struct BadManifestCase {
    const char* what;
    std::string text;
};

class BadManifest : public ::testing::TestWithParam<BadManifestCase> {};

TEST_P(BadManifest, RefusesTheWholeUpdate) { EXPECT_FALSE(UpdateManifest::read(GetParam().text)) << GetParam().what; }

INSTANTIATE_TEST_SUITE_P(
    Cases, BadManifest,
    ::testing::Values(BadManifestCase{"parent folder", manifestText({entry("?", "a.exe"), entry("?", "..\\x")})},
                      BadManifestCase{"root", manifestText({entry("?", "/etc/x")})},
                      BadManifestCase{"root folder", manifestText({entry("/etc", "x")})},
                      BadManifestCase{"drive", manifestText({entry("C:", "x")})},
                      BadManifestCase{"2 GB", manifestText({entry("?", "a", "2147483648")})},
                      BadManifestCase{"huge size", manifestText({entry("?", "a", "99999999999999999999")})},
                      BadManifestCase{"negative size", manifestText({entry("?", "a", "-1")})},
                      BadManifestCase{"short hash", manifestText({"file\t?\ta\t1\tabc"})},
                      BadManifestCase{"twice", manifestText({entry("?", "a"), entry("?", "a")})},
                      BadManifestCase{"no files", manifestText({})},
                      BadManifestCase{"bad version", manifestText({entry("?", "a")}, "1.10")},
                      BadManifestCase{"foreign", "Jiny\t1\nversion\t110\n" + entry("?", "a")},
                      BadManifestCase{"empty", ""}));

struct PathCase {
    const char* folder;
    const char* name;
    const char* path;  // null: refused
};

class UpdatePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(UpdatePath, StaysInsideTheProgramsFolder) {
    const auto path = updateTargetPath(GetParam().folder, GetParam().name);
    if (GetParam().path)
        EXPECT_EQ(path, std::optional<std::string>(GetParam().path));
    else
        EXPECT_FALSE(path) << *path;
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdatePath,
                         ::testing::Values(PathCase{"?", "a.exe", "a.exe"}, PathCase{"data", "b.dat", "data/b.dat"},
                                           PathCase{"?", "data\\b.dat", "data/b.dat"}, PathCase{"", "x", "x"},
                                           PathCase{"?", "..\\x", nullptr}, PathCase{"data\\..", "x", nullptr},
                                           PathCase{"?", "/etc/x", nullptr}, PathCase{"\\\\server", "x", nullptr},
                                           PathCase{"?", "a//b", nullptr}, PathCase{"?", "./x", nullptr},
                                           PathCase{"?", "", nullptr}, PathCase{"?", "a\nb", nullptr},
                                           PathCase{"c:", "x", nullptr}));

TEST(UpdateSignature, OnlyTheUntouchedManifestWithItsOwnSignaturePasses) {
    const SigningKey key, other;
    const std::string text = manifestText({entry("?", "a.exe")});
    const auto signature = key.sign(text);
    EXPECT_TRUE(signatureValid(key.publicKey(), text, signature));

    std::string tampered = text;
    tampered[tampered.size() - 2] ^= 1;
    EXPECT_FALSE(signatureValid(key.publicKey(), tampered, signature));
    EXPECT_FALSE(signatureValid(other.publicKey(), text, signature));
    EXPECT_FALSE(signatureValid(key.publicKey(), text, other.sign(text)));
    EXPECT_FALSE(signatureValid(key.publicKey(), text, std::vector<uint8_t>(63)));
    EXPECT_FALSE(signatureValid(std::vector<uint8_t>(31), text, signature));
}

}  // namespace
