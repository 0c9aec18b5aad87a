#pragma once

#include "framework/core/Callbacks.h"
#include "shell/widgets/Buttons.h"

namespace zovav {

/// The hub's button for the player's next level, with an arrow over it for a beginner.
class PlayButton : public Component {
public:
    void showArrow() { arrow_->setActive(true); }
    void hideArrow() { arrow_->setActive(false); }
    /// The grow-up event's mark, until the button next starts.
    void showGrowUpEvent() { growUpEventIcon_->setActive(true); }

    /// Raised with the level's number.
    Signal<int> signalOnLevelClick;
    /// Runs after the next click only: for the tutorial that points at the button.
    CallbackVoid hookOnClick;

protected:
    void onStart() override;

private:
    void showLevel();
    void onClick();

    Bound<GGButton> button_{this, "button"};
    Bound<Label> labelLevelNumber_{this, "labelLevelNumber"};
    Bound<Node> arrow_{this, "arrow"};
    Bound<Node> growUpEventIcon_{this, "growUpEventIcon"};
};

} // namespace zovav
