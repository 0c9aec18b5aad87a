/*
 * Wires two hub buttons when they start: one opens the friends route on a click, the other is
 * handed to FBLoginManager to set up.
 */
#include "social/SocialButtons.h"

#include "shell/widgets/Buttons.h"
#include "social/friends/WendrickFriendsRoute.h"
#include "social/login/FBLoginManager.h"

namespace zovav {

void FriendsButton::onStart() {
    node().ensure<GGButton>().signalOnClick.add(this, [] { WendrickFriendsRoute::startRoute({}); });
}

void LogInCoinsButton::onStart() {
    FBLoginManager::Instance().initFbLoginCoinsButton(node().ensure<GGButton>());
}

} // namespace zovav
