#pragma once

#include "match3/solver/HeadlessGame.h"

#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// A board, top row first, one letter a cell: G Y V O R B P a normal fruit, r and b a super fruit, - and | a line
/// fruit, * a bomb, x a red fruit that joins groups but stays, . an empty cell, # a hole and ? a random fruit.
using BoardPicture = std::vector<std::string>;

/// A level of 10 moves in which only pink fruits fall in and 99 red ones are wanted.
/// `members` are further members of its JSON object, which replace those.
JSONObject levelFrom(const BoardPicture& picture, std::string_view members = "");

BoardPicture pictureOf(const Table& table);

/// When each cell's fruit goes off in the last plan, top row first; -1 where nothing does.
std::vector<std::vector<int>> burstTimes(const HeadlessGame& game);

} // namespace zovav
