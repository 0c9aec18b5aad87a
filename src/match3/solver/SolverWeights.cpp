/*
 * Holds the numbers that tell the solver how much layers, fruits and aims matter, and loads them
 * into the tables that strategies read. The weights are written by name, and the base constructor
 * resolves the names through the registry into vectors indexed by id, so scoring a move needs no
 * search for them. Entries that no row fills stay zero. Features whose statistics need a formula
 * of their own are scored by name at the end.
 */
#include "match3/engine/board/Cell.h"
#include "match3/engine/registry/FeatureManager.h"
#include "match3/features/Match3Config.h"
#include "match3/solver/SolverStrategy.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace zovav {

namespace {

// Names are stored instead of ids because the ids come from the registry at run time, while the
// tables are compile-time constants.
template <class Score>
struct Weight {
    std::string_view name;
    // Rows without field names fill the struct in order. For MoveDown1, {10, 65, 8, 2.2} means 10
    // for each item, 65 for finishing, 8 as maxHeightPoint and 2.2 as emptyUnderCreatedPoint,
    // while hardnessPartOfOne stays 0.
    Score score;
};

/// By feature: for a layer added, and for a layer removed.
constexpr Weight<BaseSolverStrategy::LayerSolverScore> kLayerWeights[] = {
    {"Beton", {-0.05f, 0.4f}},
    {"RockBeton", {-0.05f, 0.4f}},
    {"Chocolate", {-3.0f, 1.0f}},
    {"BlueBeton", {-0.05f, 0.4f}},
    {"GreenBeton", {-0.05f, 0.4f}},
    {"OrangeBeton", {-0.05f, 0.4f}},
    {"RedBeton", {-0.05f, 0.4f}},
    {"VioletBeton", {-0.05f, 0.4f}},
    {"YellowBeton", {-0.05f, 0.4f}},
    {"Grate", {0.0f, 1.4f}},
    {"Jelly", {0.5f, 0.5f}},
    {"MultiCake", {-0.05f, 1.6f}},
    {"UnknownColorLayer", {-0.05f, 0.4f}},
    {"RockMulti", {0.0f, 5.0f}},
    {"ColorBottles4", {-0.05f, 0.4f}},
    {"ColorBottles", {-0.05f, 0.4f}},
    {"MonoColorBottles", {-0.05f, 0.4f}},
    {"LayerHoney", {0.2f, 0.4f}},
    {"CatTree", {0.0f, 0.4f}},
    {"DarkJellyLayer", {0.5f, 0.5f}},
    {"HiddenAnimal", {-10.0f, 5.0f}},
    {"MultiCake9", {-0.05f, 1.6f}},
    {"BlueWallBomb", {-0.05f, 0.5f}},
    {"GreenWallBomb", {-0.05f, 0.5f}},
    {"OrangeWallBomb", {-0.05f, 0.5f}},
    {"RedWallBomb", {-0.05f, 0.5f}},
    {"VioletWallBomb", {-0.05f, 0.5f}},
    {"YellowWallBomb", {-0.05f, 0.5f}},
    {"WallLayer", {-0.05f, 0.5f}},
    {"CellCover", {0.6f, 0.6f}},
    {"FilledCaseLayer", {0.0f, 0.5f}},
};

/// By fruit type.
constexpr Weight<BaseSolverStrategy::LayerFruitSolverScore> kLayerFruitWeights[] = {
    {"Diamond", {.layerScoreRemove = 0.3f}},
    {"RockFruitFeature", {.layerScoreRemove = 0.7f}},
    {"BlackShell", {.layerScoreAdd = -10.0f, .layerScoreRemove = 5.0f, .remainingLayersPenalty = 20.0f}},
    {"Shell", {.layerScoreRemove = 0.3f}},
    {"ShellTwo", {.layerScoreRemove = 0.3f}},
    {"ShellThree", {.layerScoreRemove = 0.3f}},
    {"UnknownColorFruit", {.layerScoreRemove = 0.3f, .layerScoreSet = 0.5f}},
    {"AnyColorFruit", {.layerScoreRemove = 0.3f}},
    {"FindSuper", {.layerScoreRemove = 0.3f}},
    {"BreakingCollect", {.layerScoreRemove = 0.9f}},
    {"FilledCaseFruit", {.layerScoreRemove = 0.5f}},
};

/// By task type, or by feature for one that has no aim of its own.
constexpr Weight<BaseSolverStrategy::AimSolverInfo> kAimWeights[] = {
    {"AimFruits", {1.0f, 50.0f}},
    {"Jelly", {2.0f, 55.0f}},
    {"Collect1", {1.5f, 57.5f}},
    {"Collect2", {1.5f, 57.5f}},
    {"MoveDown1", {10.0f, 65.0f, 8.0f, 2.2f}},
    {"MoveDown2", {10.0f, 65.0f, 8.0f, 2.2f}},
    {"Climber", {10.0f, 65.0f, 8.0f, 2.2f}},
    {"Shell", {10.0f, 80.0f}},
    {"ShellTwo", {10.0f, 80.0f}},
    {"ShellThree", {10.0f, 80.0f}},
    {"BlackShell", {50.0f, 130.0f}},
    {"Chocolate", {2.0f, 75.0f}},
    {"ColorBeton", {3.5f, 64.0f}},
    {"Beton", {2.6f, 66.0f}},
    {"RockBeton", {10.5f, 80.0f}},
    {"UnknownColorLayer", {2.0f, 68.0f}},
    {"GiantMoveDown", {30.0f, 100.0f, 15.0f, 2.5f}},
    {"UnknownColorFruit", {2.0f, 68.0f}},
    {"MultiCake", {10.0f, 67.0f}},
    {"RockFruit", {3.5f, 68.0f}},
    {"AnyColorFruit", {4.0f, 68.0f}},
    {"DirectFruitCreator", {4.0f, 60.0f}},
    {"RockMulti", {15.0f, 70.0f}},
    {"LayerHoney", {2.6f, 66.0f}},
    {"ColorBottles", {10.0f, 67.0f}},
    {"CatTree", {2.6f, 66.0f}},
    {"Diamond", {2.8f, 68.0f}},
    {"HiddenAnimal", {50.0f, 130.0f}},
    {"ColorFiller", {.hardnessPartOfOne = 1.0f}},
    {"MultiCake9", {10.0f, 67.0f}},
    {"DetonatedBarrier", {2.6f, 66.0f}},
    {"GiantMoveDown9", {45.0f, 150.0f, 17.0f, 2.5f}},
    {"CellCover", {2.1f, 55.1f}},
    {"BreakingCollect", {4.0f, 80.0f}},
};

// A name without a row gets all zeros, and that is no error here: the constructor asks for every
// task type, whether or not the table lists it.
BaseSolverStrategy::AimSolverInfo findAimWeight(std::string_view name) {
    const auto found = std::ranges::find_if(kAimWeights, [name](const auto& weight) { return weight.name == name; });
    return found == std::end(kAimWeights) ? BaseSolverStrategy::AimSolverInfo{} : found->score;
}

/// A misspelt name in a table would quietly make the solver worse.
int requireId(int id, std::string_view name) {
    // Valid ids start at 1. The constructor turns a fruit name that is not found into 0, which
    // ends up here as well.
    if (id <= 0) {
        throw std::logic_error(fmt::format("The solver has a weight for {}, which is not registered", name));
    }
    return id;
}

} // namespace

BaseSolverStrategy::BaseSolverStrategy() {
    // Has to come before the lookups: the features must be registered, or requireId would throw
    // for the first name in the table.
    Match3Config::init();
    const FeatureManager& registry = FeatureManager::Instance();

    // Ids count from 1, so the highest one needs an extra slot: 30 kinds take 31 entries, and
    // entry 0 belongs to no layer.
    layersSolverScore_.resize(Cell::getLayerKindCount() + 1);
    for (const auto& [name, score] : kLayerWeights) {
        layersSolverScore_[requireId(registry.getLayerId(name), name)] = score;
    }
    layersFruitSolverScore_.resize(Fruit::kMaxTypes);
    for (const auto& [name, score] : kLayerFruitWeights) {
        layersFruitSolverScore_[requireId(registry.fruitTypeMapping.getValue(name).value_or(0), name)] = score;
    }
    aimSolverInfos_.resize(TaskType::all().size() + 1);
    // Goes through the task types and not the table, because some rows name features that have no
    // task type; those are found by name when their statistics are scored.
    for (const AimInfo& aim : TaskType::all()) {
        aimSolverInfos_[aim.taskType] = findAimWeight(aim.taskTypeName);
    }
}

float BaseSolverStrategy::getSolverStatsScoreByFeatureName(std::string_view featureName,
                                                           const SolverStats& stats) const {
    // Searched by name since the feature may have no task type, and so no entry in
    // aimSolverInfos_.
    const AimSolverInfo weight = findAimWeight(featureName);
    // The weight test also keeps a feature without a height weight from dividing 0 by 0, which
    // would give a score that compares with nothing. For MoveDown1, a total height of 4 and an
    // average fall of 0.5 give 8 / 4 + 2.2 * 0.5 = 3.1; at height 2 the score rises to 5.1, so
    // lower pieces rate higher.
    if (const auto* moveDown = std::get_if<MoveDownStats>(&stats); moveDown && weight.maxHeightPoint > 0.0f) {
        // Pieces that are all on the bottom row make this infinite, which outranks every other move.
        return weight.maxHeightPoint / moveDown->totalHeight +
               weight.emptyUnderCreatedPoint * moveDown->averageFallIntoUnder;
    }
    // Only the ColorFiller row sets hardnessPartOfOne, to 1, so 6 collected fruits score 6 there
    // and 0 under another name.
    if (const auto* filler = std::get_if<ColorFillerStats>(&stats)) {
        return weight.hardnessPartOfOne * static_cast<float>(filler->fruitsCollected);
    }
    // The factor belongs to the statistics type and not to the table, so the name has to be
    // checked here; changing the BreakingCollect row does not alter this score.
    if (const auto* broken = std::get_if<BreakingCollectStats>(&stats); broken && featureName == "BreakingCollect") {
        return static_cast<float>(broken->explosionLayerCount) * BreakingCollectStats::ExplosionLayerCoefficient;
    }
    // Reached when the statistics are of another kind, or when the name does not fit them. Adding
    // 0 leaves the move's other scores as they are.
    return 0.0f;
}

} // namespace zovav
