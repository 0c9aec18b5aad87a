#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <utility>

namespace zovav {

/// The height of the guide on the screen. `Default` keeps the template's.
enum class TutorialHintPosition { Top, Center, Bottom, UpperEdge, Default = 1000 };

/// The guide's side of the screen (left unless it says right), and whether she offers a continue button.
enum class TutorialTextBlockDesign {
    WithContinueButton,
    NoContinueButton,
    WithContinueButtonRight,
    NoContinueButtonRight
};

enum class TutorialArrowType { Arrow, Hand };

struct TutorialArrowConfig {
    TutorialArrowType type = TutorialArrowType::Arrow;
    /// Degrees counter-clockwise. At 0 an arrow points left, at 90 down.
    float arrowAngle = 0;
    float arrowSize = 50;
    /// Where the arrow's centre, or the hand's fingertip, lies in the scene or pop-up.
    glm::vec2 arrowPosition{0, 0};
};

struct TutorialConfig {
    bool animateContinueButton = false;
    bool flipTutorialImage = false;
    TutorialHintPosition hintPosition = TutorialHintPosition::Default;
    /// A tap anywhere counts as one on the continue button.
    bool skipOnBlackOverlayClick = false;
    TutorialTextBlockDesign textBlockDesign = TutorialTextBlockDesign::WithContinueButton;
    std::optional<TutorialArrowConfig> tutorialArrow{};
    bool showSkip = true;
    int additionalDepth = 0;
};

/// How far one in-level tutorial has come. It is never stored.
class TutorialStatus {
public:
    explicit TutorialStatus(std::string tutorialId) : tutorialId_(std::move(tutorialId)) {}

    const std::string& tutorialId() const { return tutorialId_; }
    int getStep() const { return activeStep_; }
    void moveToStep(int step) { activeStep_ = step; }

    bool finished() const { return finished_; }
    void fullTutorialPassed() { finished_ = true; }
    void fullTutorialSkipped() { finished_ = true; }

private:
    std::string tutorialId_;
    int activeStep_ = 1;
    bool finished_ = false;
};

} // namespace zovav
