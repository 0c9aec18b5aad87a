/*
 * Runs the exchange of videos for coins: a video, then a pop-up with the reward, then either
 * payment or one more video for the larger sum. Payment is a pending action, which also restarts
 * the coin shop's wait. The run is a shared object that its own callbacks keep alive, and each way
 * out ends in the caller's callback.
 */
#include "economy/wallet/videos/TaskRewardedVideoRoute.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/player/Player.h"
#include "backend/rewards/PendingActionUtils.h"
#include "economy/wallet/videos/RewardedVideoPopUp.h"
#include "services/adverts/RewardedAds.h"
#include "services/adverts/RewardedVideoViewer.h"
#include "tracking/Statistics2.h"

namespace zovav {
namespace {

/// One run of the route. It lives for as long as a video or a pop-up is to call it back.
class CoinsForVideos : public std::enable_shared_from_this<CoinsForVideos> {
public:
    CoinsForVideos(RewardedVideoReferrer referrer, GameScene& scene, CallbackVoid callback)
        : referrer_(referrer), scene_(&scene), callback_(std::move(callback)) {}

    void showVideo() {
        // `self` is what keeps the run alive, since `startRewardedVideoRoute` lets go of its own
        // pointer on return. The object must therefore be made by `make_shared`.
        RewardedVideoViewer::showVideoAndLoadNextRoute(referrer_, [self = shared_from_this()](bool success) {
            if (success) {
                self->showReward();
            } else {
                self->onEnd();
            }
        });
    }

private:
    void showReward() {
        ++watchCount_;
        Statistics2::logFlowPoint("RewardedVideoTask", fmt::format("Video{}", watchCount_));
        const bool isFirst = watchCount_ == 1;
        // The sums replace each other and are not added: the first pop-up shows 60, the second
        // 150.
        const int coins = isFirst ? TaskRewardedVideoRoute::kFirstReward : TaskRewardedVideoRoute::kSecondReward;
        const auto pay = [self = shared_from_this(), coins] {
            giveReward(coins);
            self->onEnd();
        };
        // The video has been watched, so it is paid for even when there is nowhere to say so.
        if (!scene_) {
            return pay();
        }
        // Another video is offered only after the first and only if one can be shown, so a run has
        // two at most.
        RewardedVideoPopUp::createPopUp(*scene_, {coins, isFirst && RewardedAds::canShowRewarded()})
            .then([self = shared_from_this()](RewardedVideoPopUp& popUp) {
                // Asking for more closes the pop-up without its close signal, so `pay` does not
                // run for the first sum.
                popUp.signalOnWatchMore.add(nullptr, [self] { self->showVideo(); });
            })
            .onClose(pay)
            .onDropped(pay);
    }

    static void giveReward(int coins) {
        BonusGift gift;
        gift.coins = coins;
        ApiPendingActions::Instance().addAction(RewardedVideoAction(std::move(gift)));
    }

    void onEnd() { takeAndCall(callback_); }

    RewardedVideoReferrer referrer_;
    Handle<GameScene> scene_;
    CallbackVoid callback_;
    int watchCount_ = 0;
};

} // namespace

void TaskRewardedVideoRoute::startRewardedVideoRoute(RewardedVideoReferrer referrer, GameScene& scene,
                                                     CallbackVoid callback) {
    std::make_shared<CoinsForVideos>(referrer, scene, std::move(callback))->showVideo();
}

void RewardedVideoAction::updatePlayer(Player& player) const {
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
    // `RewardedVideoComponent::getEndTime` counts the interval from here, whichever referrer
    // started the video.
    player.lastRewardedVideoWatch = actionTime;
}

} // namespace zovav
