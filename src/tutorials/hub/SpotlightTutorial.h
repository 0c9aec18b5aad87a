#pragma once

#include "shell/scenes/GameScene.h"
#include "shell/widgets/BlockGUI.h"
#include "tutorials/hub/TutorialHub.h"

namespace zovav {

class Tutorial;
struct CircleStep;

/// A hub tutorial that shades the hub round one button and points at it. It ends once, by `finish`, which takes the
/// overlay and the hub's block away before its callback learns how it ended.
class SpotlightTutorial : public Component {
public:
    /// Null while none is shown.
    Tutorial* activeOverlay() const { return tutorial_.get(); }

protected:
    SpotlightTutorial(ITutorialHub& hub, CallbackSuccess callback) : hub_(&hub), callback_(std::move(callback)) {}

    /// A `T` on a node of the hub's own, when the active scene is the hub and `T::canStartTutorial()`; otherwise
    /// `callback` is told false at once, and nothing is made.
    template <class T>
    static T* attach(std::string name, CallbackSuccess callback) {
        GameScene* scene = GameScene::activeScene();
        ITutorialHub* hub = scene ? ITutorialHub::of(*scene) : nullptr;
        if (!hub || !T::canStartTutorial()) {
            callIfSet(callback, false);
            return nullptr;
        }
        return &scene->node().addChild(std::move(name)).template add<T>(*hub, std::move(callback));
    }

    /// Blocks the hub but `button`, and shows `step` round it. False when the step could not be shown.
    bool spotlight(Node& button, const CircleStep& step);

    /// Only the first call counts; the node goes with it.
    void finish(bool success);

    /// Undoes what the tutorial has hooked up besides the overlay; `finish` calls it first.
    virtual void onFinish() {}

    /// Null once finished.
    ITutorialHub* hub_;
    Handle<Tutorial> tutorial_;

private:
    CallbackSuccess callback_;
    std::optional<BlockGUI> blockGUI_;
};

} // namespace zovav
