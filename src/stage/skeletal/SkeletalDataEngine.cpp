/*
 * Saves an armature as bytes and reads it back. Both directions run the same field lists through
 * `Archive`, whose base either appends bytes or consumes them. A reading fault sets a flag instead
 * of stopping the walk, and the flag and the record's consistency are checked once at the end.
 */
#include "stage/skeletal/SkeletalDataEngine.h"

#include <cstring>

namespace zovav {
namespace {

// The bytes hold no field names, so the order and types of the lists below are the format.
// Changing them makes bytes saved earlier unreadable even though this signature still matches.
constexpr std::string_view kSignature = "zovav-armature-1";

// One list of fields per record serves both directions.
void fields(auto& archive, glm::vec2& vector) {
    archive(vector.x, vector.y);
}

void fields(auto& archive, std::array<float, 4>& color) {
    archive(color[0], color[1], color[2], color[3]);
}

void fields(auto& archive, BoneData& bone) {
    archive(bone.name, bone.parentIndex, bone.position, bone.rotation, bone.scale);
}

void fields(auto& archive, SlotData& slot) {
    // The flag travels as an int, so whatever number is read becomes a proper bool.
    int additive = slot.additive;
    archive(slot.boneIndex, slot.displays, slot.displayIndex, slot.offset, slot.size, slot.colorMultiplier, additive,
            slot.zOrder, slot.weightBones);
    slot.additive = additive != 0;
}

void fields(auto& archive, Keyframe& key) {
    archive(key.time, key.value, key.easing);
}

void fields(auto& archive, TimelineData& timeline) {
    archive(timeline.channel, timeline.target, timeline.keys);
}

void fields(auto& archive, AnimationData& animation) {
    archive(animation.name, animation.duration, animation.minPause, animation.maxPause, animation.timelines);
}

void fields(auto& archive, ArmatureData& armature) {
    archive(armature.name, armature.canvas, armature.sortedBones, armature.sortedSlots, armature.animations);
}

/// Walks a record, handing its numbers to `Stream::transfer`.
template <class Stream>
struct Archive : Stream {
    // The comma fold visits the values from left to right, which fixes their order in the bytes.
    void operator()(auto&... values) { (visit(values), ...); }

    template <class T>
    void visit(T& value) {
        if constexpr (std::is_scalar_v<T>) {
            // Numbers and enums are copied as they lie in memory, in the machine's own byte order.
            this->transfer(&value, sizeof value);
        } else if constexpr (requires { value.resize(0); }) {
            // Strings and vectors are a 32-bit count followed by their elements. When writing, the
            // resize below changes nothing; when reading, the count is overwritten first and then
            // sizes the list.
            auto count = static_cast<std::uint32_t>(value.size());
            visit(count);
            value.resize(this->limit(count));
            for (auto& element : value) {
                visit(element);
            }
        } else {
            fields(*this, value);
        }
    }
};

struct Output {
    std::string bytes{kSignature};

    void transfer(const void* value, std::size_t size) { bytes.append(static_cast<const char*>(value), size); }
    std::size_t limit(std::size_t count) const { return count; }
};

struct Input {
    std::string_view rest;
    bool failed = false;

    void transfer(void* value, std::size_t size) {
        // With too few bytes left the value keeps what it had, so a count that cannot be read
        // stays 0 for a fresh list.
        if (limit(size) == size) {
            std::memcpy(value, rest.data(), size);
            rest.remove_prefix(size);
        }
    }

    /// Every element takes at least a byte, so a damaged count cannot ask for more than is left.
    std::size_t limit(std::size_t count) {
        // The failure sticks: a count of 5 with 3 bytes left gives 0, and so does every later
        // request, so the remaining walk reads nothing and ends quickly.
        failed = failed || count > rest.size();
        return failed ? 0 : count;
    }
};

} // namespace

std::string SkeletalDataEngine::resourceName(std::string_view armatureId) {
    return "clips/" + std::string(armatureId) + ".armature";
}

// The armature is taken by value because the shared field lists need references they can write to.
std::string SkeletalDataEngine::saveBinaryArray(ArmatureData armature) {
    Archive<Output> output;
    output(armature);
    return std::move(output.bytes);
}

std::optional<ArmatureData> SkeletalDataEngine::readSkeletalData(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    // The inner braces fill the `Input` base with what follows the signature. It only views
    // `bytes`, which must stay alive during the read.
    Archive<Input> input{{bytes.substr(kSignature.size())}};
    ArmatureData armature;
    input(armature);
    // Bytes can be complete and still hold indices outside their lists, so both checks are needed.
    if (input.failed || !armature.isConsistent()) {
        return std::nullopt;
    }
    return armature;
}

} // namespace zovav
