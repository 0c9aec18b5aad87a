/*
 * Decides by a feature's runtime type which animation extensions it brings, and gives extensions
 * access to the tweens of the animation they belong to. BasicAnimation asks for the list once per
 * feature and takes over ownership of the extensions.
 */
#include "match3/engine/registry/CoreVevidOrare3Feature.h"
#include "match3/engine/standard/StandartCombinations.h"
#include "match3/features/KindFeature.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/core/CoreAnimations.h"
#include "match3/presentation/features/KindAnimations.h"
#include "match3/presentation/standard/DefaultFruitDetonationAnimation.h"

namespace zovav {

void BasicAnimationExtension::setAnimation(BasicAnimation& animation) {
    // The pointer is not owned. It has to be set before tween() is used, which is why addExtension
    // calls this ahead of the extension's init.
    parent_ = &animation;
}

UTweenManager& BasicAnimationExtension::tween() const {
    return parent_->tween();
}

AnimationExtensions getAnimationExtensions(const Feature& feature) {
    AnimationExtensions extensions;
    // The first matching type wins. A feature that matches none of them gets an empty list, which
    // simply adds no animation.
    if (dynamic_cast<const CoreVevidOrare3Feature*>(&feature)) {
        extensions.push_back(std::make_unique<FallDownAnimation>());
        extensions.push_back(std::make_unique<ScoreAnimation>());
        extensions.push_back(std::make_unique<EndLevelAnimation>());
        extensions.push_back(std::make_unique<ShuffleAnimation>());
        extensions.push_back(std::make_unique<AimsAnimation>());
    } else if (dynamic_cast<const StandartCombinations*>(&feature)) {
        extensions.push_back(std::make_unique<DefaultFruitDetonationAnimation>());
    } else if (const auto* kind = dynamic_cast<const KindFeature*>(&feature)) {
        extensions = getKindAnimations(*kind);
    }
    return extensions;
}

} // namespace zovav
