#include "hub/scene/PlayButton.h"

#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "tutorials/TutorialManager.h"

namespace zovav {

void PlayButton::onStart() {
    button_->signalOnClick.add(this, [this] { onClick(); });
    // A reply of the backend may bring levels that were won on another device.
    Api::Instance().signalPlayerUpdated.add(this, [this](const Player&) { showLevel(); });
    showLevel();
    arrow_->setActive(TutorialManager::isTimeToShowPlayArrow());
    growUpEventIcon_->setActive(false);
}

void PlayButton::showLevel() {
    // After the last win there is no next level to name.
    labelLevelNumber_->setText(std::to_string(std::min(playerNextLevel(), kGameLastLevelId - 1)));
}

void PlayButton::onClick() {
    signalOnLevelClick.raise(playerNextLevel());
    takeAndCall(hookOnClick);
    hideArrow();
}

} // namespace zovav
