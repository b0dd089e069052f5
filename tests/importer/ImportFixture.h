/*
 * Fixes the clock and loads the character order before makeNew, so each test begins with the same
 * catalogue.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "document/CatalogueDocument.h"

// A new catalogue for an import to fill.
class ImportFixture : public testing::Test {
protected:
    ImportFixture() : clock({2026, 12, 15, 10, 20, 30, 0, 0}), doc(clock, order) {}

    void SetUp() override {
        ASSERT_TRUE(order.load(LUMIDEX_DATA "/znaky.dat"));
        doc.makeNew();
    }

    // Stays above doc, which takes it at construction.
    CharacterOrder order;
    FixedClock clock;
    CatalogueDocument doc;
};
