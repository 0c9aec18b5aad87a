/*
 * Shows a look on a node through a picture widget and a skeletal renderer, each made when first
 * needed. Changing the look switches between the two and keeps the node's size. Depth is held as
 * an absolute sum and written to the node relative to its carrier, so changes of depth, row or
 * parent all pass through updateDepthCache(). Each update then crops a sprite that is still
 * entering and advances its bounce.
 */
#include "match3/presentation/sprites/TableSprite.h"

#include <cmath>

#include "shell/skeletal/UISkeletal.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {
namespace {

constexpr float kBounceSeconds = 0.3f;
/// In radians: a squash, a stretch and a last small squash.
constexpr float kBounceSwing = 9.4f;

} // namespace

TableSprite& TableSprite::create(Node& parent, const FeatureSprite& look, int depth) {
    TableSprite& sprite = parent.addChild().add<TableSprite>();
    sprite.setSpriteName(look);
    // Written directly rather than through setDepth(), which would skip the update if the value
    // were unchanged.
    sprite.depth_ = depth;
    sprite.updateDepthCache();
    return sprite;
}

void TableSprite::setSpriteName(const FeatureSprite& look) {
    if (look == look_) {
        return;
    }
    look_ = look;
    const bool isSkeletal = look.isSkeletal();
    // A picture widget is touched if it exists, to clear it for a clip, or if the new look needs
    // one. The skeletal renderer below follows the same rule.
    if (picture_ || !isSkeletal) {
        // The widget would give a node without a size the picture's own.
        const glm::vec2 size = node().size();
        getSpriteRenderer().setSprite(isSkeletal ? nullptr : look.sprite);
        node().setSize(size);
    }
    if (skeletal_ || isSkeletal) {
        getSkeletalRenderer().setEnabled(isSkeletal);
        skeletal_->setClip(isSkeletal ? look.skeletalAnimation : SkeletalClip());
    }
}

SpriteWidget& TableSprite::getSpriteRenderer() {
    if (!picture_) {
        picture_ = &node().add<SpriteWidget>();
    }
    return *picture_;
}

UISkeletal& TableSprite::getSkeletalRenderer() {
    if (!skeletal_) {
        skeletal_ = &node().add<UISkeletal>();
    }
    return *skeletal_;
}

void TableSprite::setFixedAspect(bool isFixed) {
    getSpriteRenderer().setMode(isFixed ? SpriteWidget::Mode::Fit : SpriteWidget::Mode::Stretched);
}

void TableSprite::setDepth(int depth) {
    if (std::exchange(depth_, depth) != depth) {
        updateDepthCache();
    }
}

void TableSprite::setDepthRowId(int row) {
    if (std::exchange(depthRowId_, row) != row) {
        updateDepthCache();
    }
}

// With a sum of 120 on a carrier of 100 the node gets 20, and a carried sprite of 130 gets 10.
// Direct children are enough, because deeper ones keep their distance to their own carrier. The
// node must have a parent.
void TableSprite::updateDepthCache() {
    // The stage adds a node's depth to its parent's.
    const TableSprite* carrier = node().parent()->component<TableSprite>();
    node().setDepth(depthSum() - (carrier ? carrier->depthSum() : 0));
    for (Node* child : node().children()) {
        if (auto* carried = child->component<TableSprite>()) {
            child->setDepth(carried->depthSum() - depthSum());
        }
    }
}

void TableSprite::setOriginalRotation(int degrees) {
    if (std::exchange(originalRotation_, degrees) != degrees) {
        node().setRotation(static_cast<float>(degrees));
    }
}

void TableSprite::attachTo(TableSprite& carrier) {
    // Saved before the parent changes and restored after, so that the sprite does not jump on
    // screen.
    const glm::vec2 place = node().worldPosition();
    node().setParent(carrier.node());
    node().setWorldPosition(place);
    updateDepthCache();
}

void TableSprite::playOnce(CallbackVoid callback) {
    if (look_.isSkeletal()) {
        getSkeletalRenderer().lazyPlay(look_.skeletalAnimation, std::move(callback));
    } else {
        callIfSet(callback);
    }
}

void TableSprite::playForever() {
    if (look_.isSkeletal()) {
        getSkeletalRenderer().lazyPlayInfiniteClip(look_.skeletalAnimation);
    }
}

// A flat picture has nothing to play, so it is removed at once.
void TableSprite::playAndRemove() {
    playOnce(owned(this, [this] { removeFromTable(); }));
}

void TableSprite::enterFrom(float ceiling) {
    ceiling_ = ceiling;
    cropToCeiling();
}

void TableSprite::cropToCeiling() {
    const float height = node().height();
    // The share of the height below the ceiling, measured from the sprite's centre. With height
    // 100 and the ceiling at 0, a centre at 50 shows nothing, at 0 half, and at -50 all. A sprite
    // without height counts as fully shown.
    const float shown = height > 0 ? (*ceiling_ - node().position().y) / height + 0.5f : 1;
    if (picture_) {
        picture_->setFillDirection(SpriteWidget::FillDirection::Up);
        picture_->setFillAmount(shown);
    }
    if (skeletal_) {
        // A clip cannot be cut, so it fades in.
        skeletal_->setColor(Color::white().withAlpha(std::clamp(2 * shown - 1, 0.0f, 1.0f)));
    }
    if (shown >= 1) {
        ceiling_.reset();
    }
}

void TableSprite::bounce(float strength) {
    bounceStrength_ = strength;
    bounceTime_ = 0;
}

void TableSprite::onUpdate(float seconds) {
    if (ceiling_) {
        cropToCeiling();
    }
    if (bounceStrength_ > 0) {
        bounceTime_ += seconds;
        const float progress = std::min(bounceTime_ / kBounceSeconds, 1.0f);
        // The swing dies out with the square of the time left. At strength 0.35 and a sixth of the
        // way, squash is about 0.24, so the width is 1.12 and the height 0.76. At the end the
        // factor is 0, which leaves the node at its exact shape.
        const float squash = bounceStrength_ * (1 - progress) * (1 - progress) * std::sin(progress * kBounceSwing);
        node().setSquash({1 + squash / 2, 1 - squash});
        if (progress == 1) {
            bounceStrength_ = 0;
        }
    }
}

} // namespace zovav
