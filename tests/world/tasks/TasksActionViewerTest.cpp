/*
 * Plays tasks' steps on the real map and checks what a scene leaves behind: its signals, the
 * recorded progress, the player's input, the characters, the camera and the dialogs. Signals, the
 * hook and callbacks write into one list of events, so their order is checked as well as their
 * number. A timer splits a task into two scenes, the first recorded as 1 and the rest, played once
 * the time is over, as 10. Many tests copy the book's task and swap its steps, which leaves the
 * book itself unchanged. One scene must end before the next is started, since a second is refused
 * meanwhile.
 */
#include "world/tasks/TasksActionViewer.h"

#include "hub/scene/ChooseLevelScene.h"
#include "shell/popups/MessagePopUp.h"
#include "stage/templates/Templates.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"
#include "world/map/SnapshotPanel.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/map/walking/WalkController.h"
#include "world/tasks/SomeTimeLaterViewer.h"
#include "world/tasks/TasksFixture.h"
#include "world/tasks/dialogs/FloatingDialogViewer.h"
#include "world/tasks/dialogs/MainDialogViewer.h"

#include <glm/geometric.hpp>

namespace zovav {
namespace {

using testing::ElementsAre;
using Type = TaskActionType;

/// Day 1 mends the fountain, on a timer, then marks it done.
constexpr std::string_view kBook = R"({"d": [{"di": 1, "t": [
    {"ti": 7, "s": 1, "gi": "fountain", "si": [{"st": "working", "se": 1}, {"st": "working", "se": 10}], "a": [
      {"t": 11, "i3": 3600, "b2": true}, {"t": 4, "f1": 0.5}, {"t": 14}]}]}]})";

// Builds a bare step. Its number goes into valInt1, which means different things by type: the
// state for ChangeState, the night flag for SomeTimeLaterStart. Other details, such as a dialog's
// id or a hero's, are set by the test.
SerTaskAction step(Type type, int serverId = 0) {
    SerTaskAction action;
    action.type = static_cast<int>(type);
    action.valInt1 = serverId;
    return action;
}

// Logs what the viewer reports and offers helpers to wait for a scene and read its record.
class TasksActionViewerTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        useBook(kBook);
        // Signals, hook and callbacks share one list, so a test can see that "finished" comes
        // before the caller's callback and the hook after it.
        viewer().signalOnTaskStarted.add(&viewer(), [this] { events.emplace_back("started"); });
        viewer().signalOnTaskFinished.add(&viewer(), [this] { events.emplace_back("finished"); });
        viewer().hookOnTaskFinished = [this](const SerTask& task) {
            events.push_back("hook " + std::to_string(task.taskId));
        };
    }

    // Looked up from the current scene at each call, not kept. The cast is to a reference, so any
    // other kind of scene throws instead of giving null.
    TasksActionViewer& viewer() { return *dynamic_cast<ChooseLevelScene&>(scene()).tasksActionViewer; }
    IsoInput& input() { return *viewer().input; }

    // The name is copied into the callback, which runs long after this call has returned.
    CallbackSuccess done(const std::string& name) {
        return [this, name](bool played) { events.push_back(name + (played ? " true" : " false")); };
    }
    // Gives 0 for a task without a record, 1 once its timer has been started and 10 when it is
    // done.
    static int recorded(int taskId) {
        const CompletedTask* task = player().getCompletedTaskById(taskId, false);
        return task ? task->serverId : 0;
    }
    // Waits at most 30 s, 300 steps of 0.1, so a scene that never ends fails the test instead of
    // hanging it.
    void waitForEnd() {
        for (int i = 0; i < 300 && viewer().isPlaying(); ++i) {
            driver.runSeconds(0.1f);
        }
        ASSERT_FALSE(viewer().isPlaying());
    }

    std::vector<std::string> events;
};

TEST_F(TasksActionViewerTest, ATimerEndsTheFirstSceneAndTheSecondPlaysTheRest) {
    manager().startTaskAnimation(*manager().getTaskById(7), collect());
    waitForEnd();
    // The timer step closes the first scene as a normal end: both signals and the hook come,
    // although the task is not done.
    EXPECT_THAT(events, ElementsAre("started", "finished", "hook 7"));
    EXPECT_EQ(recorded(7), 1);
    // The book's 3600 seconds go out in milliseconds: 3600 * 1000 = 3600000.
    EXPECT_THAT(lastAction(), testing::HasSubstr("3600000"));
    EXPECT_FALSE(input().ignoreInput);

    viewer().continueTaskActionAfterTimer(*manager().getTaskById(7), done("rest"));
    // Asked for while the rest is playing, so it is turned down at once with false and the running
    // scene goes on. That is why "refused false" stands between "started" and "finished".
    viewer().showTaskActions(*manager().getTaskById(7), done("refused"));
    EXPECT_TRUE(input().ignoreInput); // a wait of half a second
    waitForEnd();
    EXPECT_THAT(events, ElementsAre("started", "finished", "hook 7", "started", "refused false", "finished",
                                    "rest true", "hook 7"));
    EXPECT_EQ(recorded(7), 10);
    driver.runSeconds(2);
    EXPECT_EQ(viewer().worldRenderer->getStateGroup("fountain")->currentState, "working");
}

TEST_F(TasksActionViewerTest, AFinishedTimerTappedJustAfterAWheelZoomPlaysTheRest) {
    manager().startTaskAnimation(*manager().getTaskById(7), collect());
    waitForEnd();
    // The timer lasts 60 minutes, so 61 take it past its end.
    run("skip 61m\n wheel map 1");
    // Just 0.2 s lie between the wheel and the tap, so the tap follows close on the zoom.
    driver.runSeconds(0.2f);
    run("tap timerBtn");
    waitForEnd();
    EXPECT_EQ(recorded(7), 10);
    EXPECT_FALSE(input().ignoreInput);
}

TEST_F(TasksActionViewerTest, AnEditWithoutACallbackGivesTheMapAndTheButtonsBackAtItsEnd) {
    // As a long press on a chosen decoration starts it.
    viewer().showChangeVariationForTask(*manager().getTaskById(7), {});
    waitForEnd();
    EXPECT_THAT(events, ElementsAre("started", "finished")) << "an edit calls no hook";
    EXPECT_FALSE(input().ignoreInput);
}

TEST_F(TasksActionViewerTest, StepsThatCannotPlayWarnAndGoOn) {
    SerTask task = *manager().getTaskById(7);
    // The dialog has no id, and the fountain has no state for 99 in the book, just for 1 and 10.
    // Such steps are passed over, and MarkTaskDone at the end shows that the list got through: 10
    // is recorded.
    task.actions = {step(Type::DialogAutoAnimations), step(static_cast<Type>(19)), step(Type::BigDialog),
                    step(Type::ChangeState, 99), step(Type::MarkTaskDone)};
    viewer().showTaskActions(task, done("scene"));
    waitForEnd();
    EXPECT_THAT(events, ElementsAre("started", "finished", "scene true", "hook 7"));
    EXPECT_EQ(recorded(7), 10);

    // Outside a scene no step has a task to record on; the list plays on.
    const size_t actions = actionCount();
    // executeTasks plays bare steps with no task behind them, so MarkTaskDone finds nothing to
    // record. The callback still comes, and the number of actions stays the same.
    viewer().executeTasks({step(Type::MarkTaskDone), step(Type::Delay)}, [this] { events.emplace_back("executed"); });
    driver.runSeconds(0.2f);
    EXPECT_EQ(events.back(), "executed");
    EXPECT_EQ(actionCount(), actions);
}

TEST_F(TasksActionViewerTest, TheCharactersStayOutOfSightAndSayNoIdleLineThroughASceneStartedFromAPopUp) {
    // As the tasks pop-up does: it freezes the map, and the scene starts as it closes.
    Templates::Instance().define("Note", R"(<message text="Hello"/>)");
    MessagePopUp* note = nullptr;
    MessagePopUp::createPopUp(scene(), "Note", {}).then([&note](MessagePopUp& popUp) { note = &popUp; });
    driver.runSeconds(0.5f);
    ASSERT_TRUE(note);
    const SnapshotPanel* panel = input().node().findAbove<SnapshotPanel>();
    // The snapshot shows that the pop-up has frozen the map, the state this test has to start
    // from.
    ASSERT_TRUE(panel && panel->isSnapshotCreated());

    SerTask task = *manager().getTaskById(7);
    // One wait of 30 s is the whole scene, which gives an idle line plenty of time to turn up.
    task.actions = {step(Type::Delay)};
    task.actions[0].time() = 30;
    // The order matters: the scene takes the map while the pop-up is still up, and the pop-up
    // closes afterwards. Its closing must not bring the characters back into the running scene.
    viewer().showTaskActions(task, done("scene"));
    note->hideInitiated();

    WorldHerosController& family = viewer().worldRenderer->heroesController();
    const FloatingDialogViewer* bubble = input().node().findFirst<FloatingDialogViewer>();
    ASSERT_TRUE(bubble);
    ASSERT_FALSE(family.getVisibleHeroes().empty());
    bool spoke = false;
    // 280 steps of 0.1 s make 28 s, just short of the scene's 30, so it is still playing when the
    // characters are checked.
    for (int i = 0; i < 280; ++i) {
        driver.runSeconds(0.1f);
        // Looked at in every step, since a bubble could come and go between two checks further
        // apart.
        spoke = spoke || bubble->isShown();
    }
    ASSERT_TRUE(viewer().isPlaying());
    EXPECT_FALSE(spoke);
    EXPECT_FALSE(family.animationsAllowed());
    for (const Hero3D* hero : family.getVisibleHeroes()) {
        EXPECT_TRUE(hero->isTemporaryHidden()) << hero->id();
    }

    // At the scene's end the idle animations are allowed again and the main hero is back in sight.
    waitForEnd();
    EXPECT_TRUE(family.animationsAllowed());
    EXPECT_FALSE(family.mainHero()->isTemporaryHidden());
}

TEST_F(TasksActionViewerTest, ACharacterComingIntoASceneWalksInFromCloseByAndTheCameraGoesWithIt) {
    WorldRenderer& map = *viewer().worldRenderer;
    Hero3D* granny = map.heroesController().getHero("Granny");
    ASSERT_TRUE(granny && granny->walkContorller);
    const Graph& graph = *map.world()->graph;
    GraphVertex& home = *graph.getVertexByTrackId("GrannyHome");
    const glm::vec3 gate = graph.getVertexByTrackId("GrannyGate")->position;
    // Puts her at home at once, so the way to the gate is known to be long. Otherwise she might
    // happen to stand near it, and the test would show nothing.
    granny->walkContorller->walkToGraphVertexImmediate(home, WalkTargetAction::Auto);
    const auto where = [granny] { return granny->walkContorller->isoTr->Position(); };
    ASSERT_GT(glm::distance(where(), gate), 8.0f);

    // Granny walks to the gate from her home, nine units off, and back again.
    SerTask task = *manager().getTaskById(7);
    SerTaskAction walk = step(Type::MoveTo);
    walk.heroId() = "Granny";
    walk.trackId() = "GrannyGate";
    walk.valBool1 = true;
    SerTaskAction back = walk;
    back.trackId() = "GrannyHome";
    task.actions = {walk, back};
    viewer().showTaskActions(task, done("scene"));
    // After one frame she is in sight and already within 1.25 of the gate, though her home is more
    // than 8 away.
    driver.runFrames(1);
    EXPECT_FALSE(granny->isTemporaryHidden());
    EXPECT_LE(glm::distance(where(), gate), 1.25f) << "she starts her walk in close by";
    // Keeps the smallest distance seen, because the second step may turn her back as soon as she
    // arrives. 40 steps of 0.05 s are the two seconds allowed.
    float nearest = glm::distance(where(), gate);
    for (int i = 0; i < 40 && nearest > 0.05f; ++i) {
        driver.runSeconds(0.05f);
        nearest = std::min(nearest, glm::distance(where(), gate));
    }
    EXPECT_LT(nearest, 0.05f) << "and is there within two seconds";
    driver.runSeconds(0.5f);
    const glm::vec3 camera = input().getCameraPosition();
    // The camera is placed in screen space, so her position is converted before the two are
    // compared, by x and y alone.
    const glm::vec3 seen = Isometric::IsoToScreen(where());
    EXPECT_LT(glm::distance(glm::vec2(camera), glm::vec2(seen)), 0.5f) << "the camera has gone with her";

    // Once in the scene she walks all the way back.
    EXPECT_GT(glm::distance(where(), home.position), 7.0f);
    waitForEnd();
    EXPECT_LT(glm::distance(where(), home.position), 0.1f);
}

TEST_F(TasksActionViewerTest, ACharacterComingIntoASceneKeepsClearOfWhoeverStandsThere) {
    WorldRenderer& map = *viewer().worldRenderer;
    Hero3D* granny = map.heroesController().getHero("Granny");
    Hero3D* grandpa = map.heroesController().getVisibleHero("Grandpa");
    ASSERT_TRUE(granny && granny->walkContorller && grandpa && grandpa->walkContorller);
    const Graph& graph = *map.world()->graph;
    GraphVertex& home = *graph.getVertexByTrackId("GrannyHome");
    const glm::vec3 gate = graph.getVertexByTrackId("GrannyGate")->position;
    const auto where = [](const Hero3D* hero) { return hero->walkContorller->isoTr->Position(); };

    SerTask task = *manager().getTaskById(7);
    SerTaskAction walk = step(Type::MoveTo);
    walk.heroId() = "Granny";
    walk.trackId() = "GrannyGate";
    walk.valBool1 = true;
    task.actions = {walk};
    // Sends her home, plays the scene and gives the place where she stood after its first frame.
    // Both runs thus start alike, and waiting for the end keeps the second from being refused.
    const auto comeIn = [&] {
        granny->walkContorller->walkToGraphVertexImmediate(home, WalkTargetAction::Auto);
        viewer().showTaskActions(task, done("scene"));
        driver.runFrames(1);
        const glm::vec3 start = where(granny);
        waitForEnd();
        return start;
    };

    // Grandpa stands just where she would come in.
    const glm::vec3 usual = comeIn();
    // His own walk is stopped first, or he could wander off the spot he is put on.
    grandpa->walkContorller->cancelCurrentWalking();
    grandpa->walkContorller->isoTr->setPosition(usual);
    const glm::vec3 start = comeIn();
    // She has to give way by at least 0.9 and yet stay within 1.25 of the gate, so a new place is
    // chosen near the old one.
    EXPECT_GE(glm::distance(start, where(grandpa)), 0.9f) << "she does not come in inside him";
    EXPECT_LE(glm::distance(start, gate), 1.25f) << "and still comes in close by";
}

TEST_F(TasksActionViewerTest, ASceneThatEndsOnAChangeLastsUntilTheChangeHasGrownIn) {
    SerTask task = *manager().getTaskById(7);
    // The number 10 picks the book's entry with "se": 10, the state "working".
    SerTaskAction change = step(Type::ChangeState, 10);
    change.animated() = true;
    task.actions = {change};
    viewer().showTaskActions(task, done("scene"));
    const SerGroup& fountain = *viewer().worldRenderer->getStateGroup("fountain");
    // Empty until the change is first seen, then left alone, so it keeps the earliest moment.
    std::optional<int64_t> changed;
    for (int i = 0; i < 200 && viewer().isPlaying(); ++i) {
        // Checked before each step of 0.05 s, so the moment noted is at most about one step late.
        if (!changed && fountain.currentState == "working") {
            changed = driver.clockSinceStart();
        }
        driver.runSeconds(0.05f);
    }
    ASSERT_TRUE(changed);
    EXPECT_FALSE(viewer().isPlaying());
    // The clock counts milliseconds, so the scene has to go on for at least 2 s after the state
    // has changed.
    EXPECT_GE(driver.clockSinceStart() - *changed, 2000) << "ms between the change and the scene's end";
}

TEST_F(TasksActionViewerTest, AStoryDialogOpensOnlyOnceTheBlackCardHasGoneAndOverANightsTint) {
    // Plays the same three steps with the night flag off and on: the card comes, the dialog opens,
    // the card is hidden.
    for (const int night : {0, 1}) {
        SerTask task = *manager().getTaskById(7);
        task.actions = {step(Type::SomeTimeLaterStart, night), step(Type::BigDialog), step(Type::SomeTimeLaterHide)};
        task.actions[1].dialogId() = "d4-fred";
        viewer().showTaskActions(task, done("scene"));
        MainDialogViewer& dialog = *viewer().mainDialogViewer;
        const SomeTimeLaterViewer& card = *viewer().someTimeLaterViewer;
        bool opened = false;
        for (int i = 0; i < 300 && viewer().isPlaying(); ++i) {
            driver.runSeconds(0.05f);
            // Just the first moment of the dialog is looked at, as that is when the card could
            // still cover it.
            if (dialog.isRunning() && !opened) {
                opened = true;
                EXPECT_FALSE(card.hidesMap()) << "night " << night;
                // By day the card has left the tree when the dialog opens. By night it stays as a
                // tint, though it no longer hides the map.
                EXPECT_EQ(card.node().isActiveInTree(), night == 1) << "a night's tint stays under its dialog";
                // Skips the dialog, so that the list goes on to its last step without taps through
                // the lines.
                dialog.onSkipWholeDialogClick();
            }
        }
        EXPECT_TRUE(opened);
        // By day the hide step finds the card already gone and must still finish, or the scene
        // would never end.
        EXPECT_FALSE(viewer().isPlaying()) << "the card's end, gone before";
    }
}

} // namespace
} // namespace zovav
