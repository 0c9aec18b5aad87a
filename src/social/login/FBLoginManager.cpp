/*
 * Offers coins for a social log-in through a button that it keeps by handle. A click runs
 * SocialLoginRoute, and a success queues the reward and then checks again whether the button may
 * show.
 */
#include "social/login/FBLoginManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "backend/progress/GameStory.h"
#include "economy/wallet/WalletActions.h"
#include "framework/text/NumbersFormat.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SocialPort.h"
#include "shell/scenes/GameScene.h"
#include "shell/widgets/Buttons.h"
#include "social/login/SocialLoginRoute.h"
#include "stage/widgets/Label.h"

namespace zovav {

bool FBLoginManager::isFacebookAllowed() {
    return ports().social->isPresent();
}

// Four conditions must hold together: the network is present, the level is high enough, no social
// log-in is active and the player's isFirstFbLogIn flag is not set.
bool FBLoginManager::isFBLoginAvailable() {
    const Player& player = Api::Instance().currentPlayer();
    return isFacebookAllowed() && player.getLastLevel() >= GameStory::MIN_LEVEL_FOR_FB_LOGIN &&
           !ApiAuth::Instance().isSocialLoggedIn() && !player.isFirstFbLogIn;
}

void FBLoginManager::initFbLoginCoinsButton(GGButton& button) {
    fbLoginCoinsButton_ = &button;
    button.get<Label>("reward").setText("+" + NumbersFormat::formatLongNumber(COINS_FOR_LOGIN));
    button.signalOnClick.add(this, &FBLoginManager::logInForCoins);
    refreshFbLoginCoinsButton();
}

void FBLoginManager::refreshFbLoginCoinsButton() {
    if (fbLoginCoinsButton_) {
        fbLoginCoinsButton_->setVisible(isFBLoginAvailable());
    }
}

// An active scene must exist, as it is dereferenced at once. When the log-in switches to another
// player, the route never calls back, so no coins are queued.
void FBLoginManager::logInForCoins() {
    SocialLoginRoute::logIn(*GameScene::activeScene(), owned(this, [this](bool success) {
        if (success) {
            BonusGift reward;
            reward.coins = COINS_FOR_LOGIN;
            ApiPendingActions::Instance().addAction(FbLoginCoinsAction(reward));
            // The route has already refreshed the button before calling back; this second refresh
            // comes after the reward is queued.
            refreshFbLoginCoinsButton();
        }
    }));
}

} // namespace zovav
