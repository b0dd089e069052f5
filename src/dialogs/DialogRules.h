#pragma once

#include <cstdint>
#include <string_view>

#include "core/TNString.h"

// The opening and closing rules every dialog page shares.
namespace dialog_rules {

// Dialogs open on top of each other at most this deep.
inline constexpr int32_t kMaxOpenDialogs = 32;
inline constexpr int32_t kBannerHeight = 56;
inline constexpr int32_t kButtonBarHeight = 36;
// The close button's right edge from the bar's, and the gap to the save button left of it.
inline constexpr int32_t kCloseButtonMargin = 5;
inline constexpr int32_t kButtonGap = 3;

// Titles "CHYBA", error icon.
TNString errorTitle();
TNString openRefusedText();
TNString preparationFailedText();

// What closing a page without saving means.
enum class CloseRule {
    Plain,
    EndsProgram,       // the log-in page: without a user the program cannot go on
    AskBeforeClosing,  // the catalogue password: closing gives up opening the file
};
CloseRule closeRuleOf(std::string_view page);
TNString closeQuestionText();
TNString closeQuestionTitle();

struct Rect {
    int32_t left = 0, top = 0, width = 0, height = 0;
};
// Top-left corner of a window of the size centred over the outer window, in integer halves.
Rect centredOver(const Rect& outer, int32_t width, int32_t height);

}  // namespace dialog_rules
