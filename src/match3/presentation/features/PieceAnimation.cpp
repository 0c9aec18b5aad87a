/*
 * Starts, exchanges and sounds the looks of pieces. A flat picture is shown at once; a clip is
 * played first and, if it has a still, hands over to it when the play ends. Both ways meet in
 * showStill(), which also adds the blinking. To exchange looks, fadeIn() brings in the new one and
 * shrinkAway() takes out the old.
 */
#include "match3/presentation/features/PieceAnimation.h"

#include <cmath>

#include "framework/util/Random.h"
#include "match3/presentation/BasicAnimation.h"
#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"
#include "stage/draw/Atlas.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr int kSoundInterval = 50;

/// Not a clip: creatures that were laid out together would share its play, and blink in step.
class Blinking : public Component {
public:
    Blinking(TableSprite& sprite, const Sprite* closedEyes) : sprite_(sprite), closedEyes_(closedEyes) {}

protected:
    // Counts down to the next change of the eyes. A long frame changes them only once, because the
    // new wait starts afresh and the overshoot is dropped.
    void onUpdate(float seconds) override {
        timeLeft_ -= seconds;
        if (timeLeft_ > 0) {
            return;
        }
        isClosed_ = !isClosed_;
        timeLeft_ = isClosed_ ? kClosedTime : drawPause();
        // Only the renderer gets the closed eyes. The sprite's look keeps the open picture, which
        // is read back from it when they open.
        sprite_.getSpriteRenderer().setSprite(isClosed_ ? closedEyes_ : sprite_.spriteName().sprite);
        if (isClosed_ && URandom::generator().chance(kFidgetChance)) {
            sprite_.bounce(kFidget);
        }
    }

private:
    static constexpr float kClosedTime = 0.15f;
    static constexpr float kFidgetChance = 0.4f;
    static constexpr float kFidget = 0.12f;

    static float drawPause() { return URandom::generator().range(1.5f, 6.0f); }

    TableSprite& sprite_;
    const Sprite* closedEyes_;
    float timeLeft_ = drawPause();
    bool isClosed_ = false;
};

void showStill(TableSprite& sprite, const Sprite* still, float width) {
    sprite.setSpriteName(still);
    sprite.setSize(width);
    if (const Sprite* closedEyes = still ? Atlas::Instance().find(still->name + "-blink") : nullptr) {
        sprite.node().add<Blinking>(sprite, closedEyes);
    }
}

} // namespace

float PieceAnimation::toWidth(float scale) const {
    // Cuts the fraction off: half of a fruit width of 75 gives 37, not 37.5.
    return std::trunc(scale * parent().fruitWidth());
}

void PieceAnimation::startLook(TableSprite& sprite, Scales scales, AnimationMode mode) const {
    const FeatureSprite& look = sprite.spriteName();
    if (!look.isSkeletal()) {
        showStill(sprite, look.sprite, toWidth(scales.picture));
        return;
    }
    sprite.setSize(toWidth(scales.clip));
    // The still and its width are copied, since the look they come from is replaced by
    // showStill(). With mode None or an invalid clip this runs at once; a looping clip never gets
    // here, and a clip without a still keeps its last look.
    const auto settle = [&sprite, still = look.sprite, width = toWidth(scales.picture)] {
        if (still && !sprite.node().isDestroyed()) {
            showStill(sprite, still, width);
        }
    };
    AnimationUtils::playAnimationForSprite(sprite, look.skeletalAnimation, mode, owned(&sprite, settle));
}

void PieceAnimation::fadeIn(TableSprite& sprite, float duration) const {
    sprite.node().setAlpha(0);
    tween().runAction(sprite.node(), Tween::FadeToWidget(duration, 1));
}

// An alpha of 0 marks a look whose fadeIn() has not yet advanced. It is removed at once, as it is
// when there is no time to shrink.
void PieceAnimation::shrinkAway(TableSprite* sprite, float duration) const {
    if (!sprite) {
        return;
    }
    // A look that was only a step between two changes of one moment must never be seen.
    if (duration <= 0 || sprite->node().alpha() == 0) {
        sprite->removeFromTable();
    } else {
        tween().runAction(sprite->node(), Tween::ScaleTo(duration / 2, 0).then(Tween::RemoveFromParent()));
    }
}

void PieceAnimation::playSound(std::string_view sound) {
    SoundManager::playEffectOnce(sound, kSoundInterval);
}

} // namespace zovav
