#pragma once

#include "framework/util/Point.h"
#include "shell/tutorial/Tutorial.h"
#include "stage/draw/Rect.h"

#include <functional>

namespace zovav {

class BasicAnimation;
class LevelScene;

/// A cell of the board, on the screen.
Rect cellArea(const BasicAnimation& board, Point cell);

/// Keeps a level tutorial's guide and skip button off what matters, on any screen from 4:3 to 21:9. Most of all
/// off what the step shows, then off the panels of aims and moves, then off the board's pieces if the step is about
/// the board, then off the boosters, which take no taps meanwhile. The skip button keeps to the top edge, in the
/// left corner where it can; the guide to her side and height, shrinking or moving inwards only as far as she must.
class GuidePlacement : public Component {
public:
    /// From this on the screen leaves the guide room beside any board; a little less than 16:9, so that rounding
    /// keeps 16:9 in.
    static constexpr float ROOMY_ASPECT = 1.77f;

    /// What the step shows, on the screen. It may change from frame to frame.
    using Shown = std::function<std::vector<Rect>()>;

    /// `showsCells` for a step that shows cells of the board, rather than a button or the aims.
    GuidePlacement(Tutorial& tutorial, const LevelScene& scene, Shown shown, bool showsCells)
        : tutorial_(tutorial), scene_(scene), shown_(std::move(shown)), showsCells_(showsCells) {}

    /// What a box costs where it lies: the more it covers and the more that matters, the higher.
    struct Areas {
        std::vector<Rect> shown;
        std::vector<Rect> panels;
        std::vector<Rect> boosters;
        Rect board;

        double cost(const Rect& box, double boardWeight) const;
    };

protected:
    void onStart() override { place(); }
    // The scene lays itself out again on a resize, perhaps after this has heard of it; and a new text resizes her
    // bubble.
    void onUpdate(float /*seconds*/) override;

private:
    void place();
    glm::vec2 bubbleSize() const;
    Areas areas() const;
    Rect cellsArea() const;
    void placeSkipButton(Areas& areas);
    void placeGuide(const Areas& areas);
    /// Turns the guide towards what the step shows.
    void pointAt(const Areas& areas, float guideX);

    Tutorial& tutorial_;
    const LevelScene& scene_;
    Shown shown_;
    bool showsCells_;
    glm::vec2 placedFor_{};
    glm::vec2 placedBubble_{};
    /// The guide's place as the tutorial set it, at full size: her height is the step's.
    std::optional<glm::vec2> home_;
    /// The skip button's distance from its corner, as the template gives it.
    std::optional<float> skipHomeX_;
};

} // namespace zovav
