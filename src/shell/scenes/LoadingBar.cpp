/*
 * Shows how far loading has come, along with a random tip. Percents are pushed in from outside
 * through `updatePercents`, while the tips run by themselves: while the bar is enabled, a shared
 * one-second signal and the scene's pop-up signal both lead to `showTip`. A second component picks
 * a random picture state once, when it starts.
 */
#include "shell/scenes/LoadingBar.h"

#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "framework/util/Random.h"
#include "shell/scenes/GameScene.h"

#include <array>

namespace zovav {
namespace {

constexpr int ONE_TEXT_PIECE_SECONDS_DURATION = 1;

constexpr auto kTips = std::to_array<std::string_view>({
    TRANSLATABLE("Use hammer to remove any tile you want without spending a move!"),
    TRANSLATABLE("The tractor removes pieces in a column and row without using a move!"),
    TRANSLATABLE("Beat hard levels to get more coins!"),
    TRANSLATABLE("Swap two Super Cubes to remove all pieces on the field!"),
    TRANSLATABLE("Granny wants to adopt every homeless pet"),
    TRANSLATABLE("Grandpa helps to choose the best room decorations"),
    TRANSLATABLE("Alice helps to rebuild the house after the tsunami"),
    TRANSLATABLE("Alice new all about flowers and plants"),
    TRANSLATABLE("Open new rooms to get new pet’s skin and clothes!"),
    TRANSLATABLE("Tap at your pets' beds to feed and dress them!"),
});

} // namespace

std::span<const std::string_view> LoadingBar::tips() {
    return kTips;
}

void LoadingBar::onCreate() {
    percentsLabel_->setText("");
    loadingLine_->setValue(0);
    showTip();
}

void LoadingBar::onEnable() {
    // Both subscriptions are keyed by `this`, which is how `onDisable` takes them off again. The
    // bar also works with no scene above it.
    EachSecond::Instance().signalEachSecond.add(this, [this] { onSecond(); });
    if (GameScene* scene = node().findAbove<GameScene>()) {
        scene->signalOnPopUpOpened.add(this, [this] { showTip(); });
    }
}

void LoadingBar::onDisable() {
    EachSecond::Instance().signalEachSecond.remove(this);
    if (GameScene* scene = node().findAbove<GameScene>()) {
        scene->signalOnPopUpOpened.remove(this);
    }
}

// 45 gives the text "45%" and a line value of 0.45. The number is not clamped here.
void LoadingBar::updatePercents(int percents) {
    percentsLabel_->setText(std::to_string(percents) + "%");
    loadingLine_->setValue(static_cast<float>(percents) / 100);
}

void LoadingBar::onSecond() {
    // With the limit at 1, one tick only raises the counter and the next resets it and changes the
    // tip, so a tip lasts two ticks.
    if (secondsFromLastUpdate_ < ONE_TEXT_PIECE_SECONDS_DURATION) {
        ++secondsFromLastUpdate_;
        return;
    }
    secondsFromLastUpdate_ = 0;
    showTip();
}

void LoadingBar::showTip() {
    // A pop-up over the loading screen, such as the terms, would leave only the ends of the tip showing.
    const GameScene* scene = node().findAbove<GameScene>();
    textsLabel_->setVisible(!scene || !scene->hasPopUps());
    // The tip stays empty until translations are ready, and a later tick fills it in.
    textsLabel_->setText(Translation::Instance().isInitDone() ? Translation::_(URandom::getArrayRandomElement(kTips))
                                                              : "");
}

void LoadingLevelController::onStart() {
    stateLayout_->setState(URandom::getArrayRandomElement(stateLayout_->variants()));
}

} // namespace zovav
