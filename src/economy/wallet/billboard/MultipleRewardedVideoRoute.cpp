#include "economy/wallet/billboard/MultipleRewardedVideoRoute.h"

#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/store/widgets/BackwardTimer.h"
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "economy/wallet/billboard/MultipleRewardedVideoPopUp.h"
#include "framework/util/TimeUtilsMS.h"
#include "shell/routes/Route.h"
#include "shell/scenes/GameScene.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {
namespace {

using Manager = MultipleRewardedVideoManager;

void openPopUp(GameScene& scene, const std::shared_ptr<CallbackVoid>& next) {
    const auto goOn = [next] { takeAndCall(*next); };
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
    openPopUp(*target, std::make_shared<CallbackVoid>(callback ? std::move(callback) : [] {}));
}

bool MultipleRewardedVideoRoute::shouldShowIntro() {
    return !Manager::Instance().isIntroShown() && playerNextLevel() > INTRO_AFTER_LEVEL;
}

bool MultipleRewardedVideoRoute::shouldBeAutoShown(const MiniRouteParams& args) {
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
    if (shouldShowIntro() && route.startIntro) {
        return route.startIntro(scene, [next = std::move(next)] {
            next();
            Manager::Instance().setIntroShown(true);
        });
    }
    if (shouldBeAutoShown(args)) {
        route.lastShownTime.setValue(TimeUtilsMS::Now());
        return startRoute(&scene, std::move(next));
    }
    next();
}

MultipleRewardedVideoTaskRow::Style MultipleRewardedVideoTaskRow::styleFor(int count) {
    if (count <= 0) {
        return Style::None;
    }
    return count >= Manager::MaxVideoCount ? Style::All : Style::Some;
}

void MultipleRewardedVideoTaskRow::onStart() {
    get<GGButton>("openButton").signalOnClick.add(this, [] { MultipleRewardedVideoRoute::startRoute(nullptr, [] {}); });
    get<BackwardTimer>("timer").signalOnTimeUp.add(this, [this] { show(); });
    Api::Instance().signalPlayerUpdated.add(this, [this] { show(); });
    show();
}

void MultipleRewardedVideoTaskRow::show() {
    // A series whose day is over starts anew at the billboard's next opening, so it shows as a new one.
    const bool isOver = Manager::isResetTimePassed();
    const int count = isOver ? 0 : std::min(Manager::getCompletedVideosCount(), Manager::MaxVideoCount);
    get<StateLayout>("style").setState(styleFor(count));
    get<Label>("count").setText(std::to_string(count) + "/" + std::to_string(Manager::MaxVideoCount));
    for (int video = 1; video <= Manager::MaxVideoCount; ++video) {
        get<StateLayout>("video" + std::to_string(video)).setState(video <= count ? "Done" : "DoIt");
    }
    BackwardTimer& timer = get<BackwardTimer>("timer");
    timer.setVisible(!isOver);
    if (!isOver) {
        timer.startTimer(Manager::getEndTime());
    }
}

} // namespace zovav
