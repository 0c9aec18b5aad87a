#pragma once

#include "framework/core/Callbacks.h"
#include "shell/skeletal/UISkeletal.h"
#include "shell/tutorial/TutorialConfig.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/ColorWidget.h"

namespace zovav {

/// The darkening beneath a tutorial. It takes no input: which taps count is up to the tutorial's owner.
class TutorialOverlay : public Component {
public:
    void setDepth(int depth);
    /// Leaves a rectangle of that centre and size clear, in the units of the scene or pop-up. Its corners are
    /// round, by default with half its shorter side.
    void setHole(glm::vec2 centre, glm::vec2 size, std::optional<float> cornerRadius = std::nullopt);
    void hide();

protected:
    void onStart() override;

private:
    Bound<Node> darkening_{this, "darkening"};
    MaybeBound<ColorWidget> shade_{this, "shade"};
};

/// The pointer: an arrow that moves back and forth, or a hand that taps.
class TutorialArrow : public Component {
public:
    void setAngle(float angle);
    void setType(TutorialArrowType type);
    /// The side of the square that the pointer fills.
    void setSize(float size);

protected:
    /// Attributes: `arrowType` (arrow, hand), `angle`, `disableAnimation`, `animateAmplitude`.
    void configure(Attributes& attributes) override;
    void onStart() override;

private:
    Bound<Node> rotate_{this, "rotate"};
    Bound<Node> move_{this, "move"};
    Bound<StateLayout> look_{this, "look"};
    Bound<UISkeletal> hand_{this, "hand"};
    TutorialArrowType arrowType_ = TutorialArrowType::Arrow;
    bool disableAnimation_ = false;
    /// The arrow's travel, as a fraction of its width.
    float animateAmplitude_ = 0.1f;
};

/// The guide character with her text, and perhaps a continue button.
class TutorialGirl : public Component {
public:
    /// Shrinks away, calls `callback` if there is one, and is destroyed.
    void hide(CallbackVoid callback = {});
    /// Turns her the other way, with the tail of her bubble.
    void mirror();
    /// Whether her hand points to the right, as her art does unturned.
    bool pointsRight() const;
    /// Shows the text in her bubble, which keeps its top and width and is no taller than the text needs.
    void setText(std::string_view text);

    Bound<Label> label{this, "label"};
    MaybeBound<GGButton> continueButton{this, "continueButton"};
    /// The character's figure.
    MaybeBound<Node> heroSprite{this, "hero"};
    /// The tail of her speech bubble, which points up at her.
    MaybeBound<Node> speechTail{this, "tail"};
    MaybeBound<Node> plate{this, "plate"};

protected:
    void onStart() override;

private:
    bool hidden_ = false;
    Signal<> signalOnHidden_;
    /// The bubble's height in the template, which the longest text may fill.
    std::optional<float> fullPlateHeight_;
};

/// Grows a node from next to nothing, as the pieces of a tutorial appear.
void growIn(Node& node);

} // namespace zovav
