/*
 * Builds one tutorial step from a template, turns its taps into signals and takes it down again.
 * createWithConfig() makes the component, and setUp() passes the config on to the content, which
 * holds the skip button, the guide and the arrow. The guide is made on the first call of girl(),
 * so the design must be chosen before it. Once hide() has set hidden_, taps raise no more signals,
 * and the node is destroyed when the guide has shrunk away.
 */
#include "shell/tutorial/Tutorial.h"

#include "shell/tween/IdleMotions.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Panel.h"

#include <cmath>
#include <utility>

namespace zovav {
namespace {

// The guide's heights.
constexpr float GirlY_Top = 322;
constexpr float GirlY_Center = -32;
constexpr float GirlY_Bottom = -200;
constexpr float GirlY_UpperEdge = 145;
/// By `TutorialHintPosition`.
constexpr std::array<float, 4> GirlY{GirlY_Top, GirlY_Center, GirlY_Bottom, GirlY_UpperEdge};

} // namespace

void TutorialContent::configure(Attributes& attributes) {
    // The indices follow the order of TutorialTextBlockDesign, which getGirlPrefab() uses as a
    // subscript, so the two must change together.
    attributes.read("girlTemplate", girlPrefabs_[0]);
    attributes.read("girlNoContinueTemplate", girlPrefabs_[1]);
    attributes.read("girlRightTemplate", girlPrefabs_[2]);
    attributes.read("girlRightNoContinueTemplate", girlPrefabs_[3]);
    attributes.read("skipLeft", skipLeft_);
    attributes.read("skipRight", skipRight_);
}

void TutorialContent::onStart() {
    growIn(skipButton->node());
}

// Call it before girl(): afterwards it still moves the skip button, but a guide already made stays
// as she is.
void TutorialContent::setTextBlockDesign(TutorialTextBlockDesign design) {
    textBlockDesign_ = design;
    // The skip button keeps to the corner that the guide cannot reach.
    placeSkipButton(design == TutorialTextBlockDesign::WithContinueButtonRight ||
                        design == TutorialTextBlockDesign::NoContinueButtonRight,
                    true);
}

void TutorialContent::placeSkipButton(bool onLeft, bool belowCounters) {
    Node& skip = skipButton->node();
    if (!skipHome_) {
        // The template's place is kept once, before the first move, because later calls overwrite
        // it. Its x is stored as a distance from the edge: -60 becomes 60, used as 60 in the left
        // corner and -60 in the right.
        skipHome_ = glm::vec2(std::abs(skip.position().x), skip.position().y);
    }
    skip.setAnchors({.point = glm::vec2(onLeft ? 0 : 1, 1)});
    skip.setX(skipHome_->x * (onLeft ? 1.0f : -1.0f));
    skip.setY(skipHome_->y);
    // A side without its own position keeps the home one. That was put back just above, so nothing
    // is left of an earlier skipLeft or skipRight.
    if (const std::optional<glm::vec2>& below = onLeft ? skipLeft_ : skipRight_; belowCounters && below) {
        skip.setPosition(*below);
    }
}

const std::string& TutorialContent::getGirlPrefab() const {
    const std::string& own = girlPrefabs_[static_cast<size_t>(textBlockDesign_)];
    return own.empty() ? girlPrefabs_.front() : own;
}

TutorialGirl* TutorialContent::girl() {
    // The optional records that creation was tried, and the handle in it whether she still exists.
    // After a failed creation, or once she has gone, the result stays null and no second guide is
    // made.
    if (!girl_) {
        girl_ = Templates::Instance().create<TutorialGirl>(getGirlPrefab(), *girlPlace);
    }
    return girl_->get();
}

void TutorialContent::setDepth(int depth) {
    node().ensure<Panel>().setDepth(depth);
}

void TutorialContent::positionTutorialArrow(float x, float y, float angle, float size) {
    tutorialArrow->node().setPosition({x, y});
    // Rounds to a whole size, with halves going to the even number in the default rounding mode:
    // 50.5 becomes 50.
    tutorialArrow->setSize(std::nearbyint(size));
    setTutorialArrowAngle(angle);
}

void TutorialContent::hide(const CallbackVoid& callback) {
    setShowTutorialArrow(false);
    // A running guide calls back when her shrinking ends. With no such guide the callback must run
    // here, or the tutorial would never be destroyed.
    if (TutorialGirl* guide = girl(); guide && guide->isRunning()) {
        guide->hide(callback);
    } else {
        callback();
    }
}

Tutorial* Tutorial::create(ISceneLayer& layer, std::string_view templateName) {
    return createWithConfig(layer, templateName, {});
}

Tutorial* Tutorial::createWithConfig(ISceneLayer& layer, std::string_view templateName, const TutorialConfig& config) {
    auto* tutorial = Templates::Instance().create<Tutorial>(templateName, layer.node());
    if (tutorial) {
        tutorial->setUp(layer.myDepth() + config.additionalDepth, config);
    }
    return tutorial;
}

void Tutorial::setUp(int depth, const TutorialConfig& config) {
    if (overlay) {
        // The darkening goes one below the content, so that the pieces stand over it: a layer at
        // depth 10 with additionalDepth 2 gives 17 and 18.
        overlay->setDepth(depth + 5);
    }
    content->setDepth(depth + 6);
    content->setTextBlockDesign(config.textBlockDesign);

    content->skipButton->setVisible(config.showSkip);
    content->skipButton->signalOnClick.add(this, [this] {
        if (!hidden_) {
            signalSkipTutorialClick.raise();
        }
    });

    // Default is 1000, far outside the table of four, and at() would throw for it. Bottom is 2 and
    // gives -200.
    if (config.hintPosition != TutorialHintPosition::Default) {
        content->girlPlace->setY(GirlY.at(static_cast<size_t>(config.hintPosition)));
    }
    if (TutorialGirl* girl = content->girl()) {
        setUpGirl(*girl, config);
    }

    content->setShowTutorialArrow(config.tutorialArrow.has_value());
    if (const auto& arrow = config.tutorialArrow) {
        content->updateArrowType(arrow->type);
        content->positionTutorialArrow(arrow->arrowPosition.x, arrow->arrowPosition.y, arrow->arrowAngle,
                                       arrow->arrowSize);
    }
}

void Tutorial::setUpGirl(TutorialGirl& girl, const TutorialConfig& config) {
    if (config.flipTutorialImage) {
        girl.mirror();
    }
    // Without a continue button the two options below have nothing to act on and are ignored.
    if (!girl.continueButton) {
        return;
    }
    GGButton& button = *girl.continueButton;
    button.signalOnClick.add(this, [this] {
        if (!hidden_) {
            signalContinueTutorialClick.raise();
        }
    });
    if (config.skipOnBlackOverlayClick) {
        // The tap is passed on as a click of the button itself, so it takes the same path as a
        // real one, with the same check of hidden_.
        content->node().add<Collider>().signalOnClick.add(&button, [&button] { button.click(); });
    }
    if (config.animateContinueButton) {
        button.node().ensure<AnimationPulseBigSmall>();
    }
}

void Tutorial::setTutorialText(std::string_view text) {
    if (TutorialGirl* girl = content->girl()) {
        girl->setText(text);
    }
}

void Tutorial::hide() {
    // The flag is set and its old value tested in one step, so only the first call starts the exit
    // and its callback that destroys the node.
    if (std::exchange(hidden_, true)) {
        return;
    }
    if (overlay) {
        overlay->hide();
    }
    content->hide([this] { node().destroy(); });
}

void closeTutorialStep(Handle<Tutorial>& step, std::optional<BlockGUI>& block) {
    // The handle is emptied before hide() runs. The block is released whether or not a step was
    // still there.
    if (Tutorial* shown = std::exchange(step, nullptr).get()) {
        shown->hide();
    }
    if (block) {
        block->unblockGUI();
        block.reset();
    }
}

} // namespace zovav
