#pragma once

#include "stage/draw/DrawList.h"
#include "stage/skeletal/SkeletalData.h"

namespace zovav {

/// The pictures of an armature: for each slot, the sprite of each display. A null sprite draws nothing.
using SkinData = std::vector<std::vector<const Sprite*>>;

/// A skeleton in a pose, and the quads that show it. The data and the skin must outlive it.
class Armature {
public:
    Armature(const ArmatureData& data, const SkinData& skin);

    /// One of the poses that a blend mixes.
    struct Layer {
        /// Null for the resting pose.
        const AnimationData* animation = nullptr;
        float time = 0;
        float weight = 1;

        bool operator==(const Layer&) const = default;
    };

    /// A null animation gives the resting pose. Nothing is computed until the armature is drawn.
    void setPose(const AnimationData* animation, float time);
    /// Mixes the poses of several animations by their weights: bones and colours are averaged, while pictures and
    /// depths follow the heaviest layer, so that a fade never shows two pictures of one part.
    void setBlend(std::span<const Layer> layers);

    /// The bone of that name, or -1.
    int findBone(std::string_view name) const;
    /// From the bone's space to the armature's, in the current pose.
    Affine boneTransform(int bone);

    /// Four vertices for each quad, back to front, in the armature's own space.
    std::span<const Vertex> vertices();
    void draw(DrawList& list, const Affine& transform, Color tint);

private:
    struct BonePose {
        glm::vec2 position;
        float rotation;
        glm::vec2 scale;
    };
    struct SlotPose {
        int index;
        int display;
        Color color;
        float zOrder;
    };
    /// The vertices up to `end` that share a texture.
    struct Run {
        Texture* texture;
        std::size_t end;
    };

    void rest();
    void apply(const TimelineData& timeline, float time);
    void pose();
    void mix();
    void computeGlobals(std::vector<Affine>& globals) const;
    void addSlot(const SlotPose& pose);
    glm::vec2 skinned(const SlotData& slot, glm::vec2 point) const;

    const ArmatureData* data_;
    const SkinData* skin_;
    std::vector<Layer> layers_;
    bool dirty_ = true;
    bool posed_ = false;

    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
    std::vector<BonePose> mixedBones_;
    std::vector<SlotPose> mixedSlots_;
    std::vector<Affine> restGlobals_;
    std::vector<Affine> globals_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

} // namespace zovav
