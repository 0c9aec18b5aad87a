/*
 * Evaluates timelines and checks that loaded skeletons can be posed. A timeline's value comes from
 * the two keys around a time, blended by the easing of the later one. The consistency check
 * establishes what that evaluation and the armature's direct indexing rely on.
 */
#include "stage/skeletal/SkeletalData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zovav {
namespace {

float ease(KeyEasing easing, float t) {
    constexpr float kOvershoot = 1.70158f;
    const float rest = 1 - t;
    switch (easing) {
        case KeyEasing::In: return t * t;
        case KeyEasing::Out: return 1 - rest * rest;
        case KeyEasing::InOut: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        // Runs from 0 to 1 but passes 1 on the way: at t = 0.5 it gives about 1.088.
        case KeyEasing::Back: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
        // The earlier value holds until the key's own time, when that key becomes the last one
        // passed.
        case KeyEasing::Step: return 0;
        default: return t;
    }
}

} // namespace

float TimelineData::valueAt(float time) const {
    // Finds the first key later than `time`, so the two key times differ and the division below is
    // sound. There must be at least one key. Linear keys of 10 at time 0 and 20 at time 2 give 15
    // at time 1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    return std::lerp(last.value, next->value, ease(next->easing, (time - last.time) / (next->time - last.time)));
}

const AnimationData* ArmatureData::findAnimation(std::string_view animationName) const {
    const auto found = std::ranges::find(animations, animationName, &AnimationData::name);
    return found == animations.end() ? nullptr : &*found;
}

bool ArmatureData::isConsistent() const {
    const auto isBone = [this](int index) { return index >= 0 && index < std::ssize(sortedBones); };
    const auto isSoundSlot = [&](const SlotData& slot) {
        // A negative display is allowed, as it means a hidden slot.
        return isBone(slot.boneIndex) && slot.displayIndex < std::ssize(slot.displays) &&
               std::ranges::all_of(slot.weightBones, isBone);
    };
    const auto isSoundTimeline = [&](const TimelineData& timeline) {
        const auto targets = isBoneChannel(timeline.channel) ? std::ssize(sortedBones) : std::ssize(sortedSlots);
        return timeline.target >= 0 && timeline.target < targets && !timeline.keys.empty() &&
               std::ranges::is_sorted(timeline.keys, {}, &Keyframe::time);
    };
    for (int index = 0; index < std::ssize(sortedBones); ++index) {
        // Refuses a bone that is its own parent or precedes its parent, since transforms are
        // computed in one pass.
        if (sortedBones[index].parentIndex >= index) {
            return false;
        }
    }
    return canvas.x > 0 && canvas.y > 0 && std::ranges::all_of(sortedSlots, isSoundSlot) &&
           std::ranges::all_of(animations, [&](const AnimationData& animation) {
               return std::ranges::all_of(animation.timelines, isSoundTimeline);
           });
}

} // namespace zovav
