#pragma once

#include "framework/util/Point.h"
#include "match3/engine/ShuffleMatch3Input.h"
#include "stage/input/Collider.h"

#include <optional>
#include <vector>

namespace zovav {

class BasicAnimation;

/// The player's pointer as the board's input: a press and a release on the same clickable cell make a tap.
class MouseInput : public Collider, public ShuffleMatch3Input {
public:
    void init(AnimationInterface& animation) override;
    void setGameManager(VevidOrare3Core& core) override;
    void startTrackingTouch() override;
    void stopTrackingTouch() override { isTrackingTouch_ = false; }
    bool isTrackingTouch() const { return isTrackingTouch_; }

    /// Only these cells take taps; none of them if the list is empty, and all again without a list.
    void setOnlyClickPoints(std::optional<std::vector<Point>> points) { onlyClickPoints_ = std::move(points); }
    const std::optional<std::vector<Point>>& onlyClickPoints() const { return onlyClickPoints_; }

    /// Whether a tap on that cell would count.
    bool isXYInsideTable(Point point) const;

    /// Forgets the game.
    void destroy();

protected:
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    void onClick() override;

private:
    Point getTouchPoint(const Touch& touch) const;

    BasicAnimation* animation_ = nullptr;
    VevidOrare3Core* manager_ = nullptr;
    bool isTrackingTouch_ = false;
    /// The end of a plan resumes the tracking only once it has been started.
    bool allowTrackingTouch_ = false;
    std::optional<std::vector<Point>> onlyClickPoints_;
    /// The cell on which the press in progress began.
    std::optional<Point> touchStart_;
};

} // namespace zovav
