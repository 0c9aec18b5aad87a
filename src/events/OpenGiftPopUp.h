#pragma once

#include <optional>
#include <vector>

#include "backend/rewards/BonusGift.h"
#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/Layouts.h"

namespace zovav {

class PopUpPurchaseItem;

/// A gift box opening: for the big box its coins fly to the counter first, then its boosters pop in one by one with
/// its unlimited lives. It only shows a bundle that its caller pays; it changes nothing.
class OpenGiftPopUp : public PopUp {
public:
    enum class GiftTypeStates { Small = 1, Medium, Big };

    struct Params {
        int giftId = 1; ///< A `GiftTypeStates`.
        std::optional<BonusGift> bonusGift;
        /// Called once, when the pop-up starts to close.
        CallbackVoid callback;
    };

    static constexpr float PAUSE_BETWEEN_BOOSTERS_ANIMATION = 0.15f;
    static constexpr float BOOSTER_SCALE_DURATION = 0.2f;
    static constexpr float COINS_FADE_DURATION = 0.2f;
    static constexpr float BOOSTERS_LIVES_SHOW_DURATION = 0.2f;

    static PopUpRequest<OpenGiftPopUp> createPopUp(GameScene& parent, Params params);

    void init(const Params& args);

protected:
    void onPopUpFullyVisible() override;

private:
    void launchAnimations();
    void launchCoinsFlyAnimation();
    void onLastCoinAdded();
    void showBoostersAndLives();
    void initBoosters();
    void fitRewards();
    Routine launchBoostersAnimation();
    void onClose();

    Params args_;
    bool animationStarted_ = false;
    bool isHideStarted_ = false;
    std::vector<PopUpPurchaseItem*> boosters_;
    Bound<StateLayout> giftTypeStateLayout_{this, "giftType"};
    Bound<Node> coinsNode_{this, "coinsNode"};
    Bound<Label> coinsLabel_{this, "coinsNode/coins"};
    Bound<Node> boostersLivesHolderNode_{this, "boostersLives"};
    Bound<Stack> rewardsRow_{this, "boostersLives/rewards"};
    Bound<Node> livesNode_{this, "boostersLives/lives"};
    Bound<Label> livesLabel_{this, "boostersLives/lives/time"};
    Bound<Node> guiCoins_{this, "guiCoins"};
    Bound<CoinsFlyAnimation> coinsFlyAnimation_{this, "coinsFly"};
    Bound<CandyButton> getButton_{this, "getButton"};
};

} // namespace zovav
