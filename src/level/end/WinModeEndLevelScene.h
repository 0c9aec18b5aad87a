#pragma once

#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "shell/widgets/Buttons.h"

#include <vector>

namespace zovav {

class BlackOverlay;
class CoinsFlyAnimation;
class CoinsQuantityAutoupdate;
class GirlEndLevel;
class StarsFlyAnimation;
class StarsQuantityAutoupdate;

/// The celebration of a win: the star and the coins wait to be collected, then fly to their counters.
class WinModeEndLevelScene : public Component, public ILevelFeatureScene {
public:
    struct Params {
        int score = 0;
        LevelPtr level;
    };

    WinModeEndLevelScene();

    void init(const Params& params);
    /// The win's final score, which is its coins.
    int score() const { return params_.score; }
    LevelFeatureComponentsHolder featureComponents() const override { return LevelFeatureComponentsHolder(*this); }

    /// Everything has been collected.
    Signal<> signalAnimationEnd;

protected:
    /// Attribute: `winSound`.
    void configure(Attributes& attributes) override;
    void onResize() override { fitCast(); }

private:
    /// On a narrow screen the girl, Grandma and Grandpa draw in and shrink together, rather than leave it.
    void fitCast();
    void onGetClick();
    void onFlightEnded();

    Bound<CandyButton> getButton_{this, "getButton"};
    Bound<Label> labelTitle_{this, "levelTitle/title"};
    Bound<Label> labelScore_{this, "labelScore"};
    Bound<Node> scoreHolderNode_{this, "scoreHolderNode"};
    Bound<Node> star_{this, "star"};
    Bound<Node> cast_{this, "cast"};
    /// Where the template stands each of the cast.
    std::vector<float> castX_;
    Bound<BlackOverlay> blackOverlay_;
    Bound<GirlEndLevel> girlEndLevel_;
    Bound<CoinsQuantityAutoupdate> coinsQuantity_;
    Bound<StarsQuantityAutoupdate> starsQuantity_;
    Bound<CoinsFlyAnimation> coinsFlyAnimation_;
    Bound<StarsFlyAnimation> starsFlyAnimation_;
    std::string soundWinMode_;

    Params params_;
    Decorators<IWinLevelSceneDecorator> decorators_;
    bool isClicked_ = false;
    int flightsLeft_ = 2;
};

} // namespace zovav
