/*
 * Ties the social components to the class names under which the template registry knows them,
 * covering avatars, friends, profile merging, log-in and the hub buttons. A single call fills the
 * shared Templates instance.
 */
#include "social/SocialLinks.h"

#include "social/SocialButtons.h"
#include "social/avatars/PlayerAvatarPopUp.h"
#include "social/avatars/PlayerAvatarViewer.h"
#include "social/friends/WendrickFriendsPopUp.h"
#include "social/login/LogInPopUps.h"
#include "stage/templates/Templates.h"

namespace zovav {

// The compiler does not check the quoted names against the types, so renaming a class leaves its
// string as it was, and a new component needs its own line here.
void registerSocialClasses() {
    Templates& templates = Templates::Instance();
    templates.registerClass<PlayerAvatarViewer>("PlayerAvatarViewer");
    templates.registerClass<PlayerAvatarAutoUpdate>("PlayerAvatarAutoUpdate");
    templates.registerClass<PlayerAvatarPopUp>("PlayerAvatarPopUp");
    templates.registerClass<WendrickFriendsPopUp>("WendrickFriendsPopUp");
    templates.registerClass<OneWendrickFriend>("OneWendrickFriend");
    templates.registerClass<OneWendrickMessage>("OneWendrickMessage");
    templates.registerClass<CounterRequests>("CounterRequests");
    templates.registerClass<MergeProfilesPopUp>("MergeProfilesPopUp");
    templates.registerClass<MergeProfileInfoViewer>("MergeProfileInfoViewer");
    templates.registerClass<SocialLogInPopUp>("SocialLogInPopUp");
    templates.registerClass<FriendsButton>("FriendsButton");
    templates.registerClass<LogInCoinsButton>("LogInCoinsButton");
}

} // namespace zovav
