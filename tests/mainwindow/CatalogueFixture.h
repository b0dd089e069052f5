#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "core/TNSetup.h"
#include "document/CatalogueDocument.h"
#include "support/FakePlatform.h"
#include "support/RandomRecords.h"

// A new catalogue with the real character order and default settings, filled by the test.
struct CatalogueFixture {
    CatalogueFixture() : clock({2026, 3, 5, 10, 20, 30, 0, 0}), doc(clock, order) {
        EXPECT_TRUE(order.load(LUMIDEX_DATA "/znaky.dat"));
    }

    // A record of the kind with the name; its index.
    int32_t add(int32_t typ, const TNString& name = {}) {
        const int32_t index = doc.list.addRecord(typ);
        doc.list.record(index).Nazev = name;
        return index;
    }

    // Random records of kinds 1-3; each keeps the ID the catalogue gave it.
    void addRandom(int32_t count, uint32_t seed) {
        RandomRecords random(seed);
        for (int32_t i = 0; i < count; ++i) {
            const TNMediaItem m = random.record(static_cast<int32_t>(1 + random.upTo(2)));
            doc.list.record(add(m.Typ)).copyFrom(m, false);
        }
    }

    CharacterOrder order;
    FixedClock clock;
    CatalogueDocument doc;
    TNSetup setup;
    FakePlatform platform;
};
