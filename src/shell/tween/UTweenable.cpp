/*
 * Maps the fields of a tween to the properties of a node. `UTweenManager` calls `read` when a
 * timed step begins and `write` on its frames and at its end; both pass the value as a vector, so
 * the manager needs one formula for all fields. Sprite fields go to the node's `Widget` if it has
 * one, else to the node itself.
 */
#include "shell/tween/UTweenable.h"

#include "shell/tween/UTweenManager.h"
#include "stage/widgets/ProgressBar.h"

#include <cmath>
#include <utility>

namespace zovav {

float UTweenable::getRotation() {
    if (!std::exchange(hasVirtualRotation_, true)) {
        const float degrees = node().rotation();
        // An angle of -90 becomes 270 and 450 becomes 90. This happens once, so a turn that ends
        // at 630 is read back as 630 and the next one starts there without a jump.
        setRotation(degrees - 360 * std::floor(degrees / 360));
    }
    return node().rotation();
}

float UTweenable::getAlphaSprite() const {
    const auto* picture = node().component<Widget>();
    return picture ? picture->color().a : node().alpha();
}

void UTweenable::setAlphaSprite(float alpha) {
    if (auto* picture = node().component<Widget>()) {
        picture->setColor(picture->color().withAlpha(alpha));
    } else {
        node().setAlpha(alpha);
    }
}

float UTweenable::getColorSprite() const {
    const auto* picture = node().component<Widget>();
    return picture ? picture->color().r : node().tint().r;
}

void UTweenable::setColorSprite(float level) {
    if (auto* picture = node().component<Widget>()) {
        // Keeps the alpha, so a fade can run on the same picture at the same time.
        picture->setColor({level, level, level, picture->color().a});
    } else {
        node().setTint({level, level, level, 1});
    }
}

float UTweenable::getProgressValue() const {
    const auto* bar = node().component<ProgressBar>();
    // Without a bar the value reads as 0 and writes are ignored, so such a step only takes its
    // time.
    return bar ? bar->value() : 0;
}

void UTweenable::setProgressValue(float value) {
    if (auto* bar = node().component<ProgressBar>()) {
        bar->setValue(value);
    }
}

glm::vec2 UTweenable::read(Field field) {
    switch (field) {
        case Field::AlphaSprite: return {getAlphaSprite(), 0};
        case Field::ColorSprite:
        case Field::ColorUI2DSprite: return {getColorSprite(), 0};
        case Field::AlphaWidget: return {getAlphaWidget(), 0};
        case Field::Position: return getPosition();
        case Field::Rotation: return {getRotation(), 0};
        case Field::Scale: return getScale();
        case Field::ProgressValue: return {getProgressValue(), 0};
        case Field::None: break;
    }
    return {0, 0};
}

void UTweenable::write(Field field, glm::vec2 value) {
    switch (field) {
        case Field::AlphaSprite: return setAlphaSprite(value.x);
        case Field::ColorSprite:
        case Field::ColorUI2DSprite: return setColorSprite(value.x);
        case Field::AlphaWidget: return setAlphaWidget(value.x);
        case Field::Position: return setPosition(value);
        case Field::Rotation: return setRotation(value.x);
        case Field::Scale: return setScale(value);
        case Field::ProgressValue: return setProgressValue(value.x);
        case Field::None: return;
    }
}

UTweenManager* UTweenable::manager() const {
    // The cast holds because `UTweenManager` is what stores itself here.
    return static_cast<UTweenManager*>(manager_.get());
}

} // namespace zovav
