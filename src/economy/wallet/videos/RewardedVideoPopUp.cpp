/*
 * Shows the coins earned and offers two ways out: collecting them, or giving up this pop-up for
 * another video. Collecting plays the flight of coins and closes at its end, and the opener pays
 * on that close. The flag set by collecting locks both buttons' actions.
 */
#include "economy/wallet/videos/RewardedVideoPopUp.h"

#include "economy/wallet/videos/TaskRewardedVideoRoute.h"
#include "framework/text/NumbersFormat.h"

namespace zovav {

PopUpRequest<RewardedVideoPopUp> RewardedVideoPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<RewardedVideoPopUp>(parent, "RewardedVideoPopUp", params);
}

void RewardedVideoPopUp::init(const Params& params) {
    showCoins(params.coinsReward);
    stateLayout_->setState(params.showWatchMore ? ButtonsMode::Standart : ButtonsMode::NoMore);
    get<Label>("moreCoins").setText("+" + NumbersFormat::formatLongNumber(TaskRewardedVideoRoute::kSecondReward));
    onTap(*buttonCollect_, [this] { onCollectRewardButtonClick(); });
    onTap(*buttonMore_, [this] { onWatchMoreClick(); });
}

void RewardedVideoPopUp::onCollectRewardButtonClick() {
    if (std::exchange(isCollectButtonClick_, true)) {
        return;
    }
    // The label counts down as coins land: from 60, a landing of 20 leaves 40, and the next
    // landing is taken from that 40.
    coinsFlyAnimation_->startFly({
        .scoreToAddDuringAnimation = sumCoinsToAddDuringAnimation_,
        .maxPos = glm::vec2(-450, 100),
        .shouldSubstractCount = false,
        .onAnimationEnd = owned(this, [this] { hideInitiated(); }),
        .onCoinsAdded = owned(this, [this](int landed) { showCoins(sumCoinsToAddDuringAnimation_ - landed); }),
    });
}

void RewardedVideoPopUp::onWatchMoreClick() {
    // Leaving now would drop the coins that are being collected.
    if (!isCollectButtonClick_) {
        hide();
        signalOnWatchMore.raise();
    }
}

void RewardedVideoPopUp::showCoins(int coins) {
    // Keeps the remainder as well as showing it, because the next landing subtracts from this
    // field.
    sumCoinsToAddDuringAnimation_ = coins;
    coinsLabel_->setText("+" + NumbersFormat::formatLongNumber(coins));
}

} // namespace zovav
