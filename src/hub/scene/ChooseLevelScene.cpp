#include "hub/scene/ChooseLevelScene.h"

#include "framework/device/IsPackageInstalled.h"
#include "framework/loading/LoadingTasks.h"
#include "hub/HubLinks.h"
#include "hub/scene/GardenFigure.h"
#include "hub/scene/LaunchChain.h"
#include "hub/settings/SettingsPopUp.h"
#include "shell/resources/SoundManager.h"
#include "stage/Stage.h"
#include "stage/input/Input.h"

namespace zovav {
namespace {

constexpr std::string_view kMusic = "hub";

std::string_view stripOf(HubButton button) {
    if (button < HubButton::Wheel) {
        return "leftButtons";
    }
    return button < HubButton::Tasks ? "rightButtons" : "bottomButtons";
}

} // namespace

LoadingTaskPtr ChooseLevelScene::getLoadingTask(const Params& params) {
    return LoadingTaskList::createFromList({
        getOpenSceneLoadingTask<ChooseLevelScene>("ChooseLevelScene",
                                                  [params](ChooseLevelScene& hub) { hub.params_ = params; }),
        HubLinks::Instance().getOnLoadingFinishedTask(),
    });
}

LoadingTaskPtr ChooseLevelScene::getBeforeStartLoadingTask() {
    return LoadingTaskSimple::createSync(owned(this, [this] { initButtons(); }));
}

void ChooseLevelScene::initButtons() {
    get<GGButton>("settingsButton").signalOnClick.add(this, SettingsRoute::startRoute);
    for (const auto& [button, make] : HubLinks::Instance().buttons) {
        guarded([&] { make(*this, get<Node>(stripOf(button))); });
    }
    Stage::Instance().input().signalOnBack.add(this, [this] {
        if (isActive()) {
            IsPackageInstalled::moveGameToBackground();
        }
    });
}

void ChooseLevelScene::onStartFullyVisible() {
    showOnLaunch();
    SoundManager::playBackgroundMusic(kMusic);
    for (GardenFigure* figure : node().findAll<GardenFigure>()) {
        figure->welcome(params_.hasJustWonLevel);
    }
}

void ChooseLevelScene::showOnLaunch() {
    if (params_.customRoute) {
        params_.customRoute(*this);
        return;
    }
    LaunchChain::Instance().showStartRoutes(*this, params_.hasJustWonLevel,
                                            owned(this, [this] { showLaunchPopUps(); }));
}

void ChooseLevelScene::showLaunchPopUps() {
    if (params_.openFriendsPopUp) {
        callIfSet(HubLinks::Instance().openFriends, *this, [] {});
    }
}

} // namespace zovav
