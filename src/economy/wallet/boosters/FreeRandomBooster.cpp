/*
 * Shows a button that offers a starting booster for a video, and hands the booster to listeners
 * through a signal once the video was watched.
 */
#include "economy/wallet/boosters/FreeRandomBooster.h"

#include "economy/wallet/boosters/BoosterManager.h"
#include "economy/wallet/videos/StartingBoosterRewardManager.h"
#include "services/adverts/RewardedVideoViewer.h"

namespace zovav {

Booster FreeRandomBoosterManager::selectBooster() {
    return BoosterManager::getBoosterByServerId(
        StartingBoosterRewardManager::planNextBoosterId(StartingBoosterRewardManager::getAvailableBoosters()));
}

void FreeRandomBooster::refresh() {
    setVisible(FreeRandomBoosterManager::isRandomBoosterAvailable());
}

void FreeRandomBooster::onStart() {
    buttonWatch_->signalOnClick.add(this, &FreeRandomBooster::onClick);
    refresh();
}

void FreeRandomBooster::onClick() {
    const auto onAnswer = [this](bool watched) {
        if (watched) {
            // The booster is selected only after a watched video, so an abandoned one never asks
            // the plan.
            signalOnBoosterGiven.raise(FreeRandomBoosterManager::selectBooster());
        }
        // Runs after either answer, so the button's visibility is settled again each time.
        refresh();
    };
    RewardedVideoViewer::showVideoRoute(RewardedVideoReferrer::RandomStartingBooster, owned(this, onAnswer));
}

} // namespace zovav
