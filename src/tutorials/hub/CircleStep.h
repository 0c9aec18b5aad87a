#pragma once

#include "shell/tutorial/Tutorial.h"

#include <glm/vec2.hpp>

namespace zovav {

/// One step of a meta-game tutorial: a hole round a widget, the guide's line, and the arrow at an offset from the
/// widget's centre.
struct CircleStep {
    /// Across and up; zero leaves no hole, for a template without a shade.
    glm::vec2 radius{};
    glm::vec2 arrowOffset{};
    /// Translated.
    std::string text;
    TutorialConfig config;
    std::string_view templateName = Tutorial::kPlain;
};

/// Keeps a step's hole and arrow on its widget, which moves as the window changes shape, and hides the step with it.
class CircleStepFollower : public Component {
public:
    CircleStepFollower(Tutorial& tutorial, Node& target, glm::vec2 radius, glm::vec2 arrowOffset)
        : tutorial_(tutorial), target_(&target), radius_(radius), arrowOffset_(arrowOffset) {}

    /// From now on the arrow stands at that point of `anchor`, wherever the widget is.
    void pointArrowAt(const Node& anchor, glm::vec2 local);

protected:
    void onStart() override { follow(); }
    void onUpdate(float /*seconds*/) override { follow(); }

private:
    void follow();

    Tutorial& tutorial_;
    Handle<Node> target_;
    glm::vec2 radius_;
    glm::vec2 arrowOffset_;
    std::optional<Handle<const Node>> arrowAnchor_;
};

/// Shows `step` over `layer` round `target`. Null if its template is wrong, which is logged.
Tutorial* showCircleStep(ISceneLayer& layer, Node& target, const CircleStep& step);

} // namespace zovav
