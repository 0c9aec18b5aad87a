/*
 * Turns a node's position, rotation, scale and anchors into transforms and rectangles. Transforms
 * are computed up the parent chain at each call, so a move needs no update below it. Sizes are
 * stored, and their changes run through `fit`: it works out the anchored size and offset, refits
 * the children, calls the components' `onResize` and then tells the parent.
 */
#include "stage/Component.h"
#include "stage/Node.h"
#include "stage/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zovav {

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    heading_ = {std::cos(radians), std::sin(radians)};
}

Affine Node::localTransform() const {
    // The first two vectors are the rotated x axis and that axis turned a quarter left, each
    // scaled: at 90 degrees they point along (0, 1) and (-1, 0).
    return {heading_ * scale_.x, glm::vec2(-heading_.y, heading_.x) * scale_.y, anchorOffset_ + position_};
}

Affine Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

glm::vec2 Node::toWorld(glm::vec2 local) const {
    return worldTransform().apply(local);
}

glm::vec2 Node::toLocal(glm::vec2 world) const {
    return worldTransform().inverse().apply(world);
}

void Node::setWorldPosition(glm::vec2 world) {
    // `localTransform` adds `anchorOffset_` back, so it is taken out here.
    position_ = (parent_ ? parent_->toLocal(world) : world) - anchorOffset_;
}

Rect Node::worldRect() const {
    return worldTransform().bounds(rect());
}

void Node::setSize(glm::vec2 size) {
    fit(size, pivot_);
}

void Node::setPivot(glm::vec2 pivot) {
    fit(size_, pivot);
}

void Node::setAnchors(const Anchors& anchors) {
    anchors_ = anchors;
    applyAnchors();
    notifyParent();
}

std::optional<Rect> Node::anchorTarget() const {
    if (!anchors_.isSet()) {
        return std::nullopt;
    }
    if (anchors_.toScreen) {
        return stage_ ? std::optional(stage_->viewport().bounds()) : std::nullopt;
    }
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->size_ != glm::vec2(0)) {
            return above->rect();
        }
    }
    return std::nullopt;
}

void Node::fit(glm::vec2 size, glm::vec2 pivot) {
    anchorOffset_ = {0, 0};
    if (const std::optional<Rect> target = anchorTarget()) {
        for (const int axis : {0, 1}) {
            const auto place = [&](Anchors::Edge edge) {
                return target->min[axis] + target->size()[axis] * edge.relative + edge.absolute;
            };
            const auto& low = axis == 0 ? anchors_.left : anchors_.bottom;
            const auto& high = axis == 0 ? anchors_.right : anchors_.top;
            if (low && high) {
                // Two anchored edges override the given size: in a target from -50 to 50, insets
                // of 10 place them at -40 and 40, so the size is 80.
                size[axis] = std::max(0.0f, place(*high) - place(*low));
            }
            if (low) {
                anchorOffset_[axis] = place(*low) + pivot[axis] * size[axis];
            } else if (high) {
                anchorOffset_[axis] = place(*high) - (1 - pivot[axis]) * size[axis];
            } else if (anchors_.point) {
                anchorOffset_[axis] = target->at(*anchors_.point)[axis];
            }
        }
    }
    // The offset is already updated, and children depend only on size and pivot. Stopping here
    // also ends the chain of refits once nothing changes.
    if (size == size_ && pivot == pivot_) {
        return;
    }
    size_ = size;
    pivot_ = pivot;
    applyAnchorsBelow();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->onResize();
    }
    notifyParent();
}

void Node::applyAnchorsBelow() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Node& child = *children_[i];
        child.applyAnchors();
        // If the child was empty before, `fit` returned early, yet nodes below it anchor to
        // something further up and must still follow.
        if (child.size_ == glm::vec2(0)) {
            child.applyAnchorsBelow();
        }
    }
}

void Node::updateLayout() {
    // Inside out, since rows and grids go by the sizes of their children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->active_) {
            children_[i]->updateLayout();
        }
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->layOutIfRequested();
    }
}

} // namespace zovav
