#pragma once

#include "shell/widgets/BlockGUI.h"
#include "tutorials/hub/TutorialHub.h"

namespace zovav {

class Tutorial;
class WendrickFriendsPopUp;

/// After the story's visit to the neighbours: the friends button, then a friend in its pop-up. Nothing of it is
/// stored; the task that starts it plays once.
class Tutorial_Friends : public Component {
public:
    static constexpr glm::vec2 ARROW_POSITION_IN_FRIENDS_POP_UP{280, 80};
    /// The custom scene that leads up to it.
    static constexpr std::string_view kVisitScene = "special-visitfriends-tutorial";

    /// `callback` learns whether a friend was chosen; offline, or without friends, it is told false at once.
    static void startTutorial(CallbackSuccess callback);
    static bool canStartTutorial();

    Tutorial_Friends(ITutorialHub& hub, CallbackSuccess callback) : scene_(&hub), finalCallback(std::move(callback)) {}

    /// Null while none is shown.
    Tutorial* activeOverlay() const { return tutorial_.get(); }

protected:
    /// The hub has closed on it: its hooks must not outlive it.
    void onDestroy() override;

private:
    void start();
    void startTutorial();
    void onPopUpCreated(WendrickFriendsPopUp& popup);
    void onWendrickFriendsPopUpOpened();
    void onSuccess() { finishTutorial(true); }
    void onCancel() { finishTutorial(false); }
    void finishTutorial(bool success);
    void onEnd();

    ITutorialHub* scene_;
    CallbackSuccess finalCallback;
    Handle<Tutorial> tutorial_;
    std::optional<BlockGUI> blockGUI_;
    Handle<Node> button_;
    Handle<WendrickFriendsPopUp> friendsPopup_;
};

} // namespace zovav
