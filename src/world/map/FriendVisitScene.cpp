/*
 * Opens a friend's map as a scene of its own and runs the buttons around it. The loading task
 * hands the friend to `init`, which chooses the button layout; the scene then draws the world from
 * the friend's state and fills in name and avatar. Back is accepted only after the scene is fully
 * visible, and only once. Adding or removing the friend changes the layout at once and then passes
 * the request to `FriendsManager`.
 */
#include "world/map/FriendVisitScene.h"

#include "economy/wallet/achievements/AchievementsManager.h"
#include "framework/loading/LoadingTaskList.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/text/Translation.h"
#include "level/LevelManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/resources/SoundManager.h"
#include "shell/scenes/LoadingScene.h"
#include "social/avatars/PlayerAvatarViewer.h"
#include "social/friends/FriendsManager.h"
#include "stage/templates/Attributes.h"
#include "world/map/WorldRenderer.h"
#include "world/map/WorldStateInfo.h"

#include <algorithm>
#include <cmath>

namespace zovav {

void FriendVisitScene::openVisitFriend(const Params& args) {
    // A visit asked for while another scene is on its way, by a second tap, waits for nothing: it is dropped.
    if (LoadingScene::IsInteractiveLoadingActive()) {
        return;
    }
    LoadingScene::executeLoadingTaskInteractive("FriendVisitScene::openVisitFriend", LoadingStyle::Loading,
                                                getLoadingTask(args));
}

LoadingTaskPtr FriendVisitScene::getLoadingTask(const Params& args, CallbackVoid sceneCallback) {
    return getOpenSceneLoadingTask<FriendVisitScene>(
        "FriendVisitScene", [args, sceneCallback = std::move(sceneCallback)](FriendVisitScene& scene) {
            // The friend has to be in `params_` before the caller's callback sees the scene.
            scene.init(args);
            callIfSet(sceneCallback);
        });
}

void FriendVisitScene::configure(Attributes& attributes) {
    attributes.read("music", music_);
}

// The tests run from the firmest relation down: a friend who can be removed, one who can be added,
// then one who could be added but for the lack of slots. Whoever passes none of them gets no
// button.
FriendVisitScene::FriendsLayout FriendVisitScene::layoutFor(const PlayerShort& friendInfo) {
    const FriendsManager& friends = FriendsManager::Instance();
    if (friends.canDeleteFriend(friendInfo)) {
        return FriendsLayout::DeleteFriend;
    }
    if (friends.canAddFriend(friendInfo)) {
        return FriendsLayout::AddFriend;
    }
    return friends.canAddFriendIfHasSlots(friendInfo) ? FriendsLayout::AddFriendOverflow : FriendsLayout::NoAction;
}

void FriendVisitScene::init(const Params& args) {
    params_ = args;
    setLayout(layoutFor(params_.friendInfo));
    AnalyticsManager::Instance().logSocialEvent(SocialAnalyticsEvents::VisitFriendWendrick);
    AchievementsManager::onFriendVisited(params_.friendInfo.playerId);
}

void FriendVisitScene::setLayout(FriendsLayout layout) {
    layout_ = layout;
    addFriendLayout_->setState(layout);
}

// Reads `params_`, so `init` must have run by then.
LoadingTaskPtr FriendVisitScene::getBeforeStartLoadingTask() {
    buttonAddFriend_->signalOnClick.add(this, [this] { onAddFriend(); });
    buttonAddFriendOverflow_->signalOnClick.add(this, [this] { onAddFriendOverflow(); });
    buttonDeleteFriend_->signalOnClick.add(this, [this] { onDeleteFriend(); });
    // The friend's own state: no taps on the map, and none of its task timers.
    auto drawing =
        worldRenderer_->getDrawAllWorldLoadingTask(std::make_shared<FriendWorldStateInfo>(params_.friendInfo));
    // Drawing the world counts for 90 of the 100 parts of progress and the buttons for 10. `owned`
    // ties the second step to this scene.
    return LoadingTaskList::create(
        {{std::move(drawing), 90}, {LoadingTaskSimple::createSync(owned(this, [this] { setUpButtons(); })), 10}});
}

void FriendVisitScene::setUpButtons() {
    backButton_->signalOnClick.add(this, [this] { onBackClick(); });
    // The name is the friend's own text, so it is escaped to keep the label from reading markup in
    // it.
    friendName_->setText(Label::escape(params_.friendInfo.friendName()));
    // The plate hugs the name, so that it stands in the plate's middle; the template's width is the most it takes.
    constexpr float kNarrowestName = 160;
    // Read before the width is changed, as it is the upper limit. It must be at least 160, since
    // `std::clamp` needs its bounds in order.
    const float widest = friendName_->node().width();
    // A text 203.4 wide gives 204 + 2 = 206, if the template allows that much; one 90 wide gives
    // 92 and is raised to 160.
    friendName_->node().setWidth(std::clamp(std::ceil(friendName_->textSize().x) + 2, kNarrowestName, widest));
    friendAvatar_->changeAvatar(params_.friendInfo);
}

void FriendVisitScene::onStartFullyVisible() {
    GameScene::onStartFullyVisible();
    SoundManager::playBackgroundMusic(music_);
    areClicksAllowed_ = true;
}

void FriendVisitScene::onAddFriend() {
    showToast(Translation::_("Your invitation has been sent"));
    // The layout changes without waiting for an answer, which also takes the button away from a
    // second tap.
    setLayout(FriendsLayout::NoAction);
    FriendsManager::Instance().sendFriendRequest(params_.friendInfo);
}

void FriendVisitScene::onAddFriendOverflow() {
    showToast(Translation::_("You have reached maximum friends limit"));
}

void FriendVisitScene::onDeleteFriend() {
    showToast(Translation::_("You are not friends any more"));
    setLayout(FriendsLayout::NoAction);
    FriendsManager::Instance().deleteFriend(params_.friendInfo);
}

void FriendVisitScene::onBackClick() {
    // The order matters: a tap that comes too early stops at the first test and does not use up
    // the single exit that `hideStarted_` grants.
    if (!areClicksAllowed_ || std::exchange(hideStarted_, true)) {
        return;
    }
    LevelManager::openChooseLevelScene({.openFriendsPopUp = true});
}

// The drawn world is taken down while the renderer is still there to do it.
void FriendVisitScene::onBeforeDestroy() {
    worldRenderer_->destroyWorld();
}

} // namespace zovav
