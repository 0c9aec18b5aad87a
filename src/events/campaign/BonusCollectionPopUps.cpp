/*
 * Runs two pop-ups of the bonus campaign, one for its lives and one for its information. The lives
 * pop-up reads the campaign manager for its look and reports taps through signals, so the route
 * that opened it decides what follows. The information pop-up keeps the action it was given and
 * runs it through its close signal.
 */
#include "events/campaign/BonusCollectionPopUps.h"

#include "events/campaign/BonusCollectionManager.h"
#include "framework/text/Translation.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Log.h"

namespace zovav {
namespace {

BonusCollectionManager& campaign() {
    return BonusCollectionManager::Instance();
}

} // namespace

PopUpRequest<BonusCollectionLivesPopUp> BonusCollectionLivesPopUp::createPopUp(GameScene& parent) {
    return openPopUp<BonusCollectionLivesPopUp>(parent, "BonusCollectionLivesPopUp");
}

void BonusCollectionLivesPopUp::onStart() {
    PopUp::onStart();
    refillButton_->setCoinsQuantity(campaign().getRefillPrice());
    onTap(*refillButton_, [this] { signalOnRefill.raise(); });
    onTap(*playButton_, [this] { signalOnPlay.raise(); });
    // The listener is in place before the timer starts. If no refill is granted at time-up, the
    // pop-up keeps its state.
    backwardTimer_->signalOnTimeUp.add(this, [this] {
        if (campaign().refillIfCan()) {
            showState();
        }
    });
    showState();
    if (campaign().getRemainingLives() == 0) {
        // The timer takes an end moment, so the remaining time is added to now: 5000 plus 600 left
        // gives 5600.
        backwardTimer_->startTimer(TimeUtilsMS::Now() + campaign().getRefillRemainingTime());
    }
}

void BonusCollectionLivesPopUp::showState() {
    const bool noLives = campaign().getRemainingLives() == 0;
    setTitle(noLives ? Translation::_("Get more lives") : Translation::_("Lives"));
    popupStateLayout_->setState(noLives ? PopUpState::NoLives : PopUpState::AtLeastOneLive);
}

PopUpRequest<BonusLevelInfoPopUp> BonusLevelInfoPopUp::createPopUp(GameScene& parent, Params args) {
    return openPopUp<BonusLevelInfoPopUp>(parent, "BonusLevelInfoPopUp", std::move(args));
}

void BonusLevelInfoPopUp::init(const Params& args) {
    params_ = args;
    setTitle(Translation::_("Raduve'z Irodivi"));
    backwardTimer_->startTimer(campaign().getEndTime());
    onTap(*playButton_, [this] { onPlayClick(); });
}

void BonusLevelInfoPopUp::onPlayClick() {
    // The play action takes the place of the close's listeners: the launch chain does not go on, the scene opens.
    signalOnClose.removeAll();
    if (params_.onPlayClickAction) {
        signalOnClose.add(this, params_.onPlayClickAction);
    }
    hideInitiated();
}

} // namespace zovav
