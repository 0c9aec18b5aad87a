/*
 * Opens scenes one at a time, fades the new one in over the old, and keeps the list of each
 * scene's pop-ups. An opening task loads and checks the template, prepares and shows the scene,
 * then waits until it may finish; the steps pass their results on through a shared `Opening`.
 * `Scenes` holds the state common to all: the pending name, the active scene and the depth
 * counter. A scene becomes active as soon as it is loaded, while the old one stays in
 * `previousScene_` until the fade is over and `leave` destroys it.
 */
#include "shell/scenes/GameScene.h"

#include "framework/core/EachSecond.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/loading/LoadingTimer.h"
#include "framework/util/Rounding.h"
#include "platform/Log.h"
#include "shell/scenes/LoadingOverlay.h"
#include "shell/scenes/Scenes.h"
#include "shell/scenes/ToastViewer.h"
#include "stage/Stage.h"
#include "stage/input/Input.h"
#include "stage/templates/TemplateLoad.h"
#include "stage/widgets/Panel.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace zovav {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kLevelLoadingMinimumSeconds = 3;
/// Where a load waits while its activation is held back.
constexpr float kHeldProgress = 0.9f;

} // namespace

/// What the steps of one opening task share.
struct GameScene::Opening {
    Request request;
    CallbackVoid finalCallback;
    bool minimumWaitFinished = false;
    // Stays empty unless the loaded root has the requested type, which is how the later steps
    // notice a failed load.
    Handle<GameScene> scene{};
    /// Ends the task. It is set once the loading is over, and held until the minimum wait is over too.
    CallbackVoid finishLoadingCallback{};

    // Called when the minimum wait ends and when the loading ends, in either order; the later of
    // the two gets through.
    void finishIfReady() {
        if (minimumWaitFinished && finishLoadingCallback) {
            // The caller's callback goes first, so it has run by the time the task reports its
            // end.
            guarded([this] { takeAndCall(finalCallback); });
            takeAndCall(finishLoadingCallback);
        }
    }
};

GameScene* GameScene::activeScene() {
    return static_cast<GameScene*>(Scenes::Instance().activeScene_.get());
}

int GameScene::NextDepth() {
    // Each call moves the counter: from 10, two calls give 15 and 20.
    return Scenes::Instance().nextDepth_ += 5;
}

int GameScene::TopDepth() {
    // Reads the counter without moving it: at 20 this gives 120, and `TopMostDepth` gives 1020.
    return Scenes::Instance().nextDepth_ + 100;
}

int GameScene::TopMostDepth() {
    return Scenes::Instance().nextDepth_ + 1000;
}

LoadingOverlay& GameScene::loading() const {
    return get<LoadingOverlay>("busyOverlay");
}

void GameScene::showToast(const std::string& text) {
    if (auto* viewer = find<ToastViewer>("toastViewer")) {
        viewer->showToast(text);
    } else {
        Log::error("The scene should have ToastViewer to be able to display toasts");
    }
}

void GameScene::registerPopUp(ISceneLayer& popUp) {
    popUps_.emplace_back(&popUp);
}

void GameScene::unregisterPopUp(const ISceneLayer& popUp) {
    // Handles whose pop-up has died without unregistering are cleared out as well.
    std::erase_if(popUps_, [&popUp](const auto& listed) { return !listed || listed.get() == &popUp; });
}

bool GameScene::hasPopUps() const {
    // The list can hold empty handles, so its size alone would not tell.
    return std::ranges::any_of(popUps_, [](const auto& popUp) { return popUp.get() != nullptr; });
}

std::vector<ISceneLayer*> GameScene::openPopUps() const {
    std::vector<ISceneLayer*> open;
    for (const Handle<ISceneLayer>& popUp : popUps_) {
        if (popUp) {
            open.push_back(popUp.get());
        }
    }
    return open;
}

ISceneLayer* GameScene::topPopUp() const {
    for (auto popUp = popUps_.rbegin(); popUp != popUps_.rend(); ++popUp) {
        if (*popUp) {
            return popUp->get();
        }
    }
    return nullptr;
}

LoadingTaskPtr GameScene::withEverySceneTask(const std::string& name, LoadingTaskPtr open) {
    const auto& everySceneTask = Scenes::Instance().everySceneTask;
    return LoadingTaskList::create(
        {{everySceneTask ? everySceneTask(name) : LoadingTaskSimple::createEmpty(), 10}, {std::move(open), 90}});
}

LoadingTaskPtr GameScene::createOpenTask(Request request, LoadingStyle style, CallbackVoid finalCallback) {
    const bool waits = style == LoadingStyle::LoadingLevel;
    // For other styles the wait counts as finished from the start, and only the loading decides.
    const auto opening = std::make_shared<Opening>(Opening{std::move(request), std::move(finalCallback), !waits});
    if (waits) {
        // The time runs from the creation of the task. A level that is ready after 2 seconds waits
        // one more, and one that takes 4 waits no longer.
        EachSecond::waitSeconds(kLevelLoadingMinimumSeconds, [opening] {
            opening->minimumWaitFinished = true;
            opening->finishIfReady();
        });
    }

    auto load = [opening](CallbackPercents percents) { return loadScene(opening, std::move(percents)); };
    auto show = [opening] {
        // An empty task lets the list go on to `finish`, so a failed load still ends the task and
        // calls the final callback.
        if (!opening->scene) {
            Log::error("Can't finish getFinishLoadingTask scene not loaded");
            return LoadingTaskSimple::createEmpty();
        }
        return opening->scene->getFinishLoadingTask();
    };
    auto finish = [opening](CallbackVoid done) {
        opening->finishLoadingCallback = std::move(done);
        opening->finishIfReady();
    };
    return LoadingTaskList::create({{LoadingTaskCoroutine::create(load), 30},
                                    {LoadingTaskDelayed::create(show), 69},
                                    {LoadingTaskSimple::create(finish), 1}});
}

Routine GameScene::loadScene(std::shared_ptr<Opening> opening, CallbackPercents percents) {
    Scenes& scenes = Scenes::Instance();
    // The second request is refused, not queued; its `opening->scene` stays empty.
    if (scenes.pendingScene_) {
        Log::error("Can't load scene {}. Other scene is loading", opening->request.name);
    } else {
        scenes.pendingScene_ = opening->request.name;
        const auto load = TemplateLoad::start(opening->request.name, TemplateLoad::Activation::HeldBack);
        load->signalOnDone.add(&scenes, [opening](Node* root) { onLoaded(*opening, root); });
        // A held-back load does not get done by itself, so this loop also ends at the held
        // progress. The percentage is scaled to that point: 0.45 of 0.9 reads as 50.
        while (!load->isDone() && load->progress() < kHeldProgress) {
            percents(roundToInt(100 * load->progress() / kHeldProgress));
            co_await nextFrame();
        }
        load->allowActivation();
        while (!load->isDone()) {
            co_await nextFrame();
        }
    }
    if (LoadingTimer::isTimeForPause()) {
        co_await LoadingTimer::getPauseBreak();
    }
}

void GameScene::onCreate() {
    // A scene opened through `loadScene` has its name pending at this point. One without it is
    // accepted only while no scene is active, as the first one is.
    if (!Scenes::Instance().pendingScene_ && activeScene()) {
        Log::error("Scene without parent: {}", node().source());
        node().destroy();
    }
}

void GameScene::onLoaded(Opening& opening, Node* root) {
    // Cleared before any check, or a failed load would block every later one.
    Scenes::Instance().pendingScene_.reset();
    if (!root) {
        return;
    }
    auto* scene = root->component<GameScene>();
    // The type must match exactly: a class derived from the requested one is turned down too.
    if (!scene || typeid(*scene) != opening.request.type) {
        Log::error("Scene of wrong type created: {}", root->source());
        root->destroy();
        return;
    }
    opening.scene = scene;
    scene->arrive(opening.request.setUp);
}

void GameScene::arrive(const Callback<GameScene>& setUp) {
    // Must be read before `activeScene_` is overwritten below.
    previousScene_ = activeScene();
    if (previousScene_) {
        node().setAlpha(0);
    }
    Scenes::Instance().activeScene_ = this;
    Stage::Instance().input().signalOnBack.add(this, [this] {
        // During a fade the old scene is still connected to this signal, and the check leaves the
        // key to the active one.
        if (isActive()) {
            onBackKey();
        }
    });
    guarded([&] {
        // Runs before `onAwake`, so that the hook finds the scene already set up.
        setUp(*this);
        onAwake();
    });
    takeNextDepth();
}

void GameScene::onBackKey() {
    // Only the topmost pop-up is asked; if it does not take the key, the scene does.
    if (ISceneLayer* top = topPopUp(); top && top->closeOnBack()) {
        return;
    }
    onBack();
}

LoadingTaskPtr GameScene::getFinishLoadingTask() {
    LoadingTaskPtr beforeStart = getBeforeStartLoadingTask();
    auto show = [scene = Handle<GameScene>(this)] { return asyncShowScene(scene); };
    return LoadingTaskList::create({{beforeStart ? beforeStart : LoadingTaskSimple::createEmpty(), 90},
                                    {LoadingTaskCoroutine::createSimple(show), 10}});
}

// Runs on the scheduler, not on the scene: the opening task must end even if the next scene replaces this one mid-fade.
Routine GameScene::asyncShowScene(Handle<GameScene> scene) {
    if (!scene) {
        co_return;
    }
    guarded([&scene] {
        scene->onStartBeforeVisible();
        scene->onSetSceneDepth(0);
    });

    if (scene->previousScene_) {
        // With the new scene at depth 15, all panels of the old one and its pop-ups go to 14.
        scene->previousScene_->sinkBeneath(scene->myDepth());
        // The scene may be destroyed during any wait, so the handle is tested again each frame.
        // Halfway, at 0.15 seconds, the alpha is 0.5.
        for (float time = 0; scene && time < kFadeSeconds; time += Time::deltaTime()) {
            scene->node().setAlpha(time / kFadeSeconds);
            co_await nextFrame();
        }
        // The old scene shows through until here, so it must not go before the fade is over.
        if (scene && scene->previousScene_) {
            scene->previousScene_->leave();
        }
        if (scene) {
            scene->node().setAlpha(1);
        }
        co_await nextFrame();
    } else if (LoadingTimer::isTimeForPause()) {
        co_await LoadingTimer::getPauseBreak();
    }

    // A scene destroyed during the waits above gets neither the hook nor the signal.
    if (scene) {
        scene->node().setAlpha(1);
        guarded([&scene] {
            scene->onSetSceneDepth(scene->myDepth());
            scene->onStartFullyVisible();
        });
        Scenes::Instance().signalOnStartBeforeVisible.raiseGuarded(*scene);
    }
}

// Panels of equal depth keep their order, so the scene and its pop-ups look the same and none pokes through the fade.
void GameScene::sinkBeneath(int depth) {
    auto sink = [depth](const Node& layer) {
        for (Panel* panel : layer.findAll<Panel>()) {
            panel->setDepth(depth - 1);
        }
    };
    sink(node());
    for (const auto& popUp : popUps_) {
        if (popUp) {
            sink(popUp->node());
        }
    }
}

void GameScene::leave() {
    if (node().isDestroyed()) {
        return;
    }
    // Replaced before it had finished replacing the scene before it.
    if (previousScene_) {
        // If B is still fading in over A when C replaces it, B's own fade can no longer remove A,
        // so A leaves here first.
        previousScene_->leave();
    }
    // The hook comes before the destruction, while the pop-ups and the node are still there.
    guarded([this] { onBeforeDestroy(); });
    // The list is emptied first, so a pop-up that unregisters as it is destroyed does not change
    // the list being walked.
    for (const auto& popUp : std::exchange(popUps_, {})) {
        if (popUp) {
            popUp->node().destroy();
        }
    }
    node().destroy();
}

} // namespace zovav
