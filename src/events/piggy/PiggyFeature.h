#pragma once

#include <memory>

#include "framework/core/Object.h"
#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Panel.h"

namespace zovav {

/// The piggy bank in a main level: a won level drops its coins into the bank, and the pig shows them.
class PiggyLevelFeature : public ILevelFeature, public Object {
public:
    /// None outside the main levels, while the bank does not run, or when it is full. The coins are drawn here.
    static std::unique_ptr<ILevelFeature> createIfActive(ILevelInfoExtra& levelInfo);

    explicit PiggyLevelFeature(int coinsForLevel) : coinsForLevel(coinsForLevel) {}

    std::unique_ptr<ILevelSceneDecorator> getLevelSceneDecorator() override;
    LevelFeatureDelayedAction getAfterLevelRoute() override;

    int coinsForLevel;
    bool isWinOnLevel = false;
};

/// The pig that drops in over the board with the level's coins, before the win is celebrated.
class PiggyLevelSceneComponent : public LevelFeatureComponent {
public:
    void onRegisteredOnScene() override { hide(); }
    void showPiggyBankAnimation(int coins, CallbackVoid callback);
    void hide();

private:
    Bound<Panel> piggyBankPanel_{this, "piggyBankPanel"};
    Bound<Node> piggyBankNode_{this, "piggyBankNode"};
    Bound<Node> piggyBankIcon_{this, "piggyBankIcon"};
    Bound<Node> piggyCoinsHolder_{this, "piggyCoinsHolder"};
    Bound<Label> piggyCoinsLabel_{this, "piggyCoinsHolder/coins"};
};

class PiggyLevelSceneDecorator : public ILevelSceneDecorator {
public:
    explicit PiggyLevelSceneDecorator(PiggyLevelFeature& parent) : parent_(&parent) {}

    void setScene(LevelScene& levelScene) override;
    void onLevelWin(int finalScore) override;
    LevelFeatureDelayedAction getBeforeLevelWinAnimation() override;
    void onSkipClick() override;

private:
    void playPiggyAnimation(CallbackVoid callback);

    Handle<PiggyLevelFeature> parent_;
    Handle<PiggyLevelSceneComponent> component_;
};

} // namespace zovav
