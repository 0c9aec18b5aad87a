/*
 * Steps a widget through a list of sprites at a fixed rate while the group's state allows it.
 * Starting works out the time per frame and shows the first one, updates count that time down, and
 * a state change switches the counting without touching the frame reached. Once started without
 * sprites or a widget, it ignores later states.
 */
#include "world/map/MapSpriteAnimation.h"

#include "stage/widgets/SpriteWidget.h"
#include "world/map/SerWorld.h"

#include <algorithm>
#include <limits>

namespace zovav {

void MapSpriteAnimation::setState(const std::string& id) {
    if (!can_run_) {
        return;
    }
    // With the states a and b, c stops it and a later a resumes from the same place.
    animation_active_ = visibleInStates.empty() || std::ranges::find(visibleInStates, id) != visibleInStates.end();
    setEnabled(animation_active_);
}

void MapSpriteAnimation::applyState(const SerGroup& group, const std::string& id) {
    for (const auto& object : group.childObjects) {
        if (auto* animation = dynamic_cast<MapSpriteAnimation*>(object->spriteAnimationRenderer.get())) {
            animation->setState(id);
        }
    }
    for (const auto& child : group.childGroups) {
        // A child with its own state id keeps its own state, so the walk skips it and everything
        // below it.
        if (!child->statesGroupId) {
            applyState(*child, id);
        }
    }
}

void MapSpriteAnimation::onStart() {
    // A record without a rate never moves past its first frame.
    FPS_time_ = FPS > 0 ? 1.0f / static_cast<float>(FPS) : std::numeric_limits<float>::infinity();
    next_frame_time_ = FPS_time_;
    ren_ = node().component<SpriteWidget>();
    if (sprites.empty() || !ren_) {
        can_run_ = false;
        setEnabled(false);
        return;
    }
    if (animation_active_) {
        showNext();
    }
}

void MapSpriteAnimation::onUpdate(float seconds) {
    if (!can_run_ || !animation_active_) {
        return;
    }
    next_frame_time_ -= seconds;
    if (next_frame_time_ < 0) {
        showNext();
        next_frame_time_ = FPS_time_;
    }
}

void MapSpriteAnimation::showNext() {
    if (ren_) {
        ren_->setSprite(sprites[frame_]);
    }
    // With three sprites the index runs 0, 1, 2, 0. The list must not be empty, or the remainder
    // divides by zero.
    frame_ = (frame_ + 1) % static_cast<int>(sprites.size());
}

} // namespace zovav
