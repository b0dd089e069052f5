/*
 * Checks the list type behind chapters, covers, media and tracks: adding, removing, swapping,
 * resizing, copying and its stored form. Most tests use chapters, because their titles show the
 * order of the items at a glance. An index or count out of range is answered with false and leaves
 * the list unchanged. In the stored form a version and a count come before the items, and the
 * reader has to doubt both before it makes room.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBytes.h"
#include "catalogue/TNMediaAudio.h"
#include "catalogue/TNMediaKniha.h"
#include "catalogue/TNMediaObaly.h"

namespace {

// Copies the titles into strings of their own, so a whole list can be compared with a literal one.
std::vector<std::string> names(const TNMediaKnihaKapitoly& list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.count(); ++i) out.emplace_back(list[i].Nazev.view());
    return out;
}

TNMediaKnihaKapitoly chapters(std::initializer_list<const char*> titles) {
    TNMediaKnihaKapitoly list;
    for (const char* t : titles) list.add(TNString(t));
    return list;
}

// add returns the index of the new item, so the first gets 0 and the second 1. Fields other than
// the title keep their defaults.
TEST(TNSubList, AddStartsTheItemWithTheGivenTitle) {
    TNMediaKnihaKapitoly list;
    EXPECT_EQ(list.add(TNString("Kapitola")), 0);
    EXPECT_EQ(list.add(TNString("Next")), 1);
    EXPECT_EQ(names(list), (std::vector<std::string>{"Kapitola", "Next"}));
    EXPECT_EQ(list[1].Popis, TNString());

    TNMediaObaly covers;
    EXPECT_EQ(covers.add(), 0);
    EXPECT_EQ(covers[0], TNMediaObal{});
}

TEST(TNSubList, RemoveMovesTheFollowingItemsUp) {
    struct Case {
        int32_t index;
        bool removed;
        std::vector<std::string> left;
    };
    // Index 4 equals the count and is the first one outside; it and -1 must leave all four items.
    const Case cases[] = {
        {0, true, {"b", "c", "d"}},       {1, true, {"a", "c", "d"}},        {3, true, {"a", "b", "c"}},
        {4, false, {"a", "b", "c", "d"}}, {-1, false, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        TNMediaKnihaKapitoly list = chapters({"a", "b", "c", "d"});
        EXPECT_EQ(list.remove(c.index), c.removed) << c.index;
        EXPECT_EQ(names(list), c.left) << c.index;
    }
}

TEST(TNSubList, SwapExchangesTwoItems) {
    TNMediaKnihaKapitoly list = chapters({"a", "b", "c"});
    EXPECT_TRUE(list.swap(0, 1));
    EXPECT_EQ(names(list), (std::vector<std::string>{"b", "a", "c"}));
    // Swapping an item with itself counts as success and changes nothing, whereas index 3 is one
    // past the end.
    EXPECT_TRUE(list.swap(2, 2));
    EXPECT_FALSE(list.swap(2, 3));
    EXPECT_FALSE(list.swap(-1, 0));
    EXPECT_EQ(names(list), (std::vector<std::string>{"b", "a", "c"}));
}

TEST(TNSubList, ResizeAddsDefaultItemsAndRefusesNegativeCounts) {
    TNMediaKnihaKapitoly list = chapters({"a", "b"});
    EXPECT_FALSE(list.resize(-1));
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(list.resize(4));
    EXPECT_EQ(names(list), (std::vector<std::string>{"a", "b", "", ""}));
    EXPECT_TRUE(list.resize(1));
    EXPECT_EQ(names(list), (std::vector<std::string>{"a"}));
}

// The lists are nested, media holding tracks, so the copy has to reach the inner list as well. The
// item already in the target is replaced, not kept beside the new one.
TEST(TNSubList, CopyIsDeepAndTakesTheVersion) {
    TNMediaAudioMedia source;
    source.version = 3;
    source.add(TNString("CD 1"));
    source[0].Stopy.add(TNString("Intro"));
    TNMediaAudioMedia target;
    target.add(TNString("old"));

    ASSERT_TRUE(target.copyFrom(source));
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.version, 3);
    source[0].Stopy[0].Nazev = "changed";
    EXPECT_EQ(target[0].Stopy[0].Nazev, TNString("Intro"));
}

TEST(TNSubList, ReadsWhatItWrote) {
    TNMediaKnihaKapitoly list = chapters({"a", "b"});
    list[1].Popis = "long text";
    const auto bytes = bytesOf(list);
    // The old chapter must be gone after the read, which replaces the list and does not append to
    // it.
    TNMediaKnihaKapitoly back = chapters({"stale"});
    EXPECT_TRUE(readFrom(bytes, back).ok);
    EXPECT_EQ(back, list);
}

// Frames a reader must refuse without allocating for the claimed items.
TEST(TNSubList, RefusesDamagedFrames) {
    // All nine covers are complete at 10 bytes each, so the input is long enough and only the
    // capacity of eight can refuse it.
    const std::vector<uint8_t> nineEmptyCovers = [] {
        Bytes b;
        b.u2(1).u4(9);
        for (int i = 0; i < 9; ++i) b.u2(0).u4(0).u2(0).u2(0);
        return b.bytes();
    }();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Each case breaks one thing. The third claims three covers but has bytes for one, and the
    // last ends after two of the four count bytes.
    const Case cases[] = {
        {"version 2", Bytes().u2(2).u4(0).bytes()},
        {"version 0", Bytes().u2(0).u4(0).bytes()},
        {"count beyond the input", Bytes().u2(1).u4(3).u2(0).u4(0).u2(0).u2(0).bytes()},
        {"count of 4 billion", Bytes().u2(1).u4(0xFFFFFFFF).bytes()},
        {"nine covers, capacity eight", nineEmptyCovers},
        {"thumbnail claims 0xFFFFFFFF bytes", Bytes().u2(1).u4(1).u2(0).u4(0xFFFFFFFF).u2(0).u2(0).bytes()},
        {"frame cut short", Bytes().u2(1).u2(0).bytes()},
    };
    for (const Case& c : cases) {
        TNMediaObaly covers;
        EXPECT_FALSE(readFrom(c.bytes, covers).ok) << c.what;
    }
}

}  // namespace
