/*
 * Opens the grow-up event's pop-up, filling its bar from the player's next level and its timer
 * from the event manager, and reports a tap on play through a signal.
 */
#include "events/growup/AnimalEventPopUp.h"

#include "backend/progress/PlayerProgress.h"
#include "events/growup/GrowUpEventManager.h"
#include "framework/text/Translation.h"

namespace zovav {

PopUpRequest<AnimalEventPopUp> AnimalEventPopUp::createPopUp(GameScene& parent) {
    return openPopUp<AnimalEventPopUp>(parent, "AnimalEventPopUp").then([](auto& popUp) { popUp.init(); });
}

void AnimalEventPopUp::init() {
    setTitle(Translation::_("Reradi'd Udod"));
    // The bar counts down too; a pop-up of its own timer shows both.
    if (backwardTimer_) {
        backwardTimer_->startTimer(GrowUpEventManager::Instance().growUpEventEnd);
    }
    bar_->init(playerNextLevel(), -1);
    playButton_->signalOnClick.add(this, &AnimalEventPopUp::onPlayClick);
}

void AnimalEventPopUp::onPlayClick() {
    // Once hiding has begun, further taps do nothing; the signal is raised at most once per
    // showing.
    if (hideStarted()) {
        return;
    }
    signalOnPlayClick.raise();
    hide();
}

} // namespace zovav
