#pragma once

#include <string>
#include <vector>

#include "solving/Trial.h"

namespace zovav::levels {

/// How the solver and a person fared on one level, in percent of their games.
struct Result {
    int number = 0;
    double winRate = 0;
    double deadRate = 0;
    double personRate = 0;
};

/// Each player plays `games` games a level.
std::vector<Result> measure(const std::vector<JSONObject>& levels, Series series, int games, int jobs);

/// Names the levels that the solver wins on none of a fixed run of seeds.
std::vector<std::string> findUnwinnable(const std::vector<JSONObject>& levels, int jobs);

/// Names the first levels that a person loses too often on a fixed run of seeds.
std::vector<std::string> findTooHardForPeople(const std::vector<JSONObject>& levels, int jobs);

/// A Markdown table with a row for each sort of level.
std::string summarise(const std::vector<Result>& results);

/// Where the results break the promises of the difficulty curve.
std::vector<std::string> findCurveFaults(const std::vector<Result>& results);

} // namespace zovav::levels
