#pragma once

#include "backend/player/Player.h"
#include "shell/scenes/GameScene.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "social/avatars/PlayerAvatarViewer.h"
#include "world/map/WorldRenderer.h"

namespace zovav {

/// A friend's house and garden, drawn as the friend's tasks have left them and not to be touched, with the friend's
/// name and face and a button to add or remove the friend. Back leads to the hub with the friends pop-up open again.
class FriendVisitScene : public GameScene {
public:
    struct Params {
        PlayerShort friendInfo;
    };

    enum class FriendsLayout { NoAction = 0, AddFriend = 1, DeleteFriend = 2, AddFriendOverflow = 3 };

    /// Behind the loading screen.
    static void openVisitFriend(const Params& args);
    static LoadingTaskPtr getLoadingTask(const Params& args, CallbackVoid sceneCallback = {});

    void init(const Params& args);
    FriendsLayout friendsLayout() const { return layout_; }

protected:
    /// Attribute: `music`.
    void configure(Attributes& attributes) override;
    LoadingTaskPtr getBeforeStartLoadingTask() override;
    void onStartFullyVisible() override;
    void onBeforeDestroy() override;

private:
    static FriendsLayout layoutFor(const PlayerShort& friendInfo);

    void setLayout(FriendsLayout layout);
    void setUpButtons();
    void onAddFriend();
    void onAddFriendOverflow();
    void onDeleteFriend();
    void onBackClick();

    Bound<GGButton> backButton_{this, "backButton"};
    Bound<Label> friendName_{this, "friendName"};
    Bound<PlayerAvatarViewer> friendAvatar_{this, "friendAvatar"};
    Bound<WorldRenderer> worldRenderer_{this, "world"};
    Bound<StateLayout> addFriendLayout_{this, "addFriendLayout"};
    Bound<GGButton> buttonAddFriend_{this, "buttonAddFriend"};
    Bound<GGButton> buttonAddFriendOverflow_{this, "buttonAddFriendOverflow"};
    Bound<GGButton> buttonDeleteFriend_{this, "buttonDeleteFriend"};

    std::string music_;
    Params params_;
    FriendsLayout layout_ = FriendsLayout::NoAction;
    bool areClicksAllowed_ = false;
    bool hideStarted_ = false;
};

} // namespace zovav
