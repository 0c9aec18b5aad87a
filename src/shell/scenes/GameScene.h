#pragma once

#include "framework/core/Routine.h"
#include "framework/core/Signal.h"
#include "framework/loading/LoadingTask.h"
#include "shell/scenes/ISceneLayer.h"

#include <map>
#include <typeindex>

namespace zovav {

class LoadingOverlay;

/// The look of the loading screen. `LoadingLevel` stays up for at least three seconds.
enum class LoadingStyle { Loading, LoadingLevel };

/// A full-screen screen; exactly one is active. A scene's class offers a task that opens it:
///
///     return getOpenSceneLoadingTask<LevelScene>("LevelScene", [params](LevelScene& scene) { scene.init(params); });
///
/// which callers run with `LoadingScene::executeLoadingTaskInteractive`. On arrival come, in order: that set-up
/// callback, `onAwake`, the task of `getBeforeStartLoadingTask`, `onStartBeforeVisible`, the fade and
/// `onStartFullyVisible`.
class GameScene : public ISceneLayer {
public:
    template <class T>
    using Callback = std::function<void(T&)>;

    /// Null before the first scene.
    static GameScene* activeScene();

    /// Takes a depth above everything opened so far. Depths only grow.
    static int NextDepth();
    /// A depth for overlays, above all that is open.
    static int TopDepth();
    /// The depth of the busy overlay and of toasts.
    static int TopMostDepth();

    /// The task that opens the template `name`, whose root must be a `T`. `finalCallback` runs just before it ends.
    template <class T>
    static LoadingTaskPtr getOpenSceneLoadingTask(const std::string& name, Callback<T> initSceneCallback = {},
                                                  CallbackVoid finalCallback = {},
                                                  LoadingStyle style = LoadingStyle::Loading) {
        return withEverySceneTask(
            name, getBasicOpenSceneLoadingTask<T>(name, style, std::move(initSceneCallback), std::move(finalCallback)));
    }

    /// The same without `Scenes::everySceneTask`.
    template <class T>
    static LoadingTaskPtr getBasicOpenSceneLoadingTask(
        const std::string& name, LoadingStyle style,
        // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on, through a call that depends on T
        Callback<T> initSceneCallback, CallbackVoid finalCallback = {}) {
        auto setUp = [init = std::move(initSceneCallback)](GameScene& scene) {
            if (init) {
                init(static_cast<T&>(scene));
            }
        };
        return createOpenTask({name, typeid(T), std::move(setUp)}, style, std::move(finalCallback));
    }

    /// False once another scene has arrived in its place, even while it is still drawn beneath the fade.
    bool isActive() const { return activeScene() == this; }

    /// Counted: the scene is blocked until every `blockScene` has had its `unblockScene`.
    void blockScene() { ++blocked_; }
    void unblockScene() { blocked_ = std::max(blocked_ - 1, 0); }
    bool isBlocked() const { return blocked_ > 0; }

    /// The busy overlay: `loading().show()` and `loading().hide()`.
    LoadingOverlay& loading() const;
    void showToast(const std::string& text);

    /// The scene's one `T`, made as `T(scene)` on first use: how a route of another folder belongs to a scene.
    template <class T>
    T& attached() {
        std::shared_ptr<void>& slot = attached_[typeid(T)];
        if (!slot) {
            slot = std::make_shared<T>(*this);
        }
        return *static_cast<T*>(slot.get());
    }

    /// Registered pop-ups are destroyed with the scene.
    void registerPopUp(ISceneLayer& popUp);
    void unregisterPopUp(const ISceneLayer& popUp);
    bool hasPopUps() const;
    /// The pop-up opened last of those still open, or null.
    ISceneLayer* topPopUp() const;
    /// Those still open, from the first opened.
    std::vector<ISceneLayer*> openPopUps() const;

    /// Whether the scene may be replaced by a still picture while pop-ups cover it.
    virtual bool canBakeAllPopUps() const { return false; }

    /// Raised when a pop-up opens over this scene.
    Signal<> signalOnPopUpOpened;

protected:
    /// The scene has arrived and its opener has set it up.
    virtual void onAwake() {}
    /// Work that must be done before the scene is shown, or null.
    virtual LoadingTaskPtr getBeforeStartLoadingTask() { return nullptr; }
    virtual void onStartBeforeVisible() {}
    /// For panels with a depth of their own: called with 0 before the fade and with `myDepth()` after it.
    /// A `<panel above="2">` follows the scene without it.
    virtual void onSetSceneDepth(int /*depth*/) {}
    virtual void onStartFullyVisible() {}
    /// The next scene has faded in and this one is about to be destroyed.
    virtual void onBeforeDestroy() {}
    /// The back key, while the scene is active and its top pop-up, if any, did not close on it.
    virtual void onBack() {}

private:
    struct Request {
        std::string name;
        std::type_index type;
        Callback<GameScene> setUp;
    };
    struct Opening;

    static LoadingTaskPtr withEverySceneTask(const std::string& name, LoadingTaskPtr open);
    static LoadingTaskPtr createOpenTask(Request request, LoadingStyle style, CallbackVoid finalCallback);
    static Routine loadScene(std::shared_ptr<Opening> opening, CallbackPercents percents);
    static void onLoaded(Opening& opening, Node* root);
    static Routine asyncShowScene(Handle<GameScene> scene);

    /// Scenes use `onAwake` or `onStart` instead.
    void onCreate() final;
    void arrive(const Callback<GameScene>& setUp);
    LoadingTaskPtr getFinishLoadingTask();
    void sinkBeneath(int depth);
    void leave();
    void onBackKey();

    Handle<GameScene> previousScene_;
    std::vector<Handle<ISceneLayer>> popUps_;
    std::map<std::type_index, std::shared_ptr<void>> attached_;
    int blocked_ = 0;
};

} // namespace zovav
