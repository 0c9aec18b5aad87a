/*
 * Stores the box of a map object and hands the object to HeuristicSorting at start and whenever
 * the position is set. The tap outline is kept apart from this: only updateCollider rebuilds it,
 * so a new size or colliderType shows in the outline after that call. The click methods pass a tap
 * on to handlers set from outside and skip those that are unset.
 */
#include "world/map/IsoTransform.h"

#include "shell/tween/UTweenable.h"
#include "stage/input/PolygonCollider.h"
#include "world/map/HeuristicSorting.h"
#include "world/map/Isometric.h"

#include <array>

namespace zovav {

void IsoTransform::onStart() {
    HeuristicSorting::Resolve(*this);
}

void IsoTransform::setPosition(glm::vec3 position) {
    position_ = position;
    HeuristicSorting::Resolve(*this);
}

// The size goes in first because setPosition resolves the depth at once and would otherwise work
// from the old size.
void IsoTransform::setInitialPositionAndSize(glm::vec3 position, glm::vec3 size) {
    size_ = size;
    setPosition(position);
}

UTweenable& IsoTransform::tweenNode() {
    return node().ensure<UTweenable>();
}

// Looks without adding, unlike tweenNode, so asking leaves the node as it was.
bool IsoTransform::hasTweenNode() const {
    return node().component<UTweenable>() != nullptr;
}

PolygonCollider& IsoTransform::getCollider() {
    if (!collider_) {
        collider_ = &node().ensure<PolygonCollider>();
    }
    return *collider_;
}

void IsoTransform::updateCollider() {
    if (colliderType == ColliderType::NoCollider) {
        return;
    }
    // Corners are offsets from the box's centre and position_ plays no part, so a move leaves the
    // outline unchanged.
    const glm::vec3 h = size_ / 2.0f;
    const auto project = [](glm::vec3 corner) {
        const glm::vec3 scene = Isometric::IsoToScreen(corner);
        return glm::vec2(scene.x, scene.y);
    };
    std::vector<glm::vec2> outline;
    if (colliderType == ColliderType::FullCubeCollider) {
        // The box's silhouette, from its left edge over the top and back along the floor.
        for (const glm::vec3 corner : std::array<glm::vec3, 7>{{{-h.x, -h.y, +h.z},
                                                                {-h.x, +h.y, +h.z},
                                                                {+h.x, +h.y, +h.z},
                                                                {+h.x, +h.y, -h.z},
                                                                {+h.x, -h.y, -h.z},
                                                                {-h.x, -h.y, -h.z},
                                                                {-h.x, -h.y, +h.z}}}) {
            outline.push_back(project(corner));
        }
    } else {
        // The floor alone, with the first corner repeated to close the ring. A box of 1 by 1 by 1
        // spans about -0.71 to 0.71 in x and -0.79 to -0.08 in y.
        for (const glm::vec3 corner : std::array<glm::vec3, 5>{{{-h.x, -h.y, +h.z},
                                                                {+h.x, -h.y, +h.z},
                                                                {+h.x, -h.y, -h.z},
                                                                {-h.x, -h.y, -h.z},
                                                                {-h.x, -h.y, +h.z}}}) {
            outline.push_back(project(corner));
        }
    }
    getCollider().setPoints(std::move(outline));
}

bool IsoTransform::handleClick() {
    return signalOnClick ? signalOnClick() : false;
}

bool IsoTransform::handleLongClick() {
    if (longClickHandler && longClickHandler(*this)) {
        return true;
    }
    return handleClick();
}

// The handler's answer is dropped here and in handleClickFinish.
void IsoTransform::handleClickStart() {
    if (touchStartHandler) {
        touchStartHandler(*this);
    }
}

void IsoTransform::handleClickFinish() {
    if (touchEndHandler) {
        touchEndHandler(*this);
    }
}

} // namespace zovav
