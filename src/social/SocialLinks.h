#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "framework/loading/LoadingTask.h"

namespace zovav {

class PlayerShort;
class WendrickFriendsPopUp;

/// Where the folders above take part in the social screens.
struct SocialLinks : Singleton<SocialLinks> {
    /// Ends the loading that follows a switch of profile.
    LoadingTaskCreator getOpenFirstSceneTask;
    /// The player wants to see a friend's house. Visits are offered only while somebody listens.
    Signal<PlayerShort> signalOnVisitFriend;

    // Set by the friends tutorial for as long as it runs.
    std::function<void(WendrickFriendsPopUp&)> hookOnPopUpCreated;
    CallbackVoid hookOnPopUpOpened;
    CallbackVoid hookOnOneFriendClicked;
};

/// Lets templates use this folder's components.
void registerSocialClasses();

} // namespace zovav
