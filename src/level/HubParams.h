#pragma once

#include "level/features/LevelFeatureUtilities.h"

namespace zovav {

class GameScene;
struct MiniRouteParams;

/// Why the hub is being opened, and so what it does once it is there.
struct HubParams {
    bool showLifePopUp = false;
    /// Go on to the tasks, or to the next level's pop-up.
    bool showNextLevel = false;
    bool hasJustWonLevel = false;
    bool openFriendsPopUp = false;
    /// The steps that the features of the level just played want to take on the hub.
    std::vector<LevelFeatureDelayedAction> afterLevelActions{};
    /// Replaces the whole launch chain. The scene is the hub.
    GenericCallback<GameScene&> customRoute{};
};

/// A scene that was opened with `HubParams`.
class IHubScene {
public:
    virtual const HubParams& params() const = 0;
    /// The road from the play button to the pre-level pop-up of the player's next level.
    virtual void openNextLevelPopUp() = 0;

protected:
    ~IHubScene() = default;
};

/// The launch step that plays the hub's `afterLevelActions`.
struct AfterLevelRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);
};

} // namespace zovav
