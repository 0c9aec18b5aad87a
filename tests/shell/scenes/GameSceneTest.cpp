/*
 * Checks the change from one scene to the next, the loading screens, the busy overlay and the
 * toasts. A scene is opened by a loading task, and only one may be on its way at a time; it then
 * fades in over the old scene, which is destroyed with its pop-ups. The fixture's finish runs a
 * task to its end, while a bare execute only starts it, which lets a test look at the moments in
 * between.
 */
#include "shell/scenes/GameScene.h"

#include "framework/loading/LoadingTasks.h"
#include "shell/ShellFixture.h"
#include "shell/popups/MessagePopUp.h"
#include "shell/scenes/LoadingOverlay.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/scenes/Scenes.h"
#include "stage/widgets/Panel.h"
#include "stage/widgets/ProgressBar.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using GameSceneTest = ShellFixture;

TEST_F(GameSceneTest, ANewSceneFadesInAndTakesTheOldOneWithItsPopUps) {
    int shown = 0;
    Scenes::Instance().signalOnStartBeforeVisible.add(nullptr, [&shown] { ++shown; });
    // A handle turns false when its object is destroyed, so it can still be asked after the scene
    // has gone.
    const Handle<SampleScene> first = &openScene();
    EXPECT_EQ(first->myDepth(), 15);
    EXPECT_THAT(first->events, ElementsAre("awake", "before visible", "fully visible"));

    Handle<PopUp> popUp;
    InWorkPopUp::create(*first, [] { FAIL(); }).then([&popUp](PopUp& arrived) { popUp = &arrived; });
    runSeconds(1);
    LoadingTaskExecutor::execute(sampleTask());
    // Halfway through the fade both scenes exist. The old one is inactive and sits at 24, just
    // under the new one at 25. The scene opened over a bare one in a later test gets 20, so the
    // pop-up here has pushed the new scene further up.
    runSeconds(0.15f);
    GameScene& second = *GameScene::activeScene();
    ASSERT_TRUE(first && popUp);
    EXPECT_FALSE(first->isActive());
    EXPECT_EQ(second.myDepth(), 25);
    EXPECT_EQ(first->node().component<Panel>()->depth(), 24);
    EXPECT_NEAR(second.node().alpha(), 0.4, 0.2);

    runSeconds(0.3f);
    // The end of the fade takes the old scene and its pop-up away, and the pop-up's own callback
    // must not run for that.
    EXPECT_FALSE(first || popUp);
    EXPECT_EQ(second.node().alpha(), 1);
    EXPECT_EQ(shown, 2);
}

TEST_F(GameSceneTest, ASecondRequestIsRefusedOnlyUntilTheFirstArrives) {
    openScene();
    LoadingTaskExecutor::execute(sampleTask());
    // The refused task must still come to its end, or whoever waits for it would hang. It reports
    // both the refusal and the scene it never got.
    finish(sampleTask());
    EXPECT_EQ(takeErrors("Can't load scene SampleScene. Other scene is loading"), 1);
    EXPECT_EQ(takeErrors("Can't finish getFinishLoadingTask scene not loaded"), 1);

    // A few frames are enough for the first scene to arrive and free the slot, so the next request
    // is accepted without waiting for the fade. After a second only the last scene may be left.
    runFrames(4);
    const GameScene& last = openScene();
    runSeconds(1);
    EXPECT_THAT(stage().root().findAll<GameScene>(), ElementsAre(&last));
}

TEST_F(GameSceneTest, AWrongOrMissingTemplateLeavesTheSlotFree) {
    const GameScene& first = openScene();
    // This template exists but makes another class of scene. The mistake is reported, and the task
    // still ends.
    finish(GameScene::getOpenSceneLoadingTask<SampleScene>("Loading"));
    EXPECT_EQ(takeErrors("Scene of wrong type created"), 1);
    finish(GameScene::getOpenSceneLoadingTask<SampleScene>("Nowhere"));
    EXPECT_EQ(takeErrors("No template"), 1);
    EXPECT_EQ(takeErrors("scene not loaded"), 2);
    // A scene made straight from its template, without a loading task, is reported and not kept.
    Templates::Instance().instantiate("SampleScene", stage().root());
    EXPECT_EQ(takeErrors("Scene without parent"), 1);
    EXPECT_THAT(stage().root().findAll<GameScene>(), ElementsAre(&first));
    // From 15 the next scene goes to 20, so the failed attempts have used up neither the slot nor
    // any depth.
    EXPECT_EQ(openScene().myDepth(), 20);
}

TEST_F(GameSceneTest, TheLoadingScreenShowsItsTasksPercentAndRunsOneAtATime) {
    CallbackPercents report;
    CallbackVoid endWork;
    // The task hands its callbacks to the test, which then decides when progress is reported and
    // when the work ends.
    const auto work = LoadingTaskSimple::createWithPercents([&](CallbackPercents percents, CallbackVoid done) {
        report = std::move(percents);
        endWork = std::move(done);
    });
    bool done = false;
    LoadingScene::executeLoadingTaskInteractive("first", LoadingStyle::Loading, work, [&done] { done = true; });
    ASSERT_TRUE(runUntil([&report] { return report != nullptr; }, 1));
    report(35);
    EXPECT_EQ(get<Label>("percentsLabel").text(), "35%");
    EXPECT_FLOAT_EQ(get<ProgressBar>("loadingLine").value(), 0.35f);
    EXPECT_EQ(get<Label>("textsLabel").text(), "") << "no tip before the translations are in";

    // The refused call returns false, and its error names both tasks, so that the one still
    // running can be found.
    EXPECT_FALSE(LoadingScene::executeLoadingTaskInteractive("second", LoadingStyle::Loading, sampleTask()));
    EXPECT_EQ(takeErrors("second: LoadingScene multiple interactive tasks. Not finished task is: first"), 1);
    endWork();
    EXPECT_TRUE(done);
    EXPECT_FALSE(LoadingScene::IsInteractiveLoadingActive());
}

TEST_F(GameSceneTest, TheLevelLoadingScreenWaitsThreeSecondsBeforeItsTask) {
    bool started = false;
    LoadingScene::executeLoadingTaskInteractive("level", LoadingStyle::LoadingLevel,
                                                LoadingTaskSimple::createSync([&started] { started = true; }));
    // 2.9 and then 3.1 seconds enclose the three-second wait.
    runSeconds(2.9f);
    EXPECT_FALSE(started);
    runSeconds(0.2f);
    EXPECT_TRUE(started);
}

TEST_F(GameSceneTest, TheBusyOverlayIsCountedAndKeepsTapsAway) {
    LoadingOverlay& busy = openScene().loading();
    int clicks = 0;
    get<GGButton>("play").signalOnClick.add(nullptr, [&clicks] { ++clicks; });
    // A hide without a show must not take the count below zero, or the next show would fail to
    // block taps. From here the count goes 0, 1, 2, 1.
    busy.hide();
    busy.show();
    tap(get("play"));
    busy.show();
    busy.hide();
    runSeconds(1);
    // The count reaches 0 and the overlay starts to go, but a tenth of a second later it is shown
    // again. That has to call off the exit, so the tap a second later is still blocked.
    busy.hide();
    runSeconds(0.1f);
    busy.show();
    runSeconds(1);
    tap(get("play"));
    EXPECT_EQ(clicks, 0);

    busy.hide();
    runSeconds(0.4f);
    EXPECT_FALSE(busy.node().isActive());
    tap(get("play"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameSceneTest, AToastHoldsStillAndClearForMostOfItsSecond) {
    GameScene& scene = openScene();
    scene.showToast("one");
    Node& toast = *get("toastStartPoint").children().front();
    const float start = toast.position().y;
    // The toast has risen by its 300 within 0.3 seconds. At 0.75 it is still there and fully
    // opaque, and by 1.05 it has gone.
    runSeconds(0.3f);
    const glm::vec2 risen = toast.position();
    EXPECT_EQ(risen.y, start + 300);
    runSeconds(0.45f);
    EXPECT_EQ(toast.position(), risen);
    EXPECT_EQ(toast.alpha(), 1);
    runSeconds(0.3f);
    EXPECT_TRUE(get("toastStartPoint").children().empty());
}

TEST_F(GameSceneTest, AToastIsDroppedWhileAnotherRuns) {
    GameScene& scene = openScene();
    scene.showToast("one");
    runSeconds(0.3f);
    // The second message is dropped and not queued: once the first has gone, "three" appears and
    // "two" never does.
    scene.showToast("two");
    EXPECT_EQ(get("toastStartPoint").children().size(), 1);
    EXPECT_EQ(get<Label>("toastText").text(), "one");
    runSeconds(0.8f);
    scene.showToast("three");
    EXPECT_EQ(get<Label>("toastText").text(), "three");
}

} // namespace
} // namespace zovav
