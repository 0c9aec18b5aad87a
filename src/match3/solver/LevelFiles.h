#pragma once

#include "match3/engine/level/LevelInfo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Where the command-line programs get their levels. Every failure is thrown as a `std::runtime_error`.

namespace zovav {

std::string readTextFile(const std::filesystem::path& file);

/// The numbers of a list such as "7", "1-1560" or "3,20-25", in that order.
std::vector<int> parseLevelNumbers(std::string_view list);

/// Levels of the collections that ship with the game.
std::vector<ExtendedLevelInfo> loadShippedLevels(const std::vector<int>& numbers);

/// The levels of a file that holds one level, one level a line, a collection or a recorded game.
/// A level is numbered by its collection, else by a number under its key "level", else by its place in the file.
std::vector<ExtendedLevelInfo> loadLevelFile(const std::filesystem::path& file);

} // namespace zovav
