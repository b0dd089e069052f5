#pragma once

#include <string_view>

#include "core/Clock.h"
#include "core/TNString.h"

// Names of safety copies, made from the moment of copying and the source's file name (its
// name and extension, no folder). Texts are Windows-1250 like every name the program holds.
namespace copy_names {

// "Záloha 2024-05-01 filmy.dtb": proposed for a one-off copy.
TNString oneOff(const LocalTime& when, const TNString& fileName);

// "20240501_1530_filmy.dtb": an automatic copy; one per minute and file.
TNString automatic(const LocalTime& when, const TNString& fileName);

// True when the name is an automatic copy of that file name.
bool isAutomaticCopyOf(const TNString& name, const TNString& fileName);

// "filmy.<label>-20240501-1530.dtb": a file kept aside before anything replaces it.
TNString aside(const LocalTime& when, const TNString& fileName, std::string_view label);
// "filmy.poskozeno-20240501-1530.dtb": a damaged file kept aside.
inline TNString damaged(const LocalTime& when, const TNString& fileName) { return aside(when, fileName, "poskozeno"); }

}  // namespace copy_names
