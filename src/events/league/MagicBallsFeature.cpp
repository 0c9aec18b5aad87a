#include "events/league/MagicBallsFeature.h"

#include "events/league/MagicBallsEventManager.h"
#include "level/scene/LevelScene.h"
#include "match3/engine/VevidOrare3Core.h"

namespace zovav {

std::unique_ptr<ILevelFeature> MagicBallsFeature::createIfActive(ILevelInfoExtra& /*levelInfo*/) {
    MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    if (league.isActiveOnBackend() && league.isActiveForPlayer()) {
        return std::make_unique<MagicBallsFeature>();
    }
    return nullptr;
}

std::unique_ptr<ILevelSceneDecorator> MagicBallsFeature::getLevelSceneDecorator() {
    return std::make_unique<MagicBallsLevelSceneDecorator>();
}

void MagicBallsLevelSceneDecorator::setScene(LevelScene& levelScene) {
    scene_ = &levelScene;
}

void MagicBallsLevelSceneDecorator::onLevelWin(int /*finalScore*/) {
    if (!scene_ || !scene_->hasGame()) {
        return;
    }
    if (const int balls = scene_->manager().fruitCounter.superFruitsCollectedByLevel(); balls > 0) {
        MagicBallsEventManager::Instance().addBalls(balls);
    }
}

} // namespace zovav
