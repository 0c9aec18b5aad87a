#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace zovav {

/// A joint of the skeleton in its resting pose, in its parent's space.
struct BoneData {
    std::string name;
    /// An earlier bone, or -1 for a root.
    int parentIndex = -1;
    glm::vec2 position{0, 0};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    glm::vec2 scale{1, 1};
};

/// Shows one of its displays on a bone.
struct SlotData {
    int boneIndex = 0;
    /// Sprite names.
    std::vector<std::string> displays;
    /// Below 0 the slot shows nothing.
    int displayIndex = 0;
    /// From the bone to the picture's centre.
    glm::vec2 offset{0, 0};
    /// A side that is 0 follows the picture.
    glm::vec2 size{0, 0};
    std::array<float, 4> colorMultiplier{1, 1, 1, 1};
    bool additive = false;
    /// Where the slot stands among the others at rest: slots draw in this order, then in their own.
    float zOrder = 0;
    /// With these the picture is a weighted mesh: each vertex follows the bones nearest to it.
    std::vector<int> weightBones;
};

/// What a timeline drives. Offsets add to the resting pose, scales and colours multiply it.
enum class Channel : std::uint8_t { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Display, ZOrder };

/// The channels up to `ScaleY` belong to bones, the rest to slots.
constexpr bool isBoneChannel(Channel channel) {
    return channel <= Channel::ScaleY;
}

/// How a key is reached from the one before it.
enum class KeyEasing : std::uint8_t { Linear, In, Out, InOut, Back, Step };

struct Keyframe {
    float time = 0;
    float value = 0;
    KeyEasing easing = KeyEasing::Linear;
};

struct TimelineData {
    Channel channel = Channel::X;
    /// The index of a bone or of a slot, as the channel says.
    int target = 0;
    /// In order of time. The first value holds before them and the last one after.
    std::vector<Keyframe> keys;

    float valueAt(float time) const;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    /// The pause before each play that a reference to this animation starts with.
    float minPause = 0;
    float maxPause = 0;
    std::vector<TimelineData> timelines;
};

/// One skeleton with its animations.
struct ArmatureData {
    std::string name;
    /// The rectangle around the origin that is fitted to a widget. Drawing may reach beyond it.
    glm::vec2 canvas{0, 0};
    /// Parents before children.
    std::vector<BoneData> sortedBones;
    /// Back to front.
    std::vector<SlotData> sortedSlots;
    std::vector<AnimationData> animations;

    const AnimationData* findAnimation(std::string_view animationName) const;
    /// Whether the canvas has an area and every stored index lies inside its list.
    bool isConsistent() const;
};

} // namespace zovav
