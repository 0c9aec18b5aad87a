/*
 * Shows a world by scaling and shifting the camera's node while the stage's root stays put. The
 * setters and `configure` store the view and call `aim`, which writes it to the node; the
 * conversions then follow from the node's transform.
 */
#include "stage/WorldCamera.h"

#include "platform/Log.h"
#include "stage/DrawOrder.h"
#include "stage/Stage.h"
#include "stage/templates/Attributes.h"

namespace zovav {

namespace {

/// Leaves the world's objects a billion depths either way. A panel of its own would lose its place in a scene's fade.
constexpr int kBeneathInterface = -1'000'000'000;

} // namespace

void WorldCamera::configure(Attributes& attributes) {
    attributes.read("lookAt", position_);
    if (attributes.read("orthographicSize", orthographicSize_) && orthographicSize_ <= 0) {
        attributes.fail("orthographicSize", "`orthographicSize` must be positive");
    }
    aim();
}

void WorldCamera::setPosition(glm::vec2 position) {
    position_ = position;
    aim();
}

void WorldCamera::setOrthographicSize(float size) {
    // Written this way round, the test also rejects NaN.
    if (!(size > 0)) {
        Log::error("{}: a camera cannot have the size {}", node().path(), size);
        return;
    }
    orthographicSize_ = size;
    aim();
}

void WorldCamera::aim() {
    // If `kHeight` is 1080, size 5 gives a scale of 108, and looking at (2, 0) puts the node at
    // (-216, 0).
    const float scale = Viewport::kHeight / 2 / orthographicSize_;
    node().setScale(scale);
    node().setPosition(-position_ * scale);
    node().setDepth(kBeneathInterface);
}

Rect WorldCamera::view() const {
    return node().worldTransform().inverse().bounds(Stage::Instance().root().rect());
}

void WorldCamera::render(DrawList& list) const {
    Stage::Instance().finishFrame();
    // The overlay is left out, as `Stage::draw` adds it separately.
    DrawOrder().draw(Stage::Instance().root(), list, &node());
}

} // namespace zovav
