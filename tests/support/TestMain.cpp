/*
 * Starts GoogleTest and arms the watchdog before the first test runs.
 */
#include <gtest/gtest.h>

#include "support/TestWatchdog.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    armTestWatchdog();
    return RUN_ALL_TESTS();
}
