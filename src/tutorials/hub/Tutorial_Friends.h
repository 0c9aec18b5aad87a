#pragma once

#include "tutorials/hub/SpotlightTutorial.h"

namespace zovav {

class WendrickFriendsPopUp;

/// After the story's visit to the neighbours: the friends button, then a friend in its pop-up. Nothing of it is
/// stored; the task that starts it plays once.
class Tutorial_Friends : public SpotlightTutorial {
public:
    static constexpr glm::vec2 ARROW_POSITION_IN_FRIENDS_POP_UP{280, 80};
    /// The custom scene that leads up to it.
    static constexpr std::string_view kVisitScene = "special-visitfriends-tutorial";

    /// `callback` learns whether a friend was chosen; offline, or without friends, it is told false at once.
    static void startTutorial(CallbackSuccess callback);
    static bool canStartTutorial();

    Tutorial_Friends(ITutorialHub& hub, CallbackSuccess callback) : SpotlightTutorial(hub, std::move(callback)) {}

protected:
    /// The hub has closed on it: its hooks must not outlive it.
    void onDestroy() override { unhook(); }
    void onFinish() override;

private:
    void start();
    void startTutorial();
    void onPopUpCreated(WendrickFriendsPopUp& popup);
    void onWendrickFriendsPopUpOpened();
    void onSuccess() { finish(true); }
    void onCancel() { finish(false); }
    static void unhook();

    Handle<WendrickFriendsPopUp> friendsPopup_;
};

} // namespace zovav
