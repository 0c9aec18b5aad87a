/*
 * Animates and lays out what a tutorial shows: the darkening, the pointer and the guide with her
 * bubble. Entrances begin in onStart(), but the darkening and the guide can be hidden before that,
 * and both allow for it. The guide announces the end of her exit through a signal and then removes
 * herself. Her bubble is fitted anew to each text, within the height it had at first.
 */
#include "shell/tutorial/TutorialPieces.h"

#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"
#include "stage/widgets/Panel.h"

#include <algorithm>
#include <utility>

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kFadeSeconds = 0.15f;
constexpr float kSwingSeconds = 0.8f;
/// A bubble shorter than this would no longer hide her feet.
constexpr float kMinPlateHeight = 150;
/// Spare room in the bubble, so that the text does not shrink for rounding.
constexpr float kPlateSlack = 8;

} // namespace

void growIn(Node& node) {
    node.setScale(0.02f);
    // EaseOutBack overshoots, so the node grows a little past full size before it settles at 1.
    runTween(node, Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.7f, 1)));
}

void TutorialOverlay::setDepth(int depth) {
    node().ensure<Panel>().setDepth(depth);
}

void TutorialOverlay::setHole(glm::vec2 centre, glm::vec2 size, std::optional<float> cornerRadius) {
    if (shade_) {
        shade_->setHole(Rect::centered(centre, size), cornerRadius);
    } else {
        Log::error("{}: this tutorial has no shade to make a hole in", node().source());
    }
}

void TutorialOverlay::onStart() {
    // The template's opacity is the goal of the fade, so it must be read before it is set to 0.
    const float targetAlpha = darkening_->alpha();
    darkening_->setAlpha(0);
    runTween(*darkening_, Tween::FadeToWidget(kFadeSeconds, targetAlpha));
}

void TutorialOverlay::hide() {
    // Until onStart() the darkening has its full template opacity and would flash up. Should
    // onStart() still follow, it reads 0 as its target and the darkening stays clear.
    if (!hasStarted()) {
        darkening_->setAlpha(0);
    }
    restartTween(*darkening_, Tween::FadeToWidget(kFadeSeconds, 0));
}

void TutorialArrow::configure(Attributes& attributes) {
    attributes.read("arrowType", arrowType_, {{"arrow", TutorialArrowType::Arrow}, {"hand", TutorialArrowType::Hand}});
    attributes.read("disableAnimation", disableAnimation_);
    attributes.read("animateAmplitude", animateAmplitude_);
    if (float angle = 0; attributes.read("angle", angle)) {
        setAngle(angle);
    }
    // Applied without the attribute too, so that look_ and arrowType_ agree from the start.
    setType(arrowType_);
}

void TutorialArrow::setAngle(float angle) {
    rotate_->setRotation(angle);
}

void TutorialArrow::setType(TutorialArrowType type) {
    arrowType_ = type;
    look_->setState(type);
}

void TutorialArrow::setSize(float size) {
    node().setSize({size, size});
}

void TutorialArrow::onStart() {
    if (disableAnimation_) {
        return;
    }
    // The motion is chosen once, here. A later setType() changes the look alone, so the type has
    // to be set before the start.
    if (arrowType_ == TutorialArrowType::Hand) {
        hand_->lazyPlayInfiniteClip(SkeletalClip(hand_->clip()));
        return;
    }
    // At a width of 50 and the default amplitude, the arrow swings 5 units out and back. Only
    // move_ travels, so the position set on the component's own node holds.
    const glm::vec2 back{animateAmplitude_ * move_->width(), 0};
    runTween(*move_,
             Tween::RepeatForever(Tween::MoveTo(kSwingSeconds, back).then(Tween::MoveTo(kSwingSeconds, {0, 0}))));
}

void TutorialGirl::mirror() {
    if (!heroSprite) {
        return;
    }
    // Only the sign of x changes, which pointsRight() reads; a second call turns her back.
    heroSprite->setScale(heroSprite->scale() * glm::vec2(-1, 1));
    // The tail keeps to the side away from her pointing hand.
    if (speechTail) {
        speechTail->setX(-speechTail->position().x);
        speechTail->setScale(speechTail->scale() * glm::vec2(-1, 1));
    }
}

bool TutorialGirl::pointsRight() const {
    return !heroSprite || heroSprite->scale().x > 0;
}

void TutorialGirl::setText(std::string_view text) {
    label->setText(text);
    if (!plate) {
        return;
    }
    Node& bubble = *plate;
    const float before = bubble.height();
    if (!fullPlateHeight_) {
        // Taken once, before any fitting, or a short text would lower the limit for a longer one
        // after it.
        fullPlateHeight_ = before;
    }
    bubble.setHeight(*fullPlateHeight_);
    const float padding = *fullPlateHeight_ - label->node().height();
    // With a full plate of 200 and a label of 160 the padding is 40: a text 130 high gives 178,
    // and one 60 high needs 108 but gets 150. The inner min keeps the bounds in order for a plate
    // under 150.
    const float fitted = std::clamp(label->textSize().y + padding + kPlateSlack,
                                    std::min(kMinPlateHeight, *fullPlateHeight_), *fullPlateHeight_);
    bubble.setHeight(fitted);
    // Her bubble hangs from its top, and the continue button under it follows its foot.
    const float shortened = before - fitted;
    // Half the change moves the centre so that the top stays put: from 200 to 150 the bubble rises
    // 25 and the button 50. For a longer text the change is negative and both go down.
    bubble.setY(bubble.position().y + shortened / 2);
    if (continueButton) {
        Node& button = continueButton->node();
        button.setY(button.position().y + shortened);
    }
}

void TutorialGirl::onStart() {
    // Growing in here would bring back a guide who was hidden before her start.
    if (hidden_) {
        node().setScale(0);
    } else {
        growIn(node());
    }
}

void TutorialGirl::hide(CallbackVoid callback) {
    if (callback) {
        // Added even when she is already shrinking, so a later caller is told as well.
        signalOnHidden_.add(this, std::move(callback));
    }
    if (!std::exchange(hidden_, true)) {
        // The callbacks come before the removal, which ends the guide and her signal. The one from
        // Tutorial::hide() destroys the whole tutorial.
        restartTween(node(), Tween::ScaleTo(kFadeSeconds, 0)
                                 .then(Tween::CallFunc([this] { signalOnHidden_.raiseGuarded(); }))
                                 .then(Tween::RemoveFromParent()));
    }
}

} // namespace zovav
