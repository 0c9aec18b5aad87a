#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "framework/storage/KeyValue.h"

#include <functional>
#include <string>

namespace zovav {

class GameScene;
struct MiniRouteParams;

/// Opens the billboard from its building, the tasks' row and the hub's launch, and reopens it while videos are left.
class MultipleRewardedVideoRoute : public Singleton<MultipleRewardedVideoRoute> {
public:
    static constexpr const char* TASK_INTRO_ID = "special-welcome-multiplerewarded-event";
    static constexpr const char* STORAGE_LAST_SHOWN_TIME = "multiple_rewarded.last_shown";
    static constexpr int64_t SHOW_EVERY_MS = 172800000;
    static constexpr int INTRO_AFTER_LEVEL = 15;

    /// A tap on the building starts the route with nothing to go on with.
    static void connectBuilding(Signal<>& onClick);
    /// Over `scene`, or the active scene when it is null. `callback` runs once, when the billboard is left.
    static void startRoute(GameScene* scene, CallbackVoid callback);
    /// The hub's launch step.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);

    static bool shouldShowIntro();
    static bool shouldBeAutoShown(const MiniRouteParams& args);
    static bool shouldReopen();

    /// Set by `app/`: the active scene when it is the hub, else null.
    std::function<GameScene*()> activeHub;
    /// Set by `app/`: plays the introduction over the hub, which opens the billboard, and calls back once. Without
    /// it the introduction is skipped.
    std::function<void(GameScene& hub, CallbackVoid done)> startIntro;

    KeyValueReaderLong lastShownTime{STORAGE_LAST_SHOWN_TIME};
};

} // namespace zovav
