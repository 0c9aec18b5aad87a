/*
 * Leads the player from the friends button to a friend in its pop-up. A custom scene plays first;
 * on the frame after it the button is spotlighted and three hooks are set in `SocialLinks`. They
 * report the pop-up's creation, its opening and the click on a friend, and the arrow moves from
 * the button into the pop-up between the first two. Only the click on a friend ends it with true;
 * every other way out cancels, and both go through `finish`.
 */
#include "tutorials/hub/Tutorial_Friends.h"

#include "backend/client/ApiOnline.h"
#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "social/SocialButtons.h"
#include "social/SocialLinks.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/WendrickFriendsPopUp.h"
#include "tutorials/hub/CircleStep.h"
#include "world/tasks/TaskManager.h"

namespace zovav {
namespace {

constexpr int kAboveThePopUp = 50;
/// The map is darkened round the button, so that the eye finds the small icon at once.
constexpr glm::vec2 kHoleRadius{95, 95};

} // namespace

bool Tutorial_Friends::canStartTutorial() {
    // `attach` asks this before it makes anything, so a refusal costs no node and the callback
    // hears false.
    FriendsManager& friends = FriendsManager::Instance();
    return ApiOnline::isOnline() && friends.areFriendsLoaded() && friends.getRandomFriend().has_value();
}

void Tutorial_Friends::startTutorial(CallbackSuccess callback) {
    if (auto* tutorial = attach<Tutorial_Friends>("friendsTutorial", std::move(callback))) {
        tutorial->start();
    }
}

void Tutorial_Friends::start() {
    // The scene's result is ignored: the tutorial goes on whichever value it reports.
    TaskManager::Instance().startCustomTaskAnimation(std::string(kVisitScene), owned(this, [this](bool) {
                                                         EachSecond::onNextFrame(this, [this] { startTutorial(); });
                                                     }));
}

void Tutorial_Friends::startTutorial() {
    // Looked up only now, because the hub's buttons may have changed while the scene played. A
    // missing or hidden button cancels.
    auto* button = hub_->hubScene().node().findFirst<FriendsButton>();
    if (!button || !button->node().isActiveInTree()) {
        return onCancel();
    }
    const bool shown =
        spotlight(button->node(), {.radius = kHoleRadius,
                                   .arrowOffset = {8, 200},
                                   .text = Translation::_("Tap this icon to check your friends."),
                                   .config = {.hintPosition = TutorialHintPosition::Center,
                                              .textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                                              .tutorialArrow = TutorialArrowConfig{.arrowAngle = 90, .arrowSize = 225},
                                              .additionalDepth = kAboveThePopUp}});
    if (!shown) {
        return onCancel();
    }
    // `tutorial_` is set here, as `spotlight` has just returned true.
    tutorial_->signalSkipTutorialClick.add(this, &Tutorial_Friends::onCancel);
    tutorial_->signalContinueTutorialClick.add(this, &Tutorial_Friends::onCancel);
    // One arrow at a time: the beginner's arrow over the tasks button would point away from the friends.
    hub_->hideTutorialArrows();
    SocialLinks& links = SocialLinks::Instance();
    // Each hook is a single slot in a singleton, so setting it replaces what was there, and it
    // stays set until `unhook` empties it.
    links.hookOnPopUpCreated = owned(this, [this](WendrickFriendsPopUp& popup) { onPopUpCreated(popup); });
    links.hookOnPopUpOpened = owned(this, [this] { onWendrickFriendsPopUpOpened(); });
    links.hookOnOneFriendClicked = owned(this, [this] { onSuccess(); });
}

void Tutorial_Friends::onPopUpCreated(WendrickFriendsPopUp& popup) {
    friendsPopup_ = &popup;
    popup.signalOnClose.add(this, &Tutorial_Friends::onCancel);
    if (tutorial_) {
        // Hidden until the pop-up is open, since it still points at the button underneath.
        tutorial_->content->setShowTutorialArrow(false);
        tutorial_->content->girlPlace->setActive(false);
        // The pop-up is what to look at now, not the button under it.
        if (tutorial_->overlay) {
            tutorial_->overlay->hide();
        }
        // The pop-up's own close button cancels it from here on.
        tutorial_->content->skipButton->setVisible(false);
    }
}

void Tutorial_Friends::onWendrickFriendsPopUpOpened() {
    if (!tutorial_ || !friendsPopup_) {
        return;
    }
    if (auto* follower = tutorial_->node().component<CircleStepFollower>()) {
        // The point is in the pop-up's own coordinates, so the arrow keeps to it if the pop-up
        // moves.
        follower->pointArrowAt(friendsPopup_->node(), ARROW_POSITION_IN_FRIENDS_POP_UP);
    }
    tutorial_->content->setTutorialArrowAngle(-90);
    // Shown last, once it has been moved and turned, so it is not seen jumping from the button.
    tutorial_->content->setShowTutorialArrow(true);
}

void Tutorial_Friends::onFinish() {
    if (friendsPopup_) {
        // Removed before `hide`, so that closing the pop-up here does not come back as a cancel.
        friendsPopup_->signalOnClose.remove(this);
        friendsPopup_->hide();
        friendsPopup_ = nullptr;
    }
    unhook();
}

// Called from `onFinish` and again when the node is destroyed, so it must bear repeating.
void Tutorial_Friends::unhook() {
    SocialLinks& links = SocialLinks::Instance();
    links.hookOnPopUpCreated = nullptr;
    links.hookOnPopUpOpened = nullptr;
    links.hookOnOneFriendClicked = nullptr;
}

} // namespace zovav
