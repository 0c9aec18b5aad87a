/*
 * Stretches one ray clip from the super fruit to its target, turns it to face that way and lets it
 * remove itself after playing.
 */
#include "match3/presentation/effects/SuperFruitRay.h"

#include "match3/engine/standard/Default_SuperFruit.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/assets/FruitSprites.h"
#include "shell/resources/SoundManager.h"
#include "shell/skeletal/UISkeletal.h"

namespace zovav {

void showSuperFruitRay(BasicAnimation& animation, Point superFruitPoint, glm::vec2 target) {
    const float length = Default_SuperFruit::getSuperRayScale(superFruitPoint, target);
    // Also keeps the division below from dividing by zero.
    if (length <= 0) {
        return;
    }
    const auto& assets = animation.getExtensionPrefab<FruitSprites>(FruitSprites::kName);
    TableSprite& ray = animation.createForTable(assets.superfruitRayDetonation, ZOrder::SuperFruitLayerBelow);
    ray.node().setRotation(-Point::getAngleBetweenPoints(superFruitPoint, target));
    ray.node().setScale({1, length});
    animation.placeParticle(animation.pointToPoint(superFruitPoint), ray);
    // A ray of length 4 plays at a quarter of the speed, so a longer ray does not shoot out
    // faster.
    ray.getSkeletalRenderer().setTimeScale(1 / length);
    ray.playAndRemove();
    SoundManager::playEffectOnce(assets.soundDetonateSpecialRay, 150);
}

} // namespace zovav
