/*
 * Judges the campaign as a whole, once each level has passed its own rules: likeness between
 * levels, variety of shapes and motifs, and how long a kind or fitting stays away. The checks
 * append to one shared list of faults. They expect the levels sorted by number and without gaps,
 * because they compare neighbours and test distances for equality.
 */
#include "checks/CampaignRules.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "checks/Layout.h"
#include "checks/LevelRules.h"
#include "model/Campaign.h"

namespace zovav::levels {

namespace {

using Faults = std::vector<std::string>;
using Levels = std::vector<Blueprint>;

constexpr std::size_t kFewestShapes = 60;
// A share of levelCount(), rounded down. Were there 300 levels, a motif could be used 15 times.
constexpr int kMostPercentOfOneMotif = 5;
constexpr std::size_t kMostFeatures = 4;
constexpr int kLongestAbsence = 80;

// Neighbours are held to a stricter rule than distant levels: they may share neither shape nor
// aims, while a layout may not return anywhere. Comparing every pair grows with the square of the
// number of levels, so the layouts are built once beforehand.
void checkLikeness(const Levels& levels, Faults& faults) {
    const std::vector<Layout> layouts(levels.begin(), levels.end());
    for (std::size_t index = 1; index < levels.size(); ++index) {
        const Blueprint& level = levels[index];
        if (shapeKey(level) == shapeKey(levels[index - 1]) || aimsKey(level) == aimsKey(levels[index - 1])) {
            faults.push_back(fmt::format("Level {}: it has the shape or the aims of the level before", level.number));
        }
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (layouts[index].resembles(layouts[earlier])) {
                faults.push_back(
                    fmt::format("Level {}: it has the layout of level {}", level.number, levels[earlier].number));
            }
        }
    }
}

void checkVariety(const Levels& levels, Faults& faults) {
    std::set<std::string> shapes;
    std::map<std::string, int> motifs;
    for (const Blueprint& level : levels) {
        shapes.insert(shapeKey(level));
        // Equality and not "greater" reports a motif once, at the first level over the limit. With
        // 300 levels that would be the sixteenth use.
        if (++motifs[level.motif] == levelCount() * kMostPercentOfOneMotif / 100 + 1) {
            faults.push_back(fmt::format(R"(Level {}: the motif "{}" is used too often)", level.number, level.motif));
        }
    }
    if (shapes.size() < kFewestShapes) {
        faults.push_back(fmt::format("The campaign has only {} board shapes", shapes.size()));
    }
}

/// Portals and spawns are no kinds, but are forgotten as easily.
void checkFittings(const Levels& levels, Faults& faults) {
    // Counting starts at the debut, so the levels before it are no absence.
    int lastPortals = kPortalDebut;
    int lastSpawns = kSpawnDebut;
    for (const Blueprint& level : levels) {
        lastPortals = level.portals.empty() ? lastPortals : level.number;
        lastSpawns = level.spawns.empty() ? lastSpawns : level.number;
        // Reports each gap once. If portals were last in level 100, level 180 gets the fault and
        // level 181 does not.
        if (level.number - lastPortals == kLongestAbsence) {
            faults.push_back(fmt::format("Level {}: portals have not appeared for 80 levels", level.number));
        }
        if (level.number - lastSpawns == kLongestAbsence) {
            faults.push_back(fmt::format("Level {}: spawns have not appeared for 80 levels", level.number));
        }
    }
}

void checkPacing(const Levels& levels, Faults& faults) {
    // Kinds are told apart by address, so features() and allKinds() must point to the same
    // objects.
    std::map<const Kind*, int> lastSeen;
    for (const Blueprint& level : levels) {
        const std::vector<const Kind*> features = level.features();
        if (features.size() > kMostFeatures) {
            faults.push_back(fmt::format("Level {}: it mixes more than four kinds", level.number));
        }
        for (const Kind* kind : features) {
            lastSeen[kind] = level.number;
            // On its debut a kind without a tutorial has to explain itself, which it cannot do
            // among other features.
            if (kind->debut == level.number && !isTutorial(level.number) && features.size() > 1) {
                faults.push_back(
                    fmt::format("Level {}: {} has no tutorial, and must come alone", level.number, kind->name));
            }
        }
        for (const Kind& kind : allKinds()) {
            // A kind not seen yet gets the entry 0 here, and the debut takes its place. Before the
            // debut the distance is negative and cannot match.
            const int since = std::max(lastSeen[&kind], kind.debut);
            if (kind.isFeature() && level.number - since == kLongestAbsence) {
                faults.push_back(fmt::format("Level {}: {} has not appeared for 80 levels", level.number, kind.name));
            }
        }
    }
    for (const Kind& kind : allKinds()) {
        // Level numbers start at 1, so 0 can only mean that the kind never appeared.
        if (kind.isFeature() && lastSeen[&kind] == 0) {
            faults.push_back(fmt::format("The campaign lacks {}", kind.name));
        }
    }
}

} // namespace

std::vector<std::string> findCampaignFaults(const Levels& levels) {
    Faults faults;
    for (const Blueprint& level : levels) {
        std::ranges::copy(findFaults(level), std::back_inserter(faults));
    }
    // The layouts are grids of fixed size, so boards that are too large must be refused before
    // they are built.
    if (faults.empty()) {
        checkLikeness(levels, faults);
        checkVariety(levels, faults);
        checkPacing(levels, faults);
        checkFittings(levels, faults);
    }
    return faults;
}

} // namespace zovav::levels
