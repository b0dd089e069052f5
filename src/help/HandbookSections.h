#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where the handbook tells of each part of the program. A section is a page of the handbook
// and, after "#", the anchor of its heading.
namespace handbook {

inline constexpr std::string_view kContents = "index.html";
inline constexpr std::string_view kMainWindow = "seznam.html#okno";
inline constexpr std::string_view kQuestions = "dotazy.html";

// The section of a dialog page (its registered name); nothing for a page the handbook does not know.
std::optional<std::string_view> sectionOfPage(std::string_view page);

// The handbook's folder: beside the program (a build tree, a portable copy), else where the
// package installs it, relative to the program; nothing when neither holds its contents page.
std::optional<std::filesystem::path> folder(const std::filesystem::path& programFolder);

}  // namespace handbook
