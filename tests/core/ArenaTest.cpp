/*
 * Checks that memory taken from an arena outlives the arena itself and is given back block by
 * block. While a scope is active, new texts, vectors and objects draw from its arena; outside one
 * they use the heap. A block stays alive until its last user is gone, so the tests record the
 * number of live blocks first and expect to return to it.
 */
#include "core/Arena.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/TNString.h"

namespace {

using Ints = std::vector<int32_t, arena::Allocator<int32_t>>;

// Made before any arena exists, so given back after everything made later, at exit.
TNString textHeldUntilExit;  // NOLINT: the case under test
Ints idsHeldUntilExit;       // NOLINT

struct Counted {
    explicit Counted(int v) : value(v) {}
    int value;
};

TEST(Arena, WhatWasTakenInAScopeLivesOnAndChangesAfterTheArenaIsGone) {
    const size_t before = arena::blocksAlive();
    TNString text;
    Ints ints;
    std::unique_ptr<Counted, arena::Delete<Counted>> object;
    {
        // The scope is declared after its arena and therefore ends before the arena is destroyed.
        arena::Arena memory;
        const arena::Scope scope(memory);
        text = TNString(std::string(100, 'x'));
        ints.assign(1000, 7);
        object.reset(arena::make<Counted>(42));
        EXPECT_GT(arena::blocksAlive(), before);
    }
    EXPECT_EQ(text.view(), std::string(100, 'x'));
    EXPECT_EQ(ints.size(), 1000u);
    EXPECT_EQ(ints.back(), 7);
    EXPECT_EQ(object->value, 42);

    // Changes after the scope take the heap and give the arena's bytes back.
    ASSERT_TRUE(text.resize(3));
    EXPECT_EQ(text.view(), "xxx");
    // Growing from 1000 to 5000 elements needs new storage, so the old values must be carried
    // over: element 999 is still 7 and element 4999 is 8.
    ints.resize(5000, 8);
    EXPECT_EQ(ints[999], 7);
    EXPECT_EQ(ints[4999], 8);
    object.reset();
    EXPECT_EQ(arena::blocksAlive(), before);
}

TEST(Arena, ABlockGoesBackWithItsLastUserOnAnyThread) {
    const size_t before = arena::blocksAlive();
    auto first = std::make_unique<TNString>();
    auto second = std::make_unique<TNString>();
    TNString copy;
    {
        arena::Arena memory;
        const arena::Scope scope(memory);
        *first = TNString("první");
        *second = TNString("druhý");
    }
    copy = *second;  // outside the scope: the heap
    // Both texts share one block. Releasing the first leaves it alive for the second, and
    // releasing the second frees it.
    EXPECT_EQ(arena::blocksAlive(), before + 1);
    first.reset();
    EXPECT_EQ(arena::blocksAlive(), before + 1);
    // Joined before the count is read, so the release on the other thread has finished by then.
    std::thread([&] { second.reset(); }).join();
    EXPECT_EQ(arena::blocksAlive(), before);
    EXPECT_EQ(copy.view(), "druhý");
}

TEST(Arena, ManyBlocksAndRequestsTooLargeForOne) {
    const size_t before = arena::blocksAlive();
    std::vector<TNString> texts;
    TNString large;
    {
        arena::Arena memory;
        const arena::Scope scope(memory);
        // 20000 texts of 300 characters come to 6,000,000 bytes, meant to spread over several
        // blocks.
        for (int i = 0; i < 20000; ++i) texts.emplace_back(std::string(300, static_cast<char>('a' + i % 26)));
        large = TNString(std::string(arena::kBlockBytes, 'L'));
    }
    EXPECT_GT(arena::blocksAlive(), before + 1);
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(texts[static_cast<size_t>(i)][299], 'a' + i % 26);
    EXPECT_EQ(large.length(), static_cast<int32_t>(arena::kBlockBytes));
    texts.clear();
    // The large text is still held here, so the count shows that a request of this size does not
    // keep a counted block alive.
    EXPECT_EQ(arena::blocksAlive(), before);
}

TEST(Arena, MemoryHeldUntilTheProgramEndsGoesBackSafely) {
    arena::Arena memory;
    const arena::Scope scope(memory);
    // The real check comes at program exit, when these statics are destroyed long after the arena;
    // nothing can be asserted then, so the program simply has to end normally.
    textHeldUntilExit = TNString("do konce");
    idsHeldUntilExit.assign(10, 3);
    EXPECT_EQ(textHeldUntilExit.view(), "do konce");
}

TEST(Arena, ScopesNestAndEndInOrder) {
    const size_t before = arena::blocksAlive();
    TNString outerText;
    TNString innerText;
    TNString afterText;
    {
        arena::Arena outer;
        const arena::Scope outerScope(outer);
        {
            arena::Arena inner;
            const arena::Scope innerScope(inner);
            innerText = TNString("vnitřní");
        }
        outerText = TNString("vnější");
        // One block is kept by the inner text although its arena is gone, the other by the outer
        // text, which went to the outer arena again once the inner scope had ended.
        EXPECT_EQ(arena::blocksAlive(), before + 2);
    }
    afterText = TNString("potom");
    innerText.clear();
    outerText.clear();
    EXPECT_EQ(arena::blocksAlive(), before);
    EXPECT_EQ(afterText.view(), "potom");
}

}  // namespace
