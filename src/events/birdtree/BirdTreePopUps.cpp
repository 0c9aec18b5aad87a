/*
 * Fills the streak's two pop-ups from the manager's current step and passes on the player's choice
 * to play. Both are set up by `init` once they have been opened, and both raise
 * `signalOnPlayClick` before hiding, so that a listener can tell play from a plain close.
 */
#include "events/birdtree/BirdTreePopUps.h"

#include "events/birdtree/BirdTreeEventManager.h"
#include "framework/text/Translation.h"

namespace zovav {

PopUpRequest<BirdTreeCongratulationPopUp> BirdTreeCongratulationPopUp::createPopUp(GameScene& parent) {
    return openPopUp<BirdTreeCongratulationPopUp>(parent, "BirdTreeCongratulationPopUp").then([](auto& popUp) {
        popUp.init();
    });
}

void BirdTreeCongratulationPopUp::init() {
    setTitle(Translation::_("Bird's Tree"));
    initDesign();
    okButton_->signalOnClick.add(this, &BirdTreeCongratulationPopUp::onButtonClick);
}

void BirdTreeCongratulationPopUp::initDesign() {
    // The step that the level just won has raised: to the first after a loss or a new run.
    const int step = BirdTreeEventManager::Instance().getCurrentGiftId();
    prize_->init(step);
    // Step 1 gets the first heading, steps 2 and 3 the other; at the top step further wins keep
    // `NextWin`.
    heading_->setState(step <= 1 ? "FirstWin" : "NextWin");
}

void BirdTreeCongratulationPopUp::onButtonClick() {
    // A second tap while the pop-up is already on its way out must not raise the signal twice.
    if (hideStarted()) {
        return;
    }
    signalOnPlayClick.raise();
    hide();
}

PopUpRequest<BirdTreeEventPopUp> BirdTreeEventPopUp::createPopUp(GameScene& parent) {
    return openPopUp<BirdTreeEventPopUp>(parent, "BirdTreeEventPopUp").then([](auto& popUp) { popUp.init(); });
}

void BirdTreeEventPopUp::init() {
    setTitle(Translation::_("Bird's Tree"));
    backwardTimer_->startTimer(BirdTreeEventManager::Instance().getEndTime());
    initPrizes();
    playButton_->signalOnClick.add(this, &BirdTreeEventPopUp::onPlayClick);
}

void BirdTreeEventPopUp::initPrizes() {
    // The order found decides the meaning: the widget at index 0 stands for step 1, the next for
    // step 2.
    prizes_ = node().findAll<BirdTreePrize>();
    const int step = BirdTreeEventManager::Instance().getCurrentGiftId();
    for (int i = 1; i <= static_cast<int>(prizes_.size()); ++i) {
        // At step 2 the first widget is ticked, while the second and third show their own prizes.
        // At step 0 or 1 nothing is ticked.
        if (i < step) {
            prizes_[i - 1]->init(BirdTreePrize::BirdTreePrizeType::CheckBox);
        } else {
            prizes_[i - 1]->init(i);
        }
    }
}

void BirdTreeEventPopUp::onPlayClick() {
    if (hideStarted()) {
        return;
    }
    signalOnPlayClick.raise();
    hide();
}

} // namespace zovav
