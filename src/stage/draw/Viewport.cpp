/*
 * Works out the scale and the visible stage from the window's size, counting sides below 1 as 1.
 */
#include "stage/draw/Viewport.h"

namespace zovav {

Viewport::Viewport(glm::ivec2 pixelSize) : pixelSize_(std::max(pixelSize.x, 1), std::max(pixelSize.y, 1)) {
    const glm::vec2 pixels(pixelSize_);
    // 1280 by 720 gives min(0.667, 0.889), with 1920 units visible across.
    pixelsPerUnit_ = std::min(pixels.y / kHeight, pixels.x / kMinWidth);
    size_ = {std::clamp(pixels.x * kHeight / pixels.y, kMinWidth, kMaxWidth), kHeight};
}

} // namespace zovav
