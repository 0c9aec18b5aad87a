#include "app/startup/InitialGameLoader.h"

#include "app/startup/EssentialLoading.h"
#include "backend/client/ApiAuth.h"
#include "framework/loading/LoadingTasks.h"
#include "hub/consent/TermsOfService.h"
#include "hub/scene/ChooseLevelScene.h"
#include "shell/scenes/LoadingScene.h"
#include "tutorials/TutorialManager.h"

namespace zovav::InitialGameLoader {
namespace {

/// The login beside the resources, then the managers and the first scene: the part that a re-login runs again.
LoadingTaskPtr createFinalLoadingTasks() {
    return ApiAuth::Instance().getLoadingTask(getOpenFirstSceneTask());
}

LoadingTaskPtr createFirstLoadingTasks() {
    return LoadingTaskList::create({
        {EssentialLoading::getPreConsentLoadingTasks(), 9},
        {EnsureTermsOfServiceRoute::showConsentLoadingTask(), 1},
        {EssentialLoading::getPostConsentLoadingTasks(), 10},
        {LoadingTaskDelayed::create(createFinalLoadingTasks), 80},
    });
}

LoadingTaskPtr getInitialGameLoadingTask() {
    return LoadingTaskList::create({
        {LoadingTaskCoroutine::createSkipFrame(), 1},
        {LoadingTaskDelayed::create(createFirstLoadingTasks), 99},
    });
}

} // namespace

LoadingTaskPtr getOpenFirstSceneTask() {
    // A player who has not won the first level yet gets the opening story in place of the hub, at every launch.
    return LoadingTaskDelayed::create([] {
        const auto hub = [](const HubParams& params) { return ChooseLevelScene::getLoadingTask(params); };
        LoadingTaskPtr firstLaunch = TutorialManager::redirectOnStart(hub);
        return firstLaunch ? firstLaunch : ChooseLevelScene::getLoadingTask();
    });
}

void startInitialLoading() {
    LoadingScene::executeLoadingTaskInteractive("InitialGameLoader::startInitialLoading", LoadingScene::Style::Loading,
                                                getInitialGameLoadingTask());
}

} // namespace zovav::InitialGameLoader
