#include <gtest/gtest.h>

#include <vector>

#include "core/FieldIO.h"

namespace {

std::vector<uint8_t> written(const std::function<void(FieldWriter&)>& f) {
    MemoryOutput out;
    FieldWriter w(out);
    f(w);
    EXPECT_TRUE(w.ok());
    return out.bytes();
}

TEST(FieldIO, TextsAreComplementedBehindTheirPrefix) {
    EXPECT_EQ(written([](FieldWriter& w) { w.text8("abc"); }), (std::vector<uint8_t>{0x03, 0x9E, 0x9D, 0x9C}));
    EXPECT_EQ(written([](FieldWriter& w) { w.text8(""); }), (std::vector<uint8_t>{0x00}));
    EXPECT_EQ(written([](FieldWriter& w) { w.text16("a"); }), (std::vector<uint8_t>{0x01, 0x00, 0x9E}));
    EXPECT_EQ(written([](FieldWriter& w) { w.bytes32("ab"); }), (std::vector<uint8_t>{2, 0, 0, 0, 'a', 'b'}));
}

TEST(FieldIO, IntegersKeepTheirLowBytes) {
    EXPECT_EQ(written([](FieldWriter& w) { w.i4(-1); }), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(written([](FieldWriter& w) { w.u1(300); }), (std::vector<uint8_t>{44}));
    EXPECT_EQ(written([](FieldWriter& w) { w.writeUInt(0x123456, 3); }), (std::vector<uint8_t>{0x56, 0x34, 0x12}));

    const auto bytes = written([](FieldWriter& w) { w.i4(-1); });
    MemoryInput in(bytes);
    FieldReader r(in);
    EXPECT_EQ(r.i4(), -1);
}

}  // namespace
