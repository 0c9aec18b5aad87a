#pragma once

#include "framework/core/Callbacks.h"
#include "shell/widgets/BlockGUI.h"
#include "tutorials/hub/TutorialHub.h"

#include <optional>

namespace zovav {

class GameScene;
class GrowUpEventBuilding;
class IsoInput;
class Tutorial;

/// The grow-up event's first showing: the map held still over the nest, and a pointer at it. A tap on the nest ends
/// it and leaves the nest's own tap to open the event; the skip button ends it and hands control back.
class Tutorial_GrowUpEventIntro : public Component {
public:
    /// The arrow stands below and right of the nest, which sits high in its tree, and points up at it.
    static constexpr glm::vec2 MOVE_ARROW{150, -110};
    static constexpr float kArrowAngle = -35;
    static constexpr float ZOOM_LEVEL = 0.7f;
    /// The nest stands this share of the view's half height above its middle: a third of the way down.
    static constexpr float kNestHeight = 1.0f / 3;

    static ChooseTutorialRunner createTutorial();
    /// Without a hub or a nest the intro is skipped and `callback` called at once.
    static void startTutorial(GameScene& scene, CallbackVoid callback);

    Tutorial_GrowUpEventIntro(ITutorialHub& hub, CallbackVoid callback)
        : scene_(&hub), callback_(std::move(callback)) {}

    /// Null while none is shown.
    Tutorial* activeOverlay() const { return tutorial_.get(); }

protected:
    void onUpdate(float seconds) override;

private:
    void start();
    void frameNest(bool glide);
    void highlightBuilding();
    void updateSceneOnFinish();
    void updateSceneAndInvokeCallbackOnFinish();
    void clearOverlays();

    ITutorialHub* scene_;
    CallbackVoid callback_;
    Handle<Tutorial> tutorial_;
    Handle<IsoInput> input_;
    Handle<GrowUpEventBuilding> building_;
    std::optional<BlockGUI> blockGUI_;
};

} // namespace zovav
