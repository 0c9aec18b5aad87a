#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/json/Json.h"
#include "model/Blueprint.h"

// The campaign as a whole: its length, its difficulty curve and its files.

namespace zovav::levels {

constexpr int kFewestMoves = 12;
constexpr int kMostMoves = 40;
constexpr int kPortalDebut = 34;
constexpr int kSpawnDebut = 46;
/// The first levels must be won by a person, who plays worse than the solver, at least this often, in percent.
constexpr int kPersonHeldLevels = 30;
constexpr double kLeastPersonRate = 80;
/// After the first levels the curve eases into its waves, or a beginner would meet them at once.
constexpr int kFirstRunInLevel = 27;
constexpr int kLastRunInLevel = 50;

int levelCount();
bool isHard(int number);
bool isRunIn(int number);
bool isTutorial(int number);
std::string backgroundOf(int number);

/// The solver's win rate, in percent, that a level should have.
struct Band {
    int low;
    int target;
    int high;

    bool contains(double rate) const { return rate >= low && rate <= high; }
    /// Whether nobody is meant to lose.
    bool isGentle() const { return low >= 90; }
};

Band bandOf(int number);

/// Gives a drawn board what every level has: a version, a background, and moves and stars until it is tuned.
void completeDraft(Blueprint& level);

/// The levels of every collection file in the folder, in order.
std::vector<JSONObject> readCampaign(const std::filesystem::path& folder);
std::vector<Blueprint> readBlueprints(const std::vector<JSONObject>& levels);
void writeCampaign(const std::vector<Blueprint>& levels, const std::filesystem::path& folder);

} // namespace zovav::levels
