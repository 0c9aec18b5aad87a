#pragma once

#include "stage/Component.h"

#include <functional>

#include <glm/vec3.hpp>

namespace zovav {

class PolygonCollider;
class SpriteWidget;
class UTweenable;

/// The box of a map object, hero or butterfly in iso coordinates (Isometric), with the handlers of taps on it and
/// the outline that taps hit. Every change of position places its node again: projected, at its depth.
class IsoTransform : public Component {
public:
    /// Answers whether the tap was handled.
    using ClickDelegate = std::function<bool()>;
    using LongClickHandler = std::function<bool(IsoTransform&)>;

    enum class ColliderType { NoCollider = 0, FullCubeCollider = 1, BottomOfCube = 2 };

    /// The centre of the box.
    glm::vec3 Position() const { return position_; }
    void setPosition(glm::vec3 position);
    /// The depth follows at the next change of position.
    glm::vec3 Size() const { return size_; }
    void setSize(glm::vec3 size) { size_ = size; }
    void setInitialPositionAndSize(glm::vec3 position, glm::vec3 size);

    /// Facing, in degrees.
    virtual float Rotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }

    /// What moves, scales and fades the object's looks; added on first use.
    UTweenable& tweenNode();
    bool hasTweenNode() const;

    /// The outline that taps hit, added on first use.
    PolygonCollider& getCollider();
    /// Rebuilds the outline from the size and `colliderType`; nothing for `NoCollider`.
    void updateCollider();

    /// The short-click handler's answer; false without one.
    bool handleClick();
    /// The long-click handler's answer, or the short one's when it has none or it declines.
    bool handleLongClick();
    void handleClickStart();
    void handleClickFinish();

    /// Of the box's size, from its minimum corner: the point whose depth the object takes.
    glm::vec3 sortingAnchor{0, 0, 0};
    /// Copied from the world's record; the depth does not use it.
    float sortingConstant = 1;
    ColliderType colliderType = ColliderType::NoCollider;

    ClickDelegate signalOnClick;
    LongClickHandler longClickHandler;
    LongClickHandler touchStartHandler;
    LongClickHandler touchEndHandler;

    /// The picture, when the object has one.
    Handle<SpriteWidget> sprite;
    /// The object's click action, when it has one.
    Handle<Component> clickActionCache;

protected:
    void onStart() override;

private:
    glm::vec3 position_{0, 0, 0};
    glm::vec3 size_{1, 1, 1};
    float rotation_ = 0;
    Handle<PolygonCollider> collider_;
};

} // namespace zovav
