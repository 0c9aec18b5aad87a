/*
 * Detonates a super fruit by sending rays to the fruits of its colour and to extra layer points
 * supplied by hooks. Targets are gathered first, then the fruit is taken, and each target gets a
 * ray, a shake and a real hit on one shared timeline. The hits go back through processFigurePoint,
 * so special targets can start chains of their own.
 */
#include "match3/engine/standard/Default_SuperFruit.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/standard/ComboUtils.h"

#include <cmath>

namespace zovav {

namespace {

constexpr int kRayDuration = 630;
constexpr int kTargetDetonationDelay = 1188;
/// In cells, at scale 1.
constexpr float kRayLength = 4.7f;

} // namespace

FruitDetonationResult Default_SuperFruit::superFruit(int delay, FigureDetonation& info, Point point, Cell& cell) {
    // Both searches must run before takeFruit, since the colour is read from the cell and the
    // hooks are given the cell with its fruit.
    BoardPoints targets = comboUtils_.getFruitsGroupedByColor(cell.fruit->color, info);
    PointList layerPoints;
    for (const auto& getPoints : algorithm_.hooks.getAdditionalPointsForSuperfruitDetonation) {
        std::ranges::copy(getPoints(delay, info, point, cell), std::back_inserter(layerPoints));
    }

    const Fruit fruit = cell.takeFruit();
    FruitDetonationResult result = ComboUtils::createFruitNormalResult(delay);
    // With nothing to reach, or for a fast fruit, only the short centre animation is planned and
    // the gathered targets are left alone.
    if ((targets.empty() && layerPoints.empty()) || info.fastDetonationIds.contains(fruit.id)) {
        info.plan(DefaultFruitStates::DetonateSuperCenter, point, ComboUtils::fastDetonationTime, delay, fruit.id);
        return result;
    }

    info.plan(DefaultFruitStates::DetonateSuperCenter, point, SuperFruitAnimationDuration, delay, fruit.id);
    algorithm_.random.shuffle(targets);
    const SuperFruitDetonationInfo superInfo{.superFruitPoint = point};
    const int lockId = info.lockExpansionPoints(targets);
    for (Point target : targets) {
        // The id is read before the hit, which can remove the fruit. For a delay of 200 the ray
        // starts at 200, the shake at 560 and the hit at 1388.
        const int targetId = table_.at(target).fruit->id;
        info.plan(DefaultFruitStates::DetonateFromSuperRay, target, kRayDuration, delay, fruit.id, superInfo);
        info.plan(DefaultFruitStates::DetonateFromSuperShake, target, 0, delay + kRayArrival, targetId, superInfo);
        core_.calculateDetonation.processFigurePoint(info, target, delay + kTargetDetonationDelay, lockId);
    }
    for (Point layerPoint : layerPoints) {
        hitLayerPoint(delay, info, layerPoint, fruit, superInfo);
    }
    // processFigurePoint adds this to the delay of a bottom layer under the super fruit, so with
    // delay 200 that layer is hit at 2000.
    result.additionalDelay = SuperFruitAnimationDuration;
    return result;
}

void Default_SuperFruit::hitLayerPoint(int delay, FigureDetonation& info, Point point, const Fruit& superFruit,
                                       const SuperFruitDetonationInfo& superInfo) {
    const AlgorithmHooks& hooks = algorithm_.hooks;
    // Each hook in the three lists runs, with no stop at the first answer, and on the same
    // timeline as the fruit targets.
    for (const auto& planRay : hooks.rayAnimationCalculators) {
        planRay(delay, point, superFruit, kRayDuration, superInfo, info);
    }
    for (const auto& planShake : hooks.shakeAnimationCalculators) {
        planShake(delay + kRayArrival, point, superFruit, superInfo, info);
    }
    for (const auto& detonate : hooks.calculatorLayerSuperfruit) {
        detonate(info, point, delay + kTargetDetonationDelay, superFruit);
    }
}

float Default_SuperFruit::getSuperRayScale(Point superPoint, glm::vec2 position) {
    const glm::vec2 ray = position - superPoint.toVector();
    // A position 3 cells across and 4 down is 5 cells away, which gives 5 / 4.7, or about 1.06.
    return std::hypot(ray.x, ray.y) / kRayLength;
}

} // namespace zovav
