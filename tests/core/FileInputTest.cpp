#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "core/FieldIO.h"
#include "support/TempFolder.h"

namespace {

class FileInputTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    TempFolder folder;
};

TEST_F(FileInputTest, RemainingCountsDownToTheEnd) {
    const auto path = folder / "data.bin";
    writeFileBytes(path, "0123456789");
    FileInput in;
    ASSERT_TRUE(in.open(path));
    EXPECT_EQ(in.remaining(), 10u);

    std::array<uint8_t, 16> buffer{};
    EXPECT_EQ(in.read(buffer.data(), 3), 3u);
    EXPECT_EQ(in.remaining(), 7u);
    EXPECT_EQ(in.read(buffer.data(), buffer.size()), 7u);
    EXPECT_EQ(buffer[6], '9');
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(in.read(buffer.data(), 1), 0u);
}

// Small field reads are served from a buffer, large ones past it: every mix across the
// buffer's edges must still give the file's bytes in order.
TEST_F(FileInputTest, MixedReadSizesGiveEveryByteInOrder) {
    std::string content(300000, '\0');
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
    const auto path = folder / "large.bin";
    writeFileBytes(path, content);
    FileInput in;
    ASSERT_TRUE(in.open(path));

    const std::array<size_t, 7> sizes = {1, 4, 65533, 7, 70000, 65536, 3};
    std::string read;
    std::vector<uint8_t> chunk;
    for (size_t i = 0; in.remaining() > 0; ++i) {
        chunk.resize(sizes[i % sizes.size()]);
        const size_t n = in.read(chunk.data(), chunk.size());
        ASSERT_GT(n, 0u);
        read.append(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(in.remaining(), content.size() - read.size());
    }
    EXPECT_EQ(read, content);
    EXPECT_EQ(in.read(chunk.data(), 1), 0u);
}

// The field reader takes fields straight from the buffer and falls back to copying where a
// field straddles its edge: texts of every length across several refills must read back whole.
TEST_F(FileInputTest, FieldsAcrossBufferEdgesReadBackWhole) {
    std::vector<TNString> texts;
    MemoryOutput out;
    FieldWriter w(out);
    for (int32_t i = 0; i < 900; ++i) {
        std::string text(static_cast<size_t>(i * 37 % 700), '\0');
        for (size_t j = 0; j < text.size(); ++j) text[j] = static_cast<char>((i + j) % 256);
        texts.emplace_back(text);
        w.text16(texts.back());
        w.u4(static_cast<uint32_t>(i));
    }
    ASSERT_TRUE(w.ok());
    ASSERT_GT(out.bytes().size(), 4u * 65536u);
    const auto path = folder / "fields.bin";
    writeFileBytes(path, std::string_view(reinterpret_cast<const char*>(out.bytes().data()), out.bytes().size()));

    FileInput in;
    ASSERT_TRUE(in.open(path));
    FieldReader r(in);
    for (int32_t i = 0; i < 900; ++i) {
        TNString text;
        ASSERT_TRUE(r.text16(text)) << i;
        EXPECT_EQ(text, texts[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(r.u4(), static_cast<uint32_t>(i));
    }
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

// A file cut inside a field fails the reader there, whichever path the field took.
TEST_F(FileInputTest, FileCutInsideAFieldFailsTheReader) {
    MemoryOutput out;
    FieldWriter w(out);
    w.text16(TNString(std::string(65000, 'x')));  // the next text straddles the buffer edge
    w.text16(TNString(std::string(3000, 'y')));
    const auto& bytes = out.bytes();
    const auto path = folder / "cut.bin";
    writeFileBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size() - 1));

    FileInput in;
    ASSERT_TRUE(in.open(path));
    FieldReader r(in);
    TNString first, second;
    EXPECT_TRUE(r.text16(first));
    EXPECT_FALSE(r.text16(second));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.u4(), 0u);
}

TEST_F(FileInputTest, RefusesWhatIsNotARegularFile) {
    FileInput in;
    EXPECT_FALSE(in.open(folder.path()));
    EXPECT_FALSE(in.isOpen());
    EXPECT_FALSE(in.open(folder / "missing.dtb"));
    EXPECT_FALSE(in.isOpen());
    EXPECT_EQ(in.remaining(), 0u);
}

TEST_F(FileInputTest, TextClaimingMoreThanTheFileIsRefused) {
    const auto path = folder / "short.bin";
    writeFileBytes(path, std::string_view("\x10\x00\x00\x00"
                                          "abc",
                                          7));
    FileInput in;
    ASSERT_TRUE(in.open(path));
    FieldReader r(in);
    TNString s;
    EXPECT_FALSE(r.text32(s));
    EXPECT_EQ(s.length(), 0);
}

}  // namespace
