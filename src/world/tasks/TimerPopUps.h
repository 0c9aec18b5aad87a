#pragma once

#include "economy/store/widgets/BackwardTimer.h"
#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "shell/popups/PopUp.h"
#include "world/tasks/TaskManager.h"

#include <vector>

namespace zovav {

/// Finishes a task's running timer at once, for the price it showed when it opened.
class SpeedUpPopUp : public PopUp {
public:
    struct Params {
        TimerInfo timerInfo;
    };

    static PopUpRequest<SpeedUpPopUp> createPopUp(GameScene& parent, Params params);

    void init(const Params& params);

private:
    void onSpeedButtonClick();
    void onTimeIsUp();

    Params args_;
    bool spending_ = false;
    Bound<CandyButton> speedUpButton_{this, "speedUpButton"};
    Bound<Label> taskLabel_{this, "taskLabel"};
    Bound<BackwardTimer> timerLabel_{this, "timerLabel"};
    Bound<SpriteWidget> taskHeroSprite_{this, "taskHeroSprite"};
};

enum class ChestCoins_Icon {
    Default = 0,
    Chest = 1,
    Shipment = 2,
    BicycleCup = 3,
    SellTractor = 4,
    NeighbourPresent = 5,
    NeighbourReward = 6,
};

enum class ChestCoins_Text { Default = 0, Chest = 1, Shipment = 2, NeighbourPresent = 3, NeighbourReward = 4 };

/// The coins that a task's scene finds, flying to the balance. It pays nothing itself: whoever opened it pays as
/// it starts to close, after the last coin.
class ChestCoinsPopUp : public PopUp {
public:
    struct Params {
        int coins_quantity = 1000;
        int textType = 0; ///< A `ChestCoins_Text`.
        int iconType = 0; ///< A `ChestCoins_Icon`; one past the pictures shows the first.
    };

    static PopUpRequest<ChestCoinsPopUp> createPopUp(GameScene& parent, Params params);

    void init(const Params& params);

    int coinsInChest() const { return coinsInChest_; }

protected:
    /// Attributes: `icons`, the pictures in `ChestCoins_Icon` order.
    void configure(Attributes& attributes) override;

private:
    void launchCoinsFlyAnimation();

    Params myParams_;
    int coinsInChest_ = 0;
    std::vector<const Sprite*> iconsList_;
    Bound<CandyButton> claimButton_{this, "claimButton"};
    Bound<Label> coinsLabel_{this, "coinsLabel"};
    Bound<SpriteWidget> mainIcon_{this, "mainIcon"};
    Bound<Label> mainText_{this, "mainText"};
    Bound<Label> signitureText_{this, "signitureText"};
    Bound<CoinsFlyAnimation> coinsFlyAnimation_{this, "coinsFly"};
};

} // namespace zovav
