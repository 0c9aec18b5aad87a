/*
 * Opens the rewarded video billboard and carries the caller's continuation through it.
 * `startRoute` wraps its callback in a shared pointer, so that the handlers for a collected
 * reward, a close and a dropped request all work on the same one, also across reopenings. The
 * hub's launch step tries the introduction first, then the timed showing, and otherwise goes
 * straight on, so it starts at most one of them.
 */
#include "economy/wallet/billboard/MultipleRewardedVideoRoute.h"

#include "backend/progress/PlayerProgress.h"
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "economy/wallet/billboard/MultipleRewardedVideoPopUp.h"
#include "framework/util/TimeUtilsMS.h"
#include "shell/routes/Route.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

using Manager = MultipleRewardedVideoManager;

void openPopUp(GameScene& scene, const std::shared_ptr<CallbackVoid>& next) {
    const auto goOn = [next] { takeAndCall(*next); };
    // The scene is held by a handle and tested before reopening, as it may be gone when the reward
    // is collected; the route then ends instead.
    const auto connect = [next, scene = Handle(&scene)](MultipleRewardedVideoPopUp& popUp) {
        popUp.signalOnRewardCollected.add(&popUp, [next, scene] {
            if (scene && MultipleRewardedVideoRoute::shouldReopen()) {
                return openPopUp(*scene, next);
            }
            takeAndCall(*next);
        });
    };
    // A request that is dropped ends the route as a close does, so that a launch chain goes on.
    MultipleRewardedVideoPopUp::createPopUp(scene).then(connect).onClose(goOn).onDropped(goOn);
}

} // namespace

void MultipleRewardedVideoRoute::connectBuilding(Signal<>& onClick) {
    onClick.add(nullptr, [] { startRoute(nullptr, {}); });
}

void MultipleRewardedVideoRoute::startRoute(GameScene* scene, CallbackVoid callback) {
    GameScene* target = scene ? scene : GameScene::activeScene();
    if (!target || !Manager::isFeatureAvailable()) {
        return callIfSet(callback);
    }
    // An empty callback becomes a no-op, so that the pop-up's handlers have something to call.
    openPopUp(*target, std::make_shared<CallbackVoid>(callback ? std::move(callback) : [] {}));
}

bool MultipleRewardedVideoRoute::shouldShowIntro() {
    // With the limit at 15, the introduction is first due when the next level is 16.
    return !Manager::Instance().isIntroShown() && playerNextLevel() > INTRO_AFTER_LEVEL;
}

bool MultipleRewardedVideoRoute::shouldBeAutoShown(const MiniRouteParams& args) {
    // 172800000 ms is 48 hours: shown on Monday at noon, the billboard is due again from Wednesday
    // at noon, that moment included.
    return Manager::getPopUpMode() == Manager::PopUpMode::Watching && Manager::isFeatureAvailable() &&
           !args.dailyBonusWasJustShown &&
           TimeUtilsMS::Now() - TimeUtilsMS::clampTime(Instance().lastShownTime.getValue()) >= SHOW_EVERY_MS;
}

bool MultipleRewardedVideoRoute::shouldReopen() {
    return Manager::isFeatureAvailable() && Manager::getPopUpMode() == Manager::PopUpMode::Watching;
}

void MultipleRewardedVideoRoute::miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next) {
    MultipleRewardedVideoRoute& route = Instance();
    const bool isHub = route.activeHub && route.activeHub() == &scene;
    if (!isHub || !Manager::isFeatureAvailable()) {
        return next();
    }
    // If `startIntro` is unset, the launch falls through to the timed showing and the introduction
    // stays unmarked.
    if (shouldShowIntro() && route.startIntro) {
        return route.startIntro(scene, [next = std::move(next)] {
            next();
            Manager::Instance().setIntroShown(true);
        });
    }
    if (shouldBeAutoShown(args)) {
        // The time is stored before the pop-up is requested, so a dropped request uses up the
        // interval too.
        route.lastShownTime.setValue(TimeUtilsMS::Now());
        return startRoute(&scene, std::move(next));
    }
    next();
}

} // namespace zovav
