#pragma once

#include <memory>
#include <vector>

#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"
#include "shell/widgets/BlockGUI.h"
#include "stage/Component.h"

namespace zovav {

class BonusCollectionScene;
class GameScene;

/// The view's journey of the tour: from the path's end back to its start, stopping at each prize on the way.
class BonusCollectionTutorialScrollAnimation : public Component {
public:
    static constexpr float DURATION_SECONDS = 4.5f;
    static constexpr float FIRST_PRIZE_SECONDS = 1.5f;

    /// `offsets` are the view's offsets at which each prize is shown, in prize order.
    void start(BonusCollectionScene& scene, float from, float to, std::vector<float> offsets, CallbackVoid onFinish);

private:
    Routine play(float from, float to, std::vector<float> offsets);

    Handle<BonusCollectionScene> scene_;
    CallbackVoid onFinish_;
};

/// The first visit's tour of the path and its prizes, which ends with a pointer on the first level.
class BonusCollectionTutorial {
public:
    /// `callback` runs once, at the end; a scene closed before it leaves the tour due.
    static void start(GameScene& parentScene, CallbackVoid callback);

private:
    std::unique_ptr<BlockGUI> blockGUI_;
    Handle<BonusCollectionScene> parent_;
    CallbackVoid callbackOnFinish_;
};

} // namespace zovav
