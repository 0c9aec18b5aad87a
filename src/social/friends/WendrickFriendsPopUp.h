/*
 * Puts a friends tab and a messages tab into one pop-up. An opener goes through createPopUp with
 * the Params of WendrickFriendsRoute and learns of a chosen visit through signalOnVisitFriend.
 * Both tabs have their own scroll view and grid, while two StateLayout children cover the active
 * tab and the content state.
 */
#pragma once

#include "shell/popups/PopUp.h"
#include "social/friends/FriendRows.h"
#include "social/friends/WendrickFriendsRoute.h"
#include "stage/widgets/ScrollView.h"

namespace zovav {

/// The social screen: the player ranked among their friends, and the requests that wait for an answer.
class WendrickFriendsPopUp : public PopUp {
public:
    enum class OpenTab { FriendsTab, MessagesTab };
    // One value covers tab and state together: the message list has separate values for empty and
    // filled, and a missing connection has its own.
    enum class TabContent { NoInternetConnection, NoMessages, SomeMessages, Friends };
    using Params = WendrickFriendsRoute::Params;

    // Without `params` the route's defaults apply, so the request type is SendLives.
    static PopUpRequest<WendrickFriendsPopUp> createPopUp(GameScene& parent, Params params = {});
    void init(const Params& params);

    Signal<PlayerShort> signalOnVisitFriend;

protected:
    void onStart() override;
    void onPopUpFullyVisible() override;

private:
    static bool isConnected();
    static std::vector<OneWendrickFriend::Params> rankedEntries();

    void fillTabs();
    void fillFriends();
    void connectRow(OneWendrickFriend& row);
    void sendFromRow(const OneWendrickFriend& row, RequestType type);
    void visit(const PlayerShort& player);
    void fillMessages();
    void hideMessage(OneWendrickMessage& row);
    void openTab(OpenTab tab);
    void refreshCurrentTab();
    void retryConnection();

    Bound<StateLayout> activeTabLayout_{this, "activeTab"};
    Bound<StateLayout> tabContentLayout_{this, "tabContent"};
    Bound<ScrollView> scrollViewFriends_{this, "friends"};
    Bound<ScrollView> scrollViewMessages_{this, "messages"};
    Bound<Node> friendsGrid_{this, "friendsGrid"};
    Bound<Node> messagesGrid_{this, "messagesGrid"};

    OpenTab activeTab_ = OpenTab::FriendsTab;
    int visibleMessages_ = 0;
    bool isFullyVisible_ = false;
};

} // namespace zovav
