#include "app/startup/EverySceneLoading.h"

#include <fmt/core.h>

#include "backend/actions/ApiPendingActions.h"
#include "framework/core/Routine.h"
#include "framework/device/DeviceServices.h"
#include "framework/loading/LoadingTasks.h"
#include "platform/Memory.h"
#include "services/adverts/InterstitialManager.h"
#include "services/adverts/RewardedVideoManager.h"
#include "shell/popups/PopUps.h"
#include "shell/scenes/Scenes.h"
#include "stage/draw/Atlas.h"

namespace zovav {
namespace {

/// What the scene before drew while it faded out is in use until the new scene has been drawn once.
Routine releaseThePreviousScenesPages() {
    co_await nextFrame();
    Atlas::Instance().releaseIdlePages();
    // Pictures and levels come and go with the scenes, and leave holes in the heap that would only grow.
    returnFreedMemory();
}

} // namespace

void EverySceneLoading::connect() {
    Scenes::Instance().everySceneTask = [this](const std::string& name) { return getEverySceneLoadingTask(name); };
    PopUps::Instance().signalOnRequested.add(
        this, [this](const std::string& name) { AnrCheck::setMessage(getPopUpId(name)); });

    // A scene's pictures leave with it, the pieces' shared page too: a level reads it again behind its loading screen.
    Scenes::Instance().signalOnStartBeforeVisible.add(this, [this](GameScene&) {
        Atlas::Instance().releaseIdlePages();
        startRoutine(this, releaseThePreviousScenesPages());
    });
}

LoadingTaskPtr EverySceneLoading::getOnFirstLoadingFinishedTask() {
    return LoadingTaskSimple::createSync([this] {
        if (!std::exchange(isFirstLoadingFinished_, true)) {
            AnrCheck::setMessage("FirstLd.fn");
        }
    });
}

LoadingTaskPtr EverySceneLoading::getEverySceneLoadingTask(const std::string& sceneName) {
    return LoadingTaskList::createFromList({
        LoadingTaskSimple::createSync([this, sceneName] { AnrCheck::setMessage(getSceneId(sceneName)); }),
        RewardedVideoManager::Instance().getRewardedAdsTask(),
        InterstitialManager::Instance().getRewardedAdsTask(),
        ApiPendingActions::createForceSaveLoadingTask(),
    });
}

std::string EverySceneLoading::getSceneId(const std::string& sceneName) {
    return fmt::format("ScL.{}{}", AnrCheck::shortenName(sceneName), ++lastSceneId_);
}

std::string EverySceneLoading::getPopUpId(const std::string& popUpName) const {
    return fmt::format("P.{}{}", AnrCheck::shortenName(popUpName), lastSceneId_);
}

} // namespace zovav
