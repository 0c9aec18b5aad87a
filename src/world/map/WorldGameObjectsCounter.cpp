/*
 * Walks the node tree under the map renderer at a fixed interval and keeps two totals, which
 * outside readers reach through one registered instance. Enabling registers a counter before its
 * start may switch it off, so `counting()` also asks whether it runs.
 */
#include "world/map/WorldGameObjectsCounter.h"

#include "platform/Environment.h"
#include "world/map/WorldRenderer.h"

#include <fmt/format.h>

namespace zovav {
namespace {

constexpr float kCountEvery = 1;

Handle<WorldGameObjectsCounter> instance;

} // namespace

const WorldGameObjectsCounter* WorldGameObjectsCounter::counting() {
    return instance && instance->isRunning() ? instance.get() : nullptr;
}

std::string WorldGameObjectsCounter::text() const {
    return fmt::format("{}/{}", visibleAmount_, totalAmount_);
}

void WorldGameObjectsCounter::onEnable() {
    instance = this;
}

void WorldGameObjectsCounter::onStart() {
    worldRenderer_ = node().component<WorldRenderer>();
    if (!environment().debugBuild || !worldRenderer_) {
        setEnabled(false);
    }
}

void WorldGameObjectsCounter::onUpdate(float seconds) {
    untilCount_ -= seconds;
    if (untilCount_ <= 0) {
        // Time overrun is dropped: a frame of 3 seconds leads to one count, not three.
        untilCount_ = kCountEvery;
        count();
    }
}

void WorldGameObjectsCounter::onDisable() {
    // A counter enabled later may have taken the place, and must keep it.
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void WorldGameObjectsCounter::count() {
    int visible = 0;
    int total = 0;
    worldRenderer_->node().visit([&](const Node& node) {
        ++total;
        visible += node.isActiveInTree() ? 1 : 0;
    });
    visibleAmount_ = visible;
    totalAmount_ = total;
}

} // namespace zovav
