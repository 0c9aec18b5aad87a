#pragma once

#include "stage/Component.h"

namespace zovav {

class DrawList;

/// An orthographic view of a world that is measured in units of its own. The world is the nodes below the camera's,
/// and is drawn and hit beneath everything else in its panel. The camera owns its node's position, scale and depth.
class WorldCamera : public Component {
public:
    /// The world's point at the middle of the screen.
    glm::vec2 position() const { return position_; }
    void setPosition(glm::vec2 position);

    /// Half the height of the view, in the world's units. One that is not positive is logged and ignored.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size);

    glm::vec2 worldToScreen(glm::vec2 world) const { return node().toWorld(world); }
    glm::vec2 screenToWorld(glm::vec2 screen) const { return node().toLocal(screen); }
    /// The part of the world that is on screen.
    Rect view() const;

    /// Draws the world without the interface, as for a still picture of it.
    void render(DrawList& list) const;

protected:
    /// Attributes: `orthographicSize`, `lookAt`.
    void configure(Attributes& attributes) override;
    void onCreate() override { aim(); }

private:
    void aim();

    glm::vec2 position_{0, 0};
    float orthographicSize_ = 5;
};

} // namespace zovav
