#include <gtest/gtest.h>

#include <QApplication>

#include "support/TestWatchdog.h"

// GUI tests drive real widgets; without a display they run on the offscreen platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window's sound worker stays silent in tests.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    armTestWatchdog();
    return RUN_ALL_TESTS();
}
