#include "shell/popups/SavingNotice.h"

#include "framework/core/EachSecond.h"
#include "shell/popups/MessagePopUp.h"
#include "shell/popups/PopUps.h"
#include "shell/scenes/LoadingScene.h"

namespace zovav {

SavingNotice::SavingNotice() {
    // A notice that had to wait for a free scene is tried again each second.
    EachSecond::Instance().signalEachSecond.add(this, [this] { showWhenFree(); });
}

void SavingNotice::onSavingChanged(bool works) {
    isOwed_ = !works;
    showWhenFree();
}

void SavingNotice::showWhenFree() {
    GameScene* scene = GameScene::activeScene();
    // Another screen on its way would be dropped for this one, and a pop-up opened over a loading screen goes with it.
    const bool isFree = scene != nullptr && dynamic_cast<LoadingScene*>(scene) == nullptr &&
                        !LoadingScene::IsInteractiveLoadingActive() && !PopUps::Instance().isPending() &&
                        !scene->hasPopUps() && !scene->isBlocked();
    if (!isOwed_ || isOnScreen_ || !isFree) {
        return;
    }
    isOnScreen_ = true;
    CannotSavePopUp::create(*scene)
        .then(owned(this, [this](MessagePopUp&) { isOwed_ = false; }))
        .whenGone(owned(this, [this] { isOnScreen_ = false; }));
}

} // namespace zovav
