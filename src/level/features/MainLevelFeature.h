#pragma once

#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "level/scene/GirlEndLevel.h"

namespace zovav {

/// What every main level does on its screens: it saves the win, returns the life, celebrates and reports.
class MainLevelFeature final : public ILevelFeature {
public:
    explicit MainLevelFeature(const ILevelInfoExtra& level) : level_(level) {}

    std::unique_ptr<ILevelSceneDecorator> getLevelSceneDecorator() override;
    std::unique_ptr<ILevelPopUpDecorator> getLevelPopUpDecorator() override;
    std::unique_ptr<IWinLevelSceneDecorator> getWinLevelSceneDecorator() override;

private:
    const ILevelInfoExtra& level_;
};

/// The arrow that points new players at the pre-level pop-up's play button.
class MainLevelPopUpComponent : public LevelFeatureComponent {
public:
    void onRegisteredOnScene() override { tutorialArrow_->setActive(false); }

    /// Shows it during the first levels, and whenever a `tutorial` asks for it.
    void showTutorialArrow(bool tutorial);

private:
    Bound<Node> tutorialArrow_{this, "tutorialArrow"};
};

/// The girl who celebrates a win in the level scene.
class MainLevelSceneComponent : public LevelFeatureComponent {
public:
    void onRegisteredOnScene() override { girlEndLevel->setVisible(false); }

    Bound<GirlEndLevel> girlEndLevel{this, "girlEndLevel"};
};

} // namespace zovav
