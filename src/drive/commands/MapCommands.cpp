#include "autoplay/Screen.h"
#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/Api.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "framework/text/Translation.h"
#include "shell/tween/UTweenManager.h"
#include "stage/Stage.h"
#include "stage/widgets/Label.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/SnapshotPanel.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/PetHeroes.h"
#include "world/tasks/ChooseDecorPopUp.h"
#include "world/tasks/ChooseDecorRoute.h"
#include "world/tasks/SomeTimeLaterViewer.h"
#include "world/tasks/TaskManager.h"
#include "world/tasks/TasksActionViewer.h"
#include "world/tasks/dialogs/DialogPhraseTyper.h"
#include "world/tasks/dialogs/FloatingDialogViewer.h"
#include "world/tasks/dialogs/MainDialogViewer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zovav {

using enum Commands::Needs;

namespace {

/// The state a group is drawn in, and the one that the player's record gives it by the book.
void expectMap(Driver& driver, const Arguments& args) {
    const std::string& id = args.text(0);
    std::string drawn = "nothing";
    std::string recorded = "nothing";
    try {
        driver.waitUntil(fmt::format("the map's {} to be {}", id, args.text(1)), [&] {
            const WorldRenderer* renderer = Stage::Instance().root().findFirst<WorldRenderer>();
            const SerGroup* group = renderer && renderer->world() ? renderer->world()->getStateGroup(id) : nullptr;
            drawn = group ? group->currentState : "nothing";
            const WorldHolder::WorldState states =
                WorldHolder::Instance().getOrdinaryWorldState(Api::Instance().currentPlayer().completedTasks);
            const auto state = states.find(id);
            recorded = state != states.end() ? state->second : std::string(SerGroup::DefaultState);
            return drawn == args.text(1) && recorded == args.text(1);
        });
    } catch (const ScriptFailure& failure) {
        throw ScriptFailure(
            fmt::format("{}\n  it is drawn {}, and the record has {}", failure.what(), drawn, recorded));
    }
}

/// Reads the story's dialog as a player does: each line once it is typed whole, then a tap on its text box.
void readDialog(Driver& driver, const Arguments& args) {
    MainDialogViewer* viewer = nullptr;
    driver.waitUntil("a story dialog", [&] {
        viewer = Stage::Instance().root().findFirst<MainDialogViewer>();
        return viewer && viewer->isRunning();
    });
    const DialogPhraseTyper& typer = *viewer->node().findFirst<DialogPhraseTyper>();
    Label& text = *typer.node().component<Label>();
    const Node& box = *viewer->node().findNode("dialogBackground");
    for (int line = 1;; ++line) {
        driver.waitUntil(fmt::format("line {} of the dialog to be typed", line), [&] {
            return !viewer->isRunning() || (viewer->activePhrase() == line && typer.hasPhrase() && !typer.isTyping());
        });
        if (!viewer->isRunning()) {
            return;
        }
        if (args.size() > 0) {
            driver.run(fmt::format("screenshot {}-{}", args.text(0), line));
        }
        if (text.overflows()) {
            throw ScriptFailure(fmt::format("line {} of the dialog is cut short", line));
        }
        driver.tapAt(box.worldPosition());
    }
}

/// Records the task as its scene leaves it: a choice with the look that a first choice gives free, as the walk takes.
void finishTask(const SerTask& task) {
    if (const SerTaskAction* choice = task.getVariationTask()) {
        return TaskManager::Instance().approveTask(task, ChooseDecorRoute::giveFreeLook(task, *choice), 0,
                                                   TaskManager::PricingMode::FirstChoice);
    }
    TaskManager::Instance().approveTask(task, TaskManager::ServerID_Done, 0, TaskManager::PricingMode::NoDecor);
}

/// Records every task of the story as done up to `last`, or up to the day `before` if `last` is none, closing each day
/// wholly done with its gift as the hub closes it. Up to a day, the names that the story asked on the way are given, as
/// a player would have typed them.
void finishStory(Driver& driver, std::optional<int> last, int before) {
    ChangeNicknameAction names;
    const Player& player = Api::Instance().currentPlayer();
    names.nickname = player.nickname;
    names.wendrickName = player.wendrickName;
    names.petName = player.petName;
    const auto finish = [&] {
        if (!last) {
            ApiPendingActions::Instance().addAction(std::move(names));
        }
        driver.runFrames();
    };
    for (const SerTaskDay& day : TaskManager::Instance().tasks().days) {
        if (!last && day.dayId >= before) {
            return finish();
        }
        for (const SerTask& task : day.tasks) {
            finishTask(task);
            if (task.taskId == kTaskAsksPlayerName) {
                names.nickname = "Robin";
            } else if (task.taskId == kTaskAsksDogName) {
                names.petName = "Biscuit";
            }
            if (last && task.taskId == *last) {
                return finish();
            }
        }
        ApiPendingActions::Instance().addAction(FinishDayAction(TaskManager::getFinishDayGift(), day.dayId));
    }
    if (last) {
        throw ScriptFailure(fmt::format("the story has no task {}", *last));
    }
    finish();
}

const SerTaskDay& storyDay(int id) {
    for (const SerTaskDay& day : TaskManager::Instance().tasks().days) {
        if (day.dayId == id) {
            return day;
        }
    }
    throw ScriptFailure(fmt::format("the story has no day {}", id));
}

/// The first task of the day, in the order of its file, that is open: not done, and all it waits for done.
const SerTask* nextOpenTask(const SerTaskDay& day) {
    TaskManager& manager = TaskManager::Instance();
    for (const SerTask& task : day.tasks) {
        if (!manager.isTaskDone(task.taskId) &&
            TaskManager::doesTaskDependenciesFinished(manager.getDoneTasksDic(), task)) {
            return &task;
        }
    }
    return nullptr;
}

bool isOnTop(std::string_view name) {
    const std::vector<std::string> layers = Screen::layers();
    return !layers.empty() && layers.back() == name;
}

/// Whether a map object of the group, or of a group below it, is still growing in or shrinking away.
bool isAnimating(const SerGroup& group, const UTweenManager& tweens) {
    const auto growing = [&tweens](const std::unique_ptr<SerObject>& object) {
        return (object->appearNode && object->appearNode->isActiveInTree()) ||
               (object->objectTransform && tweens.isAnimating(object->objectTransform->node()));
    };
    return std::ranges::any_of(group.childObjects, growing) ||
           std::ranges::any_of(group.childGroups, [&tweens](const std::unique_ptr<SerGroup>& child) {
               return isAnimating(*child, tweens);
           });
}

/// Whether a story dialog stands between the map and the player without a line to read: its letterbox or text box on
/// the move, or the box still empty. A change that it half covers is pictured once its line is in.
bool isDialogSettling() {
    const MainDialogViewer* viewer = Stage::Instance().root().findFirst<MainDialogViewer>();
    if (!viewer || !viewer->isRunning()) {
        return false;
    }
    const DialogPhraseTyper* typer = viewer->node().findFirst<DialogPhraseTyper>();
    if (!typer || !typer->hasPhrase() || typer->isTyping()) {
        return true;
    }
    const UTweenManager* tweens = viewer->node().component<UTweenManager>();
    return tweens &&
           std::ranges::any_of(std::array{"topBorder", "bottomBorder", "dialogBackgroundNode"}, [&](const char* part) {
               const Node* node = viewer->node().findNode(part);
               return node && tweens->isAnimating(*node);
           });
}

/// Whether a speech bubble is fading in or out.
bool isBubbleFading() {
    const FloatingDialogViewer* bubble = Stage::Instance().root().findFirst<FloatingDialogViewer>();
    const Node* panel = bubble ? bubble->node().findNode("panel") : nullptr;
    return panel && panel->isActiveInTree() && panel->alpha() > 0 && panel->alpha() < 1;
}

/// Plays a day's tasks and pictures each moment that a change is seen: the morning's tasks, the look that a `set`,
/// `peek` or `choose` shows once nothing hides it, each scene's first shot and its first after a "Some time later"
/// card, the first line of each dialog and bubble and each line that announces a task, every offer, name and prize on
/// the way, and whatever the hub shows after each scene. A picture is named PICTURE.TASK-N-WHAT.
class DayWalk {
public:
    DayWalk(Driver& driver, std::string picture) : driver_(driver), picture_(std::move(picture)) {}

    /// Walks the day, or only up to its task `last`.
    void walk(const SerTaskDay& day, std::optional<int> last = std::nullopt) {
        showMorningTasks();
        while (const SerTask* task = nextOpenTask(day)) {
            task_ = task->taskId;
            shot_ = 0;
            watchScene(
                0, [task](const CallbackSuccess& done) { TaskManager::Instance().startTaskAnimation(*task, done); });
            if (std::optional<TimerInfo> timer = TaskManager::Instance().getTaskTimer(*task); timer) {
                // The timer is waited out at once, and the rest of the scene plays as from its finished row.
                shoot("timer");
                settleHub();
                awaitChanges();
                driver_.run(fmt::format("skip {}s", timer->getTimeTillEnd() / 1000 + 1));
                watchScene(afterTimer(*task), [task](const CallbackSuccess& done) {
                    TaskManager::Instance().continueTaskAnimation(*task, done);
                });
            }
            if (!TaskManager::Instance().isTaskDone(task->taskId)) {
                throw ScriptFailure(fmt::format("task {} is not done after its scene", task->taskId));
            }
            settleHub();
            awaitChanges();
            if (task_ == last) {
                return;
            }
        }
        if (last) {
            throw ScriptFailure(fmt::format("task {} of day {} never opened", *last, day.dayId));
        }
        for (const SerTask& task : day.tasks) {
            if (!TaskManager::Instance().isTaskDone(task.taskId)) {
                throw ScriptFailure(fmt::format("task {} of day {} never opened", task.taskId, day.dayId));
            }
        }
    }

    /// Plays one of the scenes started by name, pictured as a task's: PICTURE.SCENE-N-WHAT.
    void walkScene(const std::string& id) {
        scene_ = id;
        shot_ = 0;
        watchScene(0,
                   [id](const CallbackSuccess& done) { TaskManager::Instance().startCustomTaskAnimation(id, done); });
        settleHub();
    }

private:
    static constexpr float kSettle = 2;
    static constexpr float kBubble = 1;
    /// The first shot after a "Some time later" card, once the camera has had a moment.
    static constexpr float kAfterCard = 1;
    /// A scene's first shot, by when someone should be in it.
    static constexpr float kOpening = 1.5f;
    /// A dialog's box comes in a second after the dialog opens, once its borders are in.
    static constexpr float kBeforeDialogBox = 0.9f;
    static constexpr float kSceneLength = 300;

    /// A picture to keep: a bubble's once its time comes, a change's once its group is seen in its look.
    struct Pending {
        float at = 0;
        std::string what;
        std::string group;
        std::string state;
    };

    void shoot(std::string_view what) {
        driver_.run(fmt::format("screenshot {}.{}-{:02}-{}", picture_, scene_.empty() ? std::to_string(task_) : scene_,
                                ++shot_, what));
    }

    void schedule(float after, std::string what) {
        pending_.push_back({.at = clock() + after, .what = std::move(what)});
    }

    /// Whether the change is on screen: its group drawn whole in its look, with no "Some time later" card and no
    /// pop-up over it, the map live rather than the still picture of it that stays a moment after a pop-up, no
    /// letterbox or bubble half in, and the camera come to rest. A night's tint and a dialog's line leave it in view.
    static bool isSeen(const Pending& change) {
        TasksActionViewer* viewer = TasksActionViewer::Instance();
        WorldRenderer* renderer = viewer ? viewer->worldRenderer.get() : nullptr;
        const SerGroup* group = renderer ? renderer->getStateGroup(change.group) : nullptr;
        if (!group || group->currentState != change.state || group->currentTransitionState ||
            isAnimating(*group, renderer->tweenManager())) {
            return false;
        }
        if (viewer->someTimeLaterViewer && viewer->someTimeLaterViewer->hidesMap()) {
            return false;
        }
        if (const SnapshotPanel* still = Stage::Instance().root().findFirst<SnapshotPanel>();
            still && still->isSnapshotCreated()) {
            return false;
        }
        if (isDialogSettling() || isBubbleFading()) {
            return false;
        }
        return (!viewer->input || viewer->input->isAtRest()) && isOnTop("ChooseLevelScene");
    }

    bool isDue(const Pending& pending) const { return pending.group.empty() ? pending.at <= clock() : isSeen(pending); }

    /// Keeps the pictures that are due, in the order they were asked for; `bubbles` also those of bubbles not yet
    /// due, which a scene's end takes away.
    void shootDue(bool bubbles = false) {
        while (!pending_.empty() && (isDue(pending_.front()) || (bubbles && pending_.front().group.empty()))) {
            const std::string what = pending_.front().what;
            pending_.erase(pending_.begin());
            shoot(what);
        }
    }

    /// A dialog that opens before the scene's first shot is due would have it pictured with the dialog's box in and
    /// no line yet, as the box waits for the camera; the shot is taken once the camera has had its moment, before the
    /// box comes in.
    void bringOpeningForward() {
        const auto opening = std::ranges::find(pending_, std::string_view("open"), &Pending::what);
        if (opening != pending_.end()) {
            opening->at = std::min(opening->at, clock() + kBeforeDialogBox);
        }
    }

    /// The changes of the scene are seen at the latest once the hub takes taps again.
    void awaitChanges() {
        const float deadline = clock() + Driver::kPatience;
        while (!pending_.empty()) {
            if (clock() > deadline) {
                throw ScriptFailure(fmt::format("the {} of task {} to be seen in group {} as {}\n  {}",
                                                pending_.front().what, task_, pending_.front().group,
                                                pending_.front().state, Screen::summary()));
            }
            shootDue();
            tick();
        }
    }

    void tick() { driver_.runFrames(); }

    /// Game time, which also runs while a command waits.
    float clock() const { return static_cast<float>(driver_.clockSinceStart()) / 1000; }

    /// The first step that plays when a scene goes on after its timer.
    static size_t afterTimer(const SerTask& task) {
        const auto timer =
            std::ranges::find(task.actions, TaskActionType::ChangeStateWithTimer, &SerTaskAction::actionType);
        return timer == task.actions.end() ? task.actions.size()
                                           : static_cast<size_t>(timer - task.actions.begin()) + 1;
    }

    /// The tasks that the day opens with, as the tasks pop-up lists them: PICTURE.morning-01-tasks.
    void showMorningTasks() {
        scene_ = "morning";
        shot_ = 0;
        driver_.run("tap tasks-button\nexpect-screen TaskPopUp");
        // Its rows come in one by one.
        driver_.runSeconds(3);
        shoot("tasks");
        settleHub();
        scene_.clear();
    }

    /// Whether the black "Some time later" card hides the map.
    static bool isCarded() {
        const TasksActionViewer* viewer = TasksActionViewer::Instance();
        return viewer && viewer->someTimeLaterViewer && viewer->someTimeLaterViewer->hidesMap();
    }

    /// The map is pictured a moment after a card has lifted.
    void noteCard() {
        if (const bool now = isCarded(); now != carded_) {
            carded_ = now;
            if (!carded_) {
                schedule(kAfterCard, "later");
            }
        }
    }

    /// Plays a scene from its step `first`, answering and picturing what it shows on the way.
    void watchScene(size_t first, const std::function<void(CallbackSuccess)>& start) {
        TasksActionViewer* viewer = TasksActionViewer::Instance();
        if (!viewer) {
            throw ScriptFailure("no task's scene can play on this screen");
        }
        auto ended = std::make_shared<bool>(false);
        start([ended](bool) { *ended = true; });
        if (first == 0) {
            schedule(kOpening, "open");
        }
        std::optional<size_t> seen;
        bool endsOnChange = false;
        carded_ = isCarded();
        int typedLine = 0;
        const float deadline = clock() + kSceneLength;
        while (!*ended) {
            if (clock() > deadline) {
                throw ScriptFailure(fmt::format("the scene of task {} to end\n  {}", task_, Screen::summary()));
            }
            const SerTask* task = viewer->currentTask();
            const std::optional<size_t> step = viewer->playingStep();
            if (task && step && step != seen) {
                // A step that ends in the frame it begins in is passed over between two looks.
                noteStepsEnded(*task, seen.value_or(first), *step);
                if (*step < task->actions.size() && task->actions[*step].actionType() == TaskActionType::SmallDialog) {
                    schedule(kBubble, "say");
                }
                if (*step < task->actions.size() && task->actions[*step].actionType() == TaskActionType::BigDialog) {
                    bringOpeningForward();
                }
                seen = step;
                endsOnChange = *step + 1 == task->actions.size() && noteLastChange(*task, task->actions[*step]);
            }
            noteCard();
            // A change waiting on a dialog's line is pictured before the line is tapped on.
            shootDue();
            typedLine = readDialogLine(typedLine);
            answerPopUps();
            tick();
        }
        if (const SerTask* task = TaskManager::Instance().getTaskById(task_); task && seen) {
            noteStepsEnded(*task, *seen, task->actions.size() - (endsOnChange ? 1 : 0));
        }
        const float settled = clock() + kSettle;
        while (clock() < settled) {
            noteCard();
            answerPopUps();
            shootDue();
            tick();
        }
        shootDue(true);
    }

    /// Steps `from` to before `to` have played; a timer ends the scene, and those after it wait for it.
    void noteStepsEnded(const SerTask& task, size_t from, size_t to) {
        for (size_t step = from; step < std::min(to, task.actions.size()); ++step) {
            if (task.actions[step].actionType() == TaskActionType::ChangeStateWithTimer) {
                return;
            }
            noteStepEnded(task, task.actions[step]);
        }
    }

    /// A change is pictured in the look that its step left its group in.
    void noteStepEnded(const SerTask& task, const SerTaskAction& step) {
        const char* what = nullptr;
        switch (step.actionType()) {
            case TaskActionType::ChangeState: what = "set"; break;
            case TaskActionType::ChangeStateTemporary: what = "peek"; break;
            case TaskActionType::ChangeStateChoose: what = "choose"; break;
            default: return;
        }
        const TasksActionViewer* viewer = TasksActionViewer::Instance();
        WorldRenderer* renderer = viewer ? viewer->worldRenderer.get() : nullptr;
        const SerGroup* group = renderer && task.groupId ? renderer->getStateGroup(*task.groupId) : nullptr;
        if (!group) {
            throw ScriptFailure(fmt::format("task {} changes no drawn group", task.taskId));
        }
        pending_.push_back({.what = what, .group = *task.groupId, .state = group->currentState});
    }

    /// A change that ends its scene is looked for while the scene still shows it, in the look it brings. Returns
    /// whether the step is one.
    bool noteLastChange(const SerTask& task, const SerTaskAction& step) {
        std::optional<std::string> state;
        const char* what = nullptr;
        if (step.actionType() == TaskActionType::ChangeState) {
            state = task.getStateByServerId(step.serverId1());
            what = "set";
        } else if (step.actionType() == TaskActionType::ChangeStateTemporary) {
            state = step.stateId();
            what = "peek";
        }
        if (!what || !state || !task.groupId) {
            return false;
        }
        pending_.push_back({.what = what, .group = *task.groupId, .state = *state});
        return true;
    }

    /// Pictures a dialog's first line and each line that announces a task once it is typed whole, and taps each typed
    /// line on. Returns the line last read.
    int readDialogLine(int read) {
        MainDialogViewer* viewer = Stage::Instance().root().findFirst<MainDialogViewer>();
        if (!viewer || !viewer->isRunning()) {
            return 0;
        }
        const DialogPhraseTyper* typer = viewer->node().findFirst<DialogPhraseTyper>();
        const int line = static_cast<int>(viewer->activePhrase());
        if (!typer || !typer->hasPhrase() || typer->isTyping() || line == read) {
            return read;
        }
        if (const SerDialogPhrase* phrase = viewer->currentPhrase(); phrase && phrase->taskId != 0) {
            shoot("task");
        } else if (line == 1) {
            shoot("talk");
        }
        driver_.tapAt(viewer->node().findNode("dialogBackground")->worldPosition());
        return line;
    }

    /// What the scene or the hub asks on the way is answered as a player would: the first look offered, a name, a
    /// prize claimed, an advert watched; a tutorial's guide is pictured and skipped.
    void answerPopUps() {
        const std::vector<std::string> layers = Screen::layers();
        const std::string top = layers.empty() ? std::string() : layers.back();
        if (Screen::tapPoint("closeAdvert")) {
            return driver_.run("watch-video");
        }
        if (Screen::tapPoint("StandInStoreSheet/buyButton")) {
            return driver_.run("tap StandInStoreSheet/buyButton");
        }
        // Each pop-up is answered once: it stays on top for a while as it leaves.
        if (top != answered_) {
            answered_.clear();
        }
        if (!answered_.empty()) {
            return;
        }
        if (top == "ChooseDecorPopUp" && Screen::tapPoint("yesButton")) {
            answered_ = top;
            driver_.runSeconds(1);
            shoot("offer");
            chooseCheapest();
            driver_.run("tap yesButton");
        } else if (top == "ChangePlayerNamePopUp" && Screen::tapPoint("okButton")) {
            answered_ = top;
            driver_.runSeconds(1);
            const bool dog = !Screen::labels(Stage::Instance().root(), "Dog").empty();
            shoot(dog ? "dog-name" : "name");
            driver_.run(fmt::format("tap searchInput\ntype {}\ntap okButton", dog ? "Biscuit" : "Robin"));
        } else if (top == "ChestCoinsPopUp" && Screen::tapPoint("claimButton")) {
            answered_ = top;
            driver_.runSeconds(1);
            shoot("prize");
            driver_.run("tap claimButton");
        } else if (const char* guide = Screen::tapPoint("tutorialContent/skipButton")    ? "tutorialContent/skipButton"
                                       : Screen::tapPoint("tutorial-builder/skipButton") ? "tutorial-builder/skipButton"
                                                                                         : nullptr) {
            driver_.runSeconds(1);
            if (Screen::tapPoint(guide)) {
                shoot("guide");
                driver_.run(fmt::format("tap {}", guide));
            }
        }
    }

    /// Picks the first look that is free, or else the first for coins; videos and money are left to the scripts.
    void chooseCheapest() {
        ChooseDecorPopUp* popUp = Stage::Instance().root().findFirst<ChooseDecorPopUp>();
        const Node* info = popUp ? popUp->node().findNode("infoPanel/label") : nullptr;
        if (!info) {
            return;
        }
        std::optional<size_t> coins;
        for (size_t index = 0; index < popUp->items().size(); ++index) {
            driver_.tapAt(popUp->items()[index]->node().worldPosition());
            driver_.runSeconds(0.3f);
            const std::string& price = info->component<Label>()->text();
            if (price == Translation::_("Free")) {
                return;
            }
            if (!coins && !price.empty() && std::isdigit(static_cast<unsigned char>(price.front()))) {
                coins = index;
            }
        }
        driver_.tapAt(popUp->items()[coins.value_or(0)]->node().worldPosition());
        driver_.runSeconds(0.3f);
    }

    /// After a scene, what the hub brings up of its own until it takes taps again, the tasks pop-up closed: a day's
    /// end is pictured and left.
    void settleHub() {
        const float deadline = clock() + Driver::kPatience;
        while (!isOnTop("ChooseLevelScene") || Screen::tapPoint("mainDialogViewer/buttonSkip")) {
            if (isOnTop("TaskPopUp") && Screen::tapPoint("TaskPopUp/closeButton")) {
                driver_.runSeconds(0.5f);
                // It may have gone of its own meanwhile, as it does at some sizes after the first task.
                if (isOnTop("TaskPopUp") && Screen::tapPoint("TaskPopUp/closeButton")) {
                    driver_.run("tap TaskPopUp/closeButton");
                }
            }
            if (clock() > deadline) {
                throw ScriptFailure(fmt::format("the hub to take taps after task {}\n  {}", task_, Screen::summary()));
            }
            if (isOnTop("CompleteDayPopUp")) {
                driver_.runSeconds(1);
                shoot("day-done");
                return;
            }
            const int read = readDialogLine(0);
            if (read == 0) {
                answerPopUps();
            }
            tick();
        }
    }

    Driver& driver_;
    std::string picture_;
    int task_ = 0;
    /// The scene started by name that plays, if it is one.
    std::string scene_;
    int shot_ = 0;
    /// The pop-up on top that was answered, until another is.
    std::string answered_;
    std::vector<Pending> pending_;
    bool carded_ = false;
};

} // namespace

void addMapCommands(Commands& commands) {
    commands.add("tap-map ID", "Brings the drawn map object of that id into view and taps it", Loaded,
                 [](Driver& driver, const Arguments& args) {
                     const WorldRenderer* renderer = Stage::Instance().root().findFirst<WorldRenderer>();
                     const SerObject* object = renderer ? renderer->getIsoById(args.text(0)) : nullptr;
                     if (!object || !object->objectTransform) {
                         throw ScriptFailure(fmt::format("no map object '{}' is drawn", args.text(0)));
                     }
                     if (IsoInput* input = renderer->input()) {
                         input->centerCameraOn(*object->objectTransform, false);
                     }
                     driver.runFrames(2);
                     driver.tapAt(object->objectTransform->node().worldPosition());
                 });
    commands.add(
        "finish-tasks LAST",
        "Records every task of the story up to that one as done, each choice with the look given free, and closes the "
        "days before it",
        Loaded, [](Driver& driver, const Arguments& args) { finishStory(driver, args.integer(0), 0); });
    commands.add(
        "start-day DAY",
        "Records every task of the days before that one as done, each choice with the look given free, and closes "
        "those days",
        Loaded, [](Driver& driver, const Arguments& args) { finishStory(driver, std::nullopt, args.integer(0)); });
    commands.add("walk-day DAY PICTURE [LAST]",
                 "Pictures the tasks that the day opens with, plays each task of the day in its order from the hub, "
                 "answering what it asks, and pictures each change as it is seen: PICTURE.TASK-N-WHAT.png; with LAST, "
                 "stops after that task",
                 Loaded, [](Driver& driver, const Arguments& args) {
                     DayWalk(driver, args.text(1))
                         .walk(storyDay(args.integer(0)),
                               args.size() > 2 ? std::optional(args.integer(2)) : std::nullopt);
                 });
    commands.add("walk-scene ID PICTURE",
                 "Plays a scene started by name, such as an event's welcome, and pictures it as walk-day does: "
                 "PICTURE.ID-N-WHAT.png",
                 Loaded,
                 [](Driver& driver, const Arguments& args) { DayWalk(driver, args.text(1)).walkScene(args.text(0)); });
    commands.add("read-dialog [PICTURE]",
                 "Taps the story's dialog on at each line once it is typed, until it closes; fails on a line cut short",
                 Loaded, readDialog);
    commands.add("expect-map GROUP STATE",
                 "Waits until the drawn map shows the state group in that state, and the player's record leaves it so",
                 Loaded, expectMap);
    commands.add(
        "expect-pet HERO SKIN CLOTH", "Waits until the pet walks the drawn map in that skin and cloth", Loaded,
        [](Driver& driver, const Arguments& args) {
            driver.waitUntil(fmt::format("{} to wear {} and {}", args.text(0), args.text(1), args.text(2)), [&] {
                const WorldRenderer* renderer = Stage::Instance().root().findFirst<WorldRenderer>();
                for (const MetaGameHero3D* pet :
                     renderer ? renderer->node().findAll<MetaGameHero3D>() : std::vector<MetaGameHero3D*>()) {
                    if (pet->id() == args.text(0)) {
                        return pet->modification(ModificationType::Skin) == args.text(1) &&
                               pet->modification(ModificationType::Cloth) == args.text(2);
                    }
                }
                return false;
            });
        });
}

} // namespace zovav
