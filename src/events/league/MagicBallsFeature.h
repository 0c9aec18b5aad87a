#pragma once

#include <memory>

#include "framework/core/Object.h"
#include "level/features/LevelFeatures.h"

namespace zovav {

/// The league in a main level: the super fruits of a won level become league balls.
class MagicBallsFeature : public ILevelFeature {
public:
    /// None unless the league runs and the player is in it.
    static std::unique_ptr<ILevelFeature> createIfActive(ILevelInfoExtra& levelInfo);

    std::unique_ptr<ILevelSceneDecorator> getLevelSceneDecorator() override;
};

class MagicBallsLevelSceneDecorator : public ILevelSceneDecorator {
public:
    void setScene(LevelScene& levelScene) override;
    void onLevelWin(int finalScore) override;

private:
    Handle<LevelScene> scene_;
};

} // namespace zovav
