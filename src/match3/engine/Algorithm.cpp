/*
 * Holds the shared state of one game and connects the features' extensions to it.
 * `registerExtensions` gives each extension its pointers and hooks and collects the features that
 * take part. `setAnimation` passes that list to the presentation, so the extensions have to be
 * registered first for it to be complete.
 */
#include "match3/engine/Algorithm.h"

#include "match3/engine/AnimationInterface.h"
#include "match3/engine/registry/FeatureManager.h"
#include "platform/Log.h"

namespace zovav {

// Members are initialised in the order of their declaration, which matters twice: `table` refers
// into this object's own `levelInfo`, and `animation_` points at what `silentAnimation_` owns.
Algorithm::Algorithm(LevelInfo level, LevelAssistanceType assistanceType, std::uint64_t seed)
    : levelInfo(std::move(level)), table(levelInfo.table), assistanceType(assistanceType), random(seed),
      taskPlanner(*this), silentAnimation_(std::make_unique<AnimationInterface>()), animation_(silentAnimation_.get()) {
}

Algorithm::~Algorithm() = default;

void Algorithm::registerExtensions(VevidOrare3Core& core) {
    for (const std::unique_ptr<Feature>& feature : FeatureManager::Instance().features()) {
        AlgorithmExtensions extensions = feature->getAlgorithmExtensions(levelInfo);
        // The core's feature comes first and needs no extension: its rules are the game itself.
        if (features_.empty() || !extensions.empty()) {
            features_.push_back(feature.get());
        }
        for (std::unique_ptr<AlgorithmExtension>& extension : extensions) {
            // The pointers are set before `init` and `registerHooks`, so that both can reach the
            // game through them.
            extension->core_ = &core;
            extension->algorithm_ = this;
            extension->table_ = &table;
            extension->init();
            extension->registerHooks(hooks);
            extensions_.push_back(std::move(extension));
        }
    }
    Log::info("AlgorithmExtensions Registered = {}", extensions_.size() + 1);
}

AlgorithmExtension* Algorithm::findExtension(int id) const {
    for (const std::unique_ptr<AlgorithmExtension>& extension : extensions_) {
        // An id of 0 finds nothing, even if an extension reports it.
        if (id != 0 && extension->getId() == id) {
            return extension.get();
        }
    }
    return nullptr;
}

void Algorithm::setAnimation(AnimationInterface& animation) {
    animation_ = &animation;
    animation.registerExtensions(features_);
}

void Algorithm::prepareForAnimationStart() {
    // Read once, so each hook gets the same delay even if an earlier one were to plan more tasks.
    const int delay = taskPlanner.getLastTaskEndTime();
    for (const TimedCallback& hook : hooks.hooksBeforeAnimationStart) {
        hook(delay);
    }
}

} // namespace zovav
