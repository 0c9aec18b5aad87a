#pragma once

#include "economy/store/widgets/BackwardTimer.h"
#include "economy/store/widgets/SaleItemsView.h"
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "shell/popups/PopUp.h"
#include "shell/skeletal/UISkeletal.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/ProgressBar.h"

#include <array>

namespace zovav {

/// One won prize of the billboard, which flies to its place on the hub when it is collected: `<billboard-prize/>`.
class OneMultiplePrize : public Component {
public:
    using PrizeItem = MultipleRewardedVideoManager::PrizeItem;

    /// Where the prizes of each kind fly, and the counter that the coins count up on. Any of them may be missing.
    struct Targets {
        Handle<Node> boosterTo;
        Handle<Node> livesTo;
        Handle<Node> coinsTo;
        Handle<CoinsQuantityAutoupdate> coins;
    };

    void setPrize(const PrizeItem& prize);
    /// Calls back once, when the prize has landed or at once when it has nowhere to go.
    void collect(const Targets& targets, Node& animationZone, CallbackVoid done);

private:
    void flySprite(const Sprite* sprite, Node& from, Node* to, float startSize, float scale, Node& zone,
                   CallbackVoid done);

    Bound<StateLayout> stateLayout_{this, "type"};
    Bound<Label> livesText_{this, "livesText"};
    Bound<SpriteWidget> boosterIcon_{this, "boosterIcon"};
    Bound<SpriteWidget> lifeIcon_{this, "lifeIcon"};
    Bound<SpriteWidget> coinIcon_{this, "coinIcon"};
    Bound<CoinsFlyAnimation> coinsFlyAnimation_{this, "coinsFly"};
    std::optional<PrizeItem> currentPrize_;
};

/// The billboard's pop-up: the series so far with the fifth video's prizes, the wait for the next series, or the
/// prizes of the video just watched.
class MultipleRewardedVideoPopUp : public PopUp {
public:
    using PopUpMode = MultipleRewardedVideoManager::PopUpMode;
    enum class PrizeIconMode { AlreadyHave = 1, DontHave = 2 };

    static PopUpRequest<MultipleRewardedVideoPopUp> createPopUp(GameScene& parent);

    void init();
    void setMode(PopUpMode mode);
    PopUpMode mode() const { return mode_; }

    /// The prizes have landed; the pop-up hides itself without a close.
    SignalVoid signalOnRewardCollected;

protected:
    void onDestroy() override;

private:
    void onWatchVideoClick();
    void showRewarding();
    void onGiftAnimationEnd();
    void onRewardsClick();
    void startCollecting();
    void holdCounter();
    void releaseCounter();

    Bound<StateLayout> stateLayout_{this, "mode"};
    Bound<GGButton> okButton_{this, "okButton"};
    Bound<CandyButton> watchButton_{this, "watchButton"};
    Bound<ProgressBar> progressBar_{this, "progress"};
    Bound<Label> percentsLabel_{this, "percents"};
    Bound<GGButton> waitingOkButton_{this, "waitingOkButton"};
    Bound<BackwardTimer> timerReset_{this, "timerReset"};
    Bound<BackwardTimer> timer_{this, "timer"};
    Bound<SaleItemsView> lastIconPrizeItems_{this, "lastIconPrizeItems"};
    Bound<Node> iconsGrid_{this, "iconsGrid"};
    Bound<Node> rewardsGrid_{this, "rewards"};
    Bound<UISkeletal> giftClip_{this, "giftClip"};
    Bound<CandyButton> rewardsButton_{this, "rewardsButton"};
    Bound<Node> animationZone_{this, "animationZone"};

    OneMultiplePrize::Targets targets_;
    MultipleRewardedVideoManager::PrizeList lastReward_;
    PopUpMode mode_ = PopUpMode::NoVideoAvailable;
    bool isVideoShowing_ = false;
    bool giftAnimEnded_ = false;
    bool rewardsButtonClicked_ = false;
    bool isCounterHeld_ = false;
    size_t rewardsCollected_ = 0;
};

} // namespace zovav
