#pragma once

#include "shell/scenes/ISceneLayer.h"
#include "shell/tutorial/TutorialPieces.h"
#include "shell/widgets/BlockGUI.h"

#include <array>
#include <optional>

namespace zovav {

/// The layer above a tutorial's darkening: the guide, the skip button and the pointer.
class TutorialContent : public Component {
public:
    /// Kept clear at the screen's edges by the guide and what a step shows, so that a pulsing button stays well on
    /// it: 24 pixels on a window 720 high.
    static constexpr float EDGE_MARGIN = 36;

    /// The guide of the chosen design, made on first use. Null if her template is wrong, or once she has gone.
    TutorialGirl* girl();
    void setTextBlockDesign(TutorialTextBlockDesign design);
    /// Moves the skip button to the top left or top right corner. The design puts it where the guide is not. With
    /// `belowCounters` it stands clear of what scenes keep along the top and down the sides: on the left at the
    /// template's `skipLeft`, right of the buttons there, and on the right at its `skipRight`, left of those.
    void placeSkipButton(bool onLeft, bool belowCounters = false);

    void setDepth(int depth);
    void positionTutorialArrow(float x, float y, float angle, float size);
    void setTutorialArrowAngle(float angle) { tutorialArrow->setAngle(angle); }
    void updateArrowType(TutorialArrowType type) { tutorialArrow->setType(type); }
    void setShowTutorialArrow(bool show) { tutorialArrow->setVisible(show); }

    /// Removes the pointer, shrinks the guide, then calls `callback`.
    void hide(const CallbackVoid& callback);

    /// The guide is made under this node; move it to move her.
    Bound<Node> girlPlace{this, "girlPlace"};
    Bound<CandyButton> skipButton{this, "skipButton"};
    Bound<TutorialArrow> tutorialArrow{this, "tutorialArrow"};

protected:
    /// Attributes: `girlTemplate`, and for the other designs, where they have one of their own,
    /// `girlNoContinueTemplate`, `girlRightTemplate` and `girlRightNoContinueTemplate`; `skipLeft`, `skipRight`.
    void configure(Attributes& attributes) override;
    void onStart() override;

private:
    const std::string& getGirlPrefab() const;

    /// By `TutorialTextBlockDesign`.
    std::array<std::string, 4> girlPrefabs_;
    TutorialTextBlockDesign textBlockDesign_ = TutorialTextBlockDesign::WithContinueButton;
    /// Across from its corner, and up.
    std::optional<glm::vec2> skipHome_;
    std::optional<glm::vec2> skipLeft_;
    std::optional<glm::vec2> skipRight_;
    std::optional<Handle<TutorialGirl>> girl_;
};

/// One step of a tutorial on screen. It places and removes the pieces and reports two taps; which steps there are
/// and what ends them is up to its owner.
///
///     Tutorial* step = Tutorial::createWithConfig(scene, Tutorial::kPlain, {.showSkip = false});
///     step->setTutorialText(Translation::_("Tap here!"));
///     step->overlay->setHole(button.worldPosition(), {240, 240});
class Tutorial : public Component {
public:
    /// The template that darkens the whole screen, but for a hole if one is set.
    static constexpr std::string_view kPlain = "tutorial";

    /// Null if the template is wrong, which is logged. The tutorial is destroyed with `layer`.
    static Tutorial* create(ISceneLayer& layer, std::string_view templateName = kPlain);
    static Tutorial* createWithConfig(ISceneLayer& layer, std::string_view templateName, const TutorialConfig& config);

    void setTutorialText(std::string_view text);
    /// Fades everything out, then destroys the tutorial.
    void hide();

    Signal<> signalSkipTutorialClick;
    Signal<> signalContinueTutorialClick;

    Bound<TutorialContent> content{this, "tutorialContent"};
    MaybeBound<TutorialOverlay> overlay{this, "tutorialOverlay"};
    /// In a template whose darkening has the shape of the board, the node that draws it.
    MaybeBound<Node> tableRenderer{this, "tableRenderer"};

private:
    void setUp(int depth, const TutorialConfig& config);
    void setUpGirl(TutorialGirl& girl, const TutorialConfig& config);

    bool hidden_ = false;
};

/// Hides the step, if one is shown, and lets through all that `block` held back. Both are left empty.
void closeTutorialStep(Handle<Tutorial>& step, std::optional<BlockGUI>& block);

} // namespace zovav
