/*
 * Gives a pop-up its frame: a background with title, ribbon, close button and sounds, and a holder
 * that moves the window in and out. The holder takes its size from a style sheet, starts its
 * entrance in `onStart` and leaves when `hide` is called. Both motions end in a callback at the
 * end of a tween; `onUpdate` and `onDestroy` step in where a tween ends without it, so that
 * whoever waits for the window is still told.
 */
#include "shell/popups/PopUpFrame.h"

#include "shell/resources/SoundManager.h"
#include "stage/Stage.h"
#include "stage/templates/Attributes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zovav {
namespace {

using Tween = UTweenAction;
using Size = PopUpHolder::Size;

// The size and position that `updateSize` gives the window's node for a named size. `Custom` and
// `BlackPopUp` have no entry.
struct PopUpStyleSheet {
    Size size;
    glm::vec2 backgroundSize;
    glm::vec2 backgroundPosition;
};

const std::array<PopUpStyleSheet, 5> kStyleSheets{{
    {Size::Small, {858, 1010}, {0, 0}},
    {Size::Big, {1434, 894}, {0, 17}},
    {Size::BigSquare, {1146, 1010}, {0, 0}},
    {Size::SmallRectangle, {717, 447}, {0, 0}},
    {Size::MiddleRectangle, {1004, 626}, {0, 0}},
}};

} // namespace

void PopUpBackground::configure(Attributes& attributes) {
    attributes.read("openSound", soundOnOpen_);
    attributes.read("closeSound", soundOnClose_);
    if (closeButton) {
        closeButton->signalOnClick.add(this, [this] { signalOnClose.raise(); });
    }
    if (popUpTitle) {
        // Sets the title to its own text, so that an empty title in the template hides the ribbon
        // as well.
        setTitle(std::string(popUpTitle->text()));
    }
    if (ribbon_) {
        // Kept before the first fit, because fitting narrows the ribbon and a later, wider window
        // must be able to widen it again.
        widestRibbon_ = ribbon_->width();
        fitRibbon();
    }
}

void PopUpBackground::fitRibbon() {
    constexpr float kCornerForCloseButton = 80;
    if (widestRibbon_ > 0 && ribbon_ && node().width() > 0) {
        // A window 717 wide leaves 717 - 160 = 557: a ribbon of 600 shrinks to that, one of 500
        // keeps its width.
        ribbon_->setWidth(std::min(widestRibbon_, node().width() - 2 * kCornerForCloseButton));
    }
}

void PopUpBackground::setTitle(const std::string& title) {
    if (popUpTitle) {
        popUpTitle->setText(title);
    }
    if (ribbon_) {
        ribbon_->setActive(!title.empty());
    }
}

void PopUpBackground::hideCloseButton() {
    if (closeButton) {
        closeButton->setVisible(false);
    }
}

void PopUpBackground::show() const {
    SoundManager::playEffect(soundOnOpen_);
}

void PopUpBackground::hide() const {
    SoundManager::playEffect(soundOnClose_);
}

void PopUpHolder::configure(Attributes& attributes) {
    attributes.read("popUpSize", popUpSize_,
                    {{"small", Size::Small},
                     {"big", Size::Big},
                     {"black", Size::BlackPopUp},
                     {"custom", Size::Custom},
                     {"big-square", Size::BigSquare},
                     {"small-rectangle", Size::SmallRectangle},
                     {"middle-rectangle", Size::MiddleRectangle}});
    attributes.read("forceFadeIn", forceFadeIn);
    attributes.read("moveBottomToTop", moveBottomToTop);
    // Last, as it depends on the size just read.
    updateSize();
}

void PopUpHolder::updateSize() {
    const auto sheet = std::ranges::find(kStyleSheets, popUpSize_, &PopUpStyleSheet::size);
    // `Custom` matches neither branch and keeps the size and position it already has.
    if (sheet != kStyleSheets.end()) {
        node().setSize(sheet->backgroundSize);
        node().setPosition(sheet->backgroundPosition);
    } else if (popUpSize_ == Size::BlackPopUp) {
        node().setAnchors(Anchors::fill());
    }
}

void PopUpHolder::onStart() {
    // The pop-up may have been closed before its window starts; an entrance would then work
    // against the exit.
    if (!hideStarted_) {
        startRoutine(this, show());
    }
}

Routine PopUpHolder::show() {
    Tween entrance;
    if (popUpSize_ == Size::BlackPopUp || forceFadeIn) {
        entrance = Tween::FadeToWidget(0.4f, 1);
        node().setAlpha(0);
    } else {
        // The target is read before the window is moved away on the next line; in the other order
        // it would fly to where it already is, off the screen.
        entrance = Tween::Ease(Easing::EaseOutBack, Tween::MoveTo(0.8f, node().position()));
        node().setPosition(offScreen(-1));
    }
    // The frame that built the window is a long one, and would swallow the start of the motion.
    co_await nextFrame();
    co_await nextFrame();
    // `hide` may have been called during the two frames, and the node then belongs to the exit.
    if (!hideStarted_) {
        entering_ = true;
        entrance_ = runTween(node(), entrance.then(Tween::CallFunc([this] { finishEntrance(); })));
        entranceManager_ = node().component<UTweenable>()->manager();
    }
}

void PopUpHolder::finishEntrance() {
    // Reached from the tween's end and from `onUpdate`; the exchange lets only the first raise the
    // signal.
    if (std::exchange(entering_, false)) {
        signalOnMoveInFinished.raise();
    }
}

void PopUpHolder::hide(CallbackVoid callback) {
    if (std::exchange(hideStarted_, true)) {
        return;
    }
    // Stored as a member rather than in the tween, so that `onUpdate` and `onDestroy` can still
    // call it when the tween is lost.
    onHidden_ = std::move(callback);
    const Tween exit =
        popUpSize_ == Size::BlackPopUp ? Tween::FadeToWidget(0.2f, 0) : Tween::MoveTo(0.2f, offScreen(1));
    exit_ = restartTween(node(), exit.then(Tween::CallFunc([this] { takeAndCall(onHidden_); })));
    exitManager_ = node().component<UTweenable>()->manager();
}

// A chain that is stopped or loses its manager drops its callbacks, and the pop-up's waiters would wait for good.
void PopUpHolder::onUpdate(float /*seconds*/) {
    // Once the exit has begun, a lost entrance is not reported as finished.
    if (entering_ && !hideStarted_ && !(entranceManager_ && entranceManager_->isLive(entrance_))) {
        finishEntrance();
    }
    if (onHidden_ && !(exitManager_ && exitManager_->isLive(exit_))) {
        takeAndCall(onHidden_);
    }
}

void PopUpHolder::onDestroy() {
    // Destroyed during the exit: the callback has not run yet, so it runs now.
    takeAndCall(onHidden_);
}

glm::vec2 PopUpHolder::offScreen(float side) const {
    const int axis = moveBottomToTop ? 1 : 0;
    const float extent = node().size()[axis];
    glm::vec2 position = node().position();
    // Twice its size does not take a small window off a wide screen.
    position[axis] = side * std::max(2 * extent, (Stage::Instance().screenSize()[axis] + extent) / 2 + 100);
    return position;
}

} // namespace zovav
