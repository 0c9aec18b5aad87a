#pragma once

#include "stage/draw/Rect.h"

namespace zovav {

/// Maps the stage (1080 units high, origin at the centre, y up) to window pixels (from the top left, y down).
/// A window narrower than 4:3 or wider than 21:9 gets bars.
class Viewport {
public:
    static constexpr float kHeight = 1080.0f;
    static constexpr float kMinWidth = 1440.0f;
    static constexpr float kMaxWidth = 2580.0f;

    explicit Viewport(glm::ivec2 pixelSize = {1280, 720});

    glm::ivec2 pixelSize() const { return pixelSize_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// The visible stage, in units.
    glm::vec2 size() const { return size_; }
    Rect bounds() const { return Rect::centered({}, size_); }

    glm::vec2 toPixels(glm::vec2 units) const {
        return glm::vec2(pixelSize_) * 0.5f + glm::vec2(units.x, -units.y) * pixelsPerUnit_;
    }

    glm::vec2 toUnits(glm::vec2 pixel) const {
        const glm::vec2 offset = (pixel - glm::vec2(pixelSize_) * 0.5f) / pixelsPerUnit_;
        return {offset.x, -offset.y};
    }

    bool operator==(const Viewport&) const = default;

private:
    glm::ivec2 pixelSize_;
    float pixelsPerUnit_;
    glm::vec2 size_;
};

} // namespace zovav
