#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "backend/facades/ApiLevel.h"
#include "framework/loading/LoadingTasks.h"
#include "shell/ShellFixture.h"
#include "shell/scenes/LoadingScene.h"

namespace zovav {
namespace {

using ReloginTest = ShellFixture;

TEST_F(ReloginTest, TheClientAndTheManagersAreRebuiltAndTheQueueStays) {
    ApiAuth& auth = ApiAuth::Instance();
    finish(LoadingTaskCoroutine::createSimple([] { return ApiPendingActions::Instance().init({}); }));
    finish(auth.getLoadingTask(sampleTask()));
    ApiLevel::setLevelScore(1, 70);

    std::vector<std::string> events;
    const auto note = [&](const char* what) {
        events.push_back(fmt::format("{} with {} coins", what, Api::Instance().currentPlayer().coins));
    };
    Api::Instance().signalPlayerUpdated.add(nullptr, [&] { note("old listener called"); });
    auth.signalOnRelogin.add(nullptr, [&] { note("dropped"); });
    auth.steps.managers = [&] { return LoadingTaskSimple::createSync([&] { note("loaded"); }); };
    auth.showLoading = [](const std::string& tag, ApiAuth::Task task) {
        LoadingScene::executeLoadingTaskInteractive(tag, LoadingStyle::Loading, std::move(task));
    };
    auth.reAuthenticateUsingData(sampleTask());

    ASSERT_TRUE(runUntil([] { return !LoadingScene::IsInteractiveLoadingActive(); }));
    EXPECT_THAT(events, testing::ElementsAre("dropped with 0 coins", "loaded with 70 coins"));
    EXPECT_NE(dynamic_cast<SampleScene*>(GameScene::activeScene()), nullptr);
}

} // namespace
} // namespace zovav
