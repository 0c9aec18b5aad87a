/*
 * Turns a skeleton, its skin and a blend of animations into textured quads. Setting a blend only
 * stores the layers and resets two flags; the work waits until a bone or the vertices are asked
 * for. Posing starts from the resting values, applies the timelines or mixes the layers, and
 * multiplies the bones' transforms down from their parents. The vertices are then built slot by
 * slot and cut into runs that share a texture, which drawing hands on in order. The posed flag is
 * apart from the dirty one because a bone can be queried before the quads are rebuilt.
 */
#include "stage/skeletal/Armature.h"

#include <utility>

#include "stage/draw/Sprite.h"

namespace zovav {
namespace {

/// Quads along each side of a weighted mesh.
constexpr int kMeshCells = 6;

// Gives the size to show a picture at, keeping its proportions when one side is left open: a
// wanted {50, 0} for a natural {100, 40} scales by 0.5 to {50, 20}.
glm::vec2 displaySize(glm::vec2 wanted, glm::vec2 natural) {
    if (wanted.x > 0 && wanted.y > 0) {
        return wanted;
    }
    return wanted.x > 0 ? natural * (wanted.x / natural.x) : wanted.y > 0 ? natural * (wanted.y / natural.y) : natural;
}

} // namespace

Armature::Armature(const ArmatureData& data, const SkinData& skin) : data_(&data), skin_(&skin) {}

void Armature::setPose(const AnimationData* animation, float time) {
    const Layer layer{animation, time, 1};
    setBlend({&layer, 1});
}

void Armature::setBlend(std::span<const Layer> layers) {
    // Setting the same layers again keeps the computed pose and vertices, so callers may repeat it
    // every frame.
    if (!std::ranges::equal(layers, layers_)) {
        layers_.assign(layers.begin(), layers.end());
        dirty_ = true;
        posed_ = false;
    }
}

int Armature::findBone(std::string_view name) const {
    const auto found = std::ranges::find(data_->sortedBones, name, &BoneData::name);
    return found == data_->sortedBones.end() ? -1 : static_cast<int>(found - data_->sortedBones.begin());
}

// An index outside the skeleton, such as the -1 of a failed search by name, gives the identity.
Affine Armature::boneTransform(int bone) {
    pose();
    return bone >= 0 && bone < std::ssize(globals_) ? globals_[bone] : Affine{};
}

void Armature::pose() {
    if (std::exchange(posed_, true)) {
        return;
    }
    // The resting transforms are computed once and kept for the weighted meshes. This has to use
    // the bones before a timeline has moved them.
    if (restGlobals_.empty()) {
        rest();
        computeGlobals(restGlobals_);
    }
    // A lone layer is applied in full, whatever its weight.
    if (layers_.size() <= 1) {
        rest();
        if (!layers_.empty() && layers_.front().animation) {
            for (const TimelineData& timeline : layers_.front().animation->timelines) {
                apply(timeline, layers_.front().time);
            }
        }
    } else {
        mix();
    }
    computeGlobals(globals_);
}

// Poses the layers one after another in `bones_` and `slots_`, which serve as scratch space, and
// gathers their shares in the mixed lists. The result is copied back at the end, so the rest of
// the class reads a blend like a plain pose.
void Armature::mix() {
    float total = 0;
    const Layer* heaviest = &layers_.front();
    for (const Layer& layer : layers_) {
        total += std::max(layer.weight, 0.0f);
        // The comparison is strict, so of equally heavy layers the earliest supplies the pictures
        // and depths.
        heaviest = layer.weight > heaviest->weight ? &layer : heaviest;
    }
    // The scale starts at 0 here, not 1, because the shares are summed onto it.
    mixedBones_.assign(data_->sortedBones.size(), {{0, 0}, 0, {0, 0}});
    mixedSlots_.clear();
    for (const Layer& layer : layers_) {
        rest();
        if (layer.animation) {
            for (const TimelineData& timeline : layer.animation->timelines) {
                apply(timeline, layer.time);
            }
        }
        // Weights of 3 and 1 give shares of 0.75 and 0.25, and a negative weight counts as 0. If
        // nothing has weight, the layers share equally, which avoids dividing by zero.
        const float share = total > 0 ? std::max(layer.weight, 0.0f) / total : 1.0f / layers_.size();
        for (std::size_t index = 0; index < bones_.size(); ++index) {
            mixedBones_[index].position += bones_[index].position * share;
            mixedBones_[index].rotation += bones_[index].rotation * share;
            mixedBones_[index].scale += bones_[index].scale * share;
        }
        // The first layer's slots supply the indices; their colours are cleared so that the sum
        // starts from nothing.
        if (mixedSlots_.empty()) {
            mixedSlots_ = slots_;
            for (SlotPose& slot : mixedSlots_) {
                slot.color = {0, 0, 0, 0};
            }
        }
        for (std::size_t index = 0; index < slots_.size(); ++index) {
            Color& color = mixedSlots_[index].color;
            const Color& own = slots_[index].color;
            color = {color.r + own.r * share, color.g + own.g * share, color.b + own.b * share,
                     color.a + own.a * share};
            if (&layer == heaviest) {
                mixedSlots_[index].display = slots_[index].display;
                mixedSlots_[index].zOrder = slots_[index].zOrder;
            }
        }
    }
    bones_ = mixedBones_;
    slots_ = mixedSlots_;
}

std::span<const Vertex> Armature::vertices() {
    if (!std::exchange(dirty_, false)) {
        return vertices_;
    }
    pose();
    // Sorting in place breaks the match between a slot's position and a timeline's target. That
    // holds up because `rest` rebuilds the list before timelines are applied again, and because
    // each pose carries its own index. The stable sort keeps slots of equal depth in the data's
    // order.
    if (!std::ranges::is_sorted(slots_, {}, &SlotPose::zOrder)) {
        std::ranges::stable_sort(slots_, {}, &SlotPose::zOrder);
    }
    vertices_.clear();
    runs_.clear();
    for (const SlotPose& slot : slots_) {
        addSlot(slot);
    }
    return vertices_;
}

void Armature::draw(DrawList& list, const Affine& transform, Color tint) {
    const std::span<const Vertex> all = vertices();
    std::size_t begin = 0;
    // The runs cover the vertices without gaps, so each begins where the one before it ended.
    for (const Run& run : runs_) {
        list.addQuads(run.texture, all.subspan(begin, run.end - begin), transform, tint);
        begin = run.end;
    }
}

void Armature::rest() {
    bones_.clear();
    for (const BoneData& bone : data_->sortedBones) {
        bones_.push_back({bone.position, bone.rotation, bone.scale});
    }
    slots_.clear();
    for (const SlotData& slot : data_->sortedSlots) {
        const auto [red, green, blue, alpha] = slot.colorMultiplier;
        slots_.push_back({static_cast<int>(slots_.size()), slot.displayIndex, {red, green, blue, alpha}, slot.zOrder});
    }
}

// Changes the current pose in place, so it has to follow `rest`; applied twice, an offset would
// count double. The targets index the lists directly and must lie inside them, as
// `ArmatureData::isConsistent` checks.
void Armature::apply(const TimelineData& timeline, float time) {
    const float value = timeline.valueAt(time);
    const int target = timeline.target;
    switch (timeline.channel) {
        case Channel::X: bones_[target].position.x += value; break;
        case Channel::Y: bones_[target].position.y += value; break;
        case Channel::Rotation: bones_[target].rotation += value; break;
        case Channel::ScaleX: bones_[target].scale.x *= value; break;
        case Channel::ScaleY: bones_[target].scale.y *= value; break;
        case Channel::Red: slots_[target].color.r *= value; break;
        case Channel::Green: slots_[target].color.g *= value; break;
        case Channel::Blue: slots_[target].color.b *= value; break;
        case Channel::Alpha: slots_[target].color.a *= std::clamp(value, 0.0f, 1.0f); break;
        // The cast cuts off the fraction: 1.9 picks display 1, and -1 hides the slot.
        case Channel::Display: slots_[target].display = static_cast<int>(value); break;
        case Channel::ZOrder: slots_[target].zOrder = value; break;
    }
}

void Armature::computeGlobals(std::vector<Affine>& globals) const {
    globals.clear();
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        const BonePose& bone = bones_[index];
        const Affine local = Affine::from(bone.position, bone.rotation, bone.scale);
        const int parent = data_->sortedBones[index].parentIndex;
        // The parent's transform is already in the list, because parents stand before their
        // children.
        globals.push_back(parent < 0 ? local : globals[parent] * local);
    }
}

void Armature::addSlot(const SlotPose& pose) {
    const auto& displays = (*skin_)[pose.index];
    const Sprite* sprite = pose.display >= 0 && pose.display < std::ssize(displays) ? displays[pose.display] : nullptr;
    if (!sprite || pose.color.a <= 0) {
        return;
    }
    // The pose's own index finds the slot's data; its place in the sorted list would not.
    const SlotData& slot = data_->sortedSlots[pose.index];
    // The offset is not stretched, only the picture around its centre.
    const glm::vec2 stretch = displaySize(slot.size, sprite->size) / sprite->size;
    const Rgba color = slot.additive ? additive(pose.color) : premultiplied(pose.color);
    const bool isMesh = !slot.weightBones.empty();
    // A mesh takes 6 by 6 cells, so 36 quads and 144 vertices, to let it bend; a plain picture
    // takes one quad.
    const int cells = isMesh ? kMeshCells : 1;
    const auto addVertex = [&](int column, int row) {
        const glm::vec2 fraction = glm::vec2(column, row) / static_cast<float>(cells);
        // The same fraction picks the point in the trimmed picture and in the texture, so the two
        // stay in step.
        const glm::vec2 point = slot.offset + (sprite->trim.at(fraction) - sprite->size / 2.0f) * stretch;
        const glm::vec2 position = isMesh ? skinned(slot, point) : globals_[slot.boneIndex].apply(point);
        vertices_.push_back({position, color, sprite->uv.at(fraction)});
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            addVertex(column, row);
            addVertex(column + 1, row);
            addVertex(column + 1, row + 1);
            addVertex(column, row + 1);
        }
    }
    // Only neighbours in drawing order share a run: textures A, A, B, A make three, since merging
    // the last A would change what covers what.
    if (runs_.empty() || runs_.back().texture != sprite->texture.get()) {
        runs_.push_back({sprite->texture.get(), 0});
    }
    runs_.back().end = vertices_.size();
}

// Moves a resting point by each weighted bone's change since rest and averages the results. In the
// resting pose each bone gives the point back unchanged, so the mesh keeps its shape. The slot's
// own bone only places the point at rest.
glm::vec2 Armature::skinned(const SlotData& slot, glm::vec2 point) const {
    const glm::vec2 resting = restGlobals_[slot.boneIndex].apply(point);
    glm::vec2 sum{0, 0};
    float weights = 0;
    for (const int bone : slot.weightBones) {
        const glm::vec2 away = resting - restGlobals_[bone].origin;
        // The weight falls with the squared distance: 1 at the bone's origin and 1/10 at 3 units
        // away. The added 1 prevents a division by zero.
        const float weight = 1 / (1 + away.x * away.x + away.y * away.y);
        sum += globals_[bone].apply(restGlobals_[bone].inverse().apply(resting)) * weight;
        weights += weight;
    }
    return sum / weights;
}

} // namespace zovav
