#pragma once

#include "framework/core/Callbacks.h"
#include "level/popups/LevelPopUp.h"

namespace zovav {

class GameScene;
class Node;

/// What the hub's tutorials need of the hub, whose folder lies above theirs. The hub's other widgets they find by
/// their classes.
class ITutorialHub {
public:
    virtual GameScene& hubScene() = 0;
    virtual Node& playButtonNode() = 0;
    /// Runs once, after the play button's next level click.
    virtual CallbackVoid& playButtonHook() = 0;
    /// The beginner's arrows over the play and task buttons.
    virtual void hideTutorialArrows() = 0;
    /// The hub's next automatic opening of the tasks pop-up does not happen.
    virtual void skipNextTasksPopUp() = 0;
    virtual void openNextLevelPopUp() = 0;
    virtual bool openLevelPopUp(int levelId, LevelPopUp::Params args, GenericCallback<LevelPopUp&> callback) = 0;
    /// Keeps the buttons round the map hidden, even when no scene or dialog plays.
    virtual void setButtonsAlwaysHidden(bool hidden) = 0;

    /// The hub behind the scene, or null if it is no hub.
    static ITutorialHub* of(GameScene& scene);

protected:
    ~ITutorialHub() = default;
};

/// A tutorial that the hub may run, and the level at which it is due.
struct ChooseTutorialRunner {
    using Checker = std::function<bool(int level)>;
    /// `callback` hands control back to the hub.
    using Runner = std::function<void(ITutorialHub& hub, CallbackVoid callback)>;

    ChooseTutorialRunner(Runner runner, Checker checker)
        : isTimeForTutorial(std::move(checker)), startTutorial(std::move(runner)) {}

    Checker isTimeForTutorial;
    Runner startTutorial;
};

} // namespace zovav
