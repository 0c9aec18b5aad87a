/*
 * Chains the daily spins: each pop-up gets freshly read arguments, and its request for a video is
 * passed to the viewer, whose answer either starts the wheel or hides the pop-up. After a taken
 * prize or an unwatched video the mode is read again, which decides between another pop-up and the
 * end of the route. The hub button and the automatic opening both enter through startRoute.
 */
#include "economy/wallet/daily/DailyBonusRoute.h"

#include "backend/client/Api.h"
#include "economy/wallet/daily/DailyBonusPopUp.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/adverts/RewardedVideoViewer.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

// A due spin without a loaded video counts as left too, so the button stays and the pop-up can
// explain.
bool isSpinLeft() {
    return DailyBonusManager::getDailyBonusMode() != DailyBonusMode::NotAvailable;
}

DailyBonusPopUp::Params getDailyArgs() {
    // Until its first spin, a new day still has the count of the day before, which is not today's.
    const Player& player = Api::Instance().currentPlayer();
    // With isDailyBonus set, a stored count of 5 is read as 0. Otherwise 3 stays 3, while 5 or
    // more is shown as 0 below.
    const int spins = player.isDailyBonus ? 0 : player.dbonSpins;
    return {.mode = DailyBonusManager::getDailyBonusMode(),
            .spinsUsed = spins < DailyBonusManager::MaxDailyBonusSpins ? spins : 0,
            .sector = DailyBonusManager::getDailyBonusSector()};
}

} // namespace

DailyBonusRoute& DailyBonusRoute::of(GameScene& scene) {
    return scene.attached<DailyBonusRoute>();
}

void DailyBonusRoute::miniRouteAutoOpenPopUp(GameScene& scene, MiniRouteParams& args, CallbackVoid next) {
    if (!DailyBonusManager::Instance().canAutoOpenDailyBonusPopUp()) {
        // No route begins here, so next has to be called directly for the launch steps after this
        // one to go on.
        return next();
    }
    args.dailyBonusWasJustShown = true;
    of(scene).startRoute(std::move(next));
}

void DailyBonusRoute::startRoute(CallbackVoid next) {
    // The pop-up opens only if the route could begin. The button passes no callback, hence
    // callIfSet.
    if (begin([next = std::move(next)](bool) { callIfSet(next); })) {
        openPopUp();
    }
}

void DailyBonusRoute::openPopUp() {
    const auto connect = [this](DailyBonusPopUp& popUp) {
        popUp.onGetVideoClick.add(this, [this, &popUp] { showRewardedVideo(popUp); });
        popUp.signalGetRewardClick.add(this, &DailyBonusRoute::endOrContinueRoute);
        DailyBonusManager::Instance().dailyPopUpOpenLastTime.setValue(TimeUtilsMS::Now());
    };
    const CallbackVoid onEnd = owned(this, [this] { end(false); });
    DailyBonusPopUp::createPopUp(scene(), getDailyArgs()).then(owned(this, connect)).onClose(onEnd).onDropped(onEnd);
}

void DailyBonusRoute::showRewardedVideo(DailyBonusPopUp& popUp) {
    // The pop-up may be gone when the answer comes, so a handle is kept instead of the reference.
    // In that case even a watched video starts no wheel, and the route just moves on.
    const auto onAnswer = [this, popUp = Handle<DailyBonusPopUp>(&popUp)](bool watched) {
        if (popUp && watched) {
            return popUp->spin();
        }
        if (popUp) {
            popUp->hide();
        }
        endOrContinueRoute();
    };
    RewardedVideoViewer::showVideoAndLoadNextRoute(RewardedVideoReferrer::DailyBonus, owned(this, onAnswer));
}

void DailyBonusRoute::endOrContinueRoute() {
    if (isSpinLeft()) {
        return openPopUp();
    }
    if (auto* button = scene().node().findFirst<DailyBonusButton>()) {
        button->setVisible(false);
    }
    end(true);
}

void DailyBonusButton::onStart() {
    // Visibility is worked out once, at the start; endOrContinueRoute hides the button when the
    // last spin has gone.
    setVisible(DailyBonusManager::isDailyBonusLevelReached() && isSpinLeft());
    node().component<GGButton>()->signalOnClick.add(this, [this] {
        GameScene* scene = node().findAbove<GameScene>();
        if (scene && !scene->isBlocked()) {
            DailyBonusRoute::of(*scene).startRoute();
        }
    });
}

} // namespace zovav
