/*
 * Deals the clickable normal fruits out again at random until the board has a figure, then plans
 * the animation. Each replacement keeps a copy of its fruit and the old point, from which a failed
 * search restores the board.
 */
#include "match3/engine/steps/Core_Shuffle.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"

namespace zovav {

namespace {

constexpr int kMaxTries = 10;

} // namespace

bool Core_Shuffle::shuffle() {
    BoardPoints targets = table_.findPoints(
        [](const Cell& cell) { return cell.hasFruit() && cell.canClickCell() && cell.fruit->isNormal(); });
    std::vector<ShuffleReplacement> replacements;
    for (Point point : targets) {
        replacements.push_back({point, *table_.at(point).fruit, point});
    }

    for (int attempt = 0; attempt < kMaxTries && !replacements.empty(); ++attempt) {
        algorithm_.random.shuffle(targets);
        // Fruits come from the copies and not from the table, where earlier writes of this loop
        // may have replaced them. Every target receives exactly one fruit, so none is lost or
        // doubled.
        for (std::size_t i = 0; i < replacements.size(); ++i) {
            replacements[i].newPoint = targets[i];
            table_.at(targets[i]).fruit = replacements[i].fruit;
        }
        if (!core_.findFigures.findFigures().empty()) {
            planShuffleAnimation(replacements);
            return true;
        }
    }

    for (const ShuffleReplacement& replacement : replacements) {
        table_.at(replacement.oldPoint).fruit = replacement.fruit;
    }
    return false;
}

void Core_Shuffle::planShuffleAnimation(std::span<const ShuffleReplacement> replacements) {
    algorithm_.prepareForAnimationStart();
    FigureDetonation info = FigureDetonation::createEmpty(algorithm_);
    for (const ShuffleReplacement& replacement : replacements) {
        info.plan(CoreStates::ShufflePoint, replacement.oldPoint, ShuffleTime, 0, replacement.fruit.id, replacement);
    }
    // front() is valid because shuffle() gets here only with at least one replacement.
    info.plan(CoreStates::ShuffleInfo, replacements.front().oldPoint, ShuffleTime, 0, 0, {}, false);
    core_.calculateDetonation.sendToAnimation(info);
}

} // namespace zovav
