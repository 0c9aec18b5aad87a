/*
 * Runs the pop-up with one tab for friends and one for messages. Its grids are filled from the
 * friends and requests managers when the device is online and the friends are loaded; otherwise a
 * notice shows, from which the player can retry. Rows merely raise signals, and the handlers added
 * here send, accept, dismiss or visit. The visible content is picked in refreshCurrentTab() alone,
 * from the tab, the connection and the number of messages. Hooks in SocialLinks report the steps
 * to a tutorial.
 */
#include "social/friends/WendrickFriendsPopUp.h"

#include "backend/client/Api.h"
#include "backend/client/ApiOnline.h"
#include "backend/client/OnlineTroubleshoot.h"
#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/LoadingOverlay.h"
#include "social/SocialLinks.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/RequestsManager.h"
#include "social/invite/InviteFriends.h"
#include "stage/templates/Templates.h"

namespace zovav {

using FriendType = OneWendrickFriend::WendrickFriendType;
using ClickMode = OneWendrickFriend::ClickWendrickFriendMode;

void WendrickFriendsRoute::startRoute(Params params, CallbackVoid callback) {
    WendrickFriendsPopUp::createPopUp(*GameScene::activeScene(), params)
        .then([](WendrickFriendsPopUp& popUp) {
            // The pop-up raises a signal of its own, and this passes it on to the listeners in
            // SocialLinks. A pop-up opened through createPopUp() alone has no such link.
            popUp.signalOnVisitFriend.AddListener(SocialLinks::Instance().signalOnVisitFriend);
        })
        .whenGone(std::move(callback));
}

PopUpRequest<WendrickFriendsPopUp> WendrickFriendsPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<WendrickFriendsPopUp>(parent, "WendrickFriendsPopUp", params);
}

void WendrickFriendsPopUp::init(const Params&) {
    callIfSet(SocialLinks::Instance().hookOnPopUpCreated, *this);
}

void WendrickFriendsPopUp::onStart() {
    onTap(get<GGButton>("tabFriendsButton"), [this] { openTab(OpenTab::FriendsTab); });
    onTap(get<GGButton>("tabMessagesButton"), [this] { openTab(OpenTab::MessagesTab); });
    onTap(get<GGButton>("refreshInternet"), [this] { retryConnection(); });
    onTap(get<GGButton>("acceptAllButton"), [this] {
        RequestsManager::Instance().acceptAllRequests();
        // Builds the list anew from the requests that are left.
        fillMessages();
    });
    onTap(get<GGButton>("inviteFriendsButton"), [] {
        AnalyticsManager::Instance().logInviteFriendsAction(InviteReferrer::Wendrick_Friends_PopUp,
                                                            InviteType::Invite_Clicked);
        InviteFriends::showNativeInviteFriends();
    });
    fillTabs();
    // Waiting requests bring up the messages tab, unless a tutorial has set its hook; then the tab
    // stays as it is. The requests are read after fillTabs(), which may have closed those of
    // unknown type.
    if (!SocialLinks::Instance().hookOnPopUpOpened && !RequestsManager::getIncomingRequests().empty()) {
        openTab(OpenTab::MessagesTab);
    }
}

void WendrickFriendsPopUp::onPopUpFullyVisible() {
    // Until this is set, visit() ignores taps, so the pop-up is not hidden while it is still
    // opening.
    isFullyVisible_ = true;
    callIfSet(SocialLinks::Instance().hookOnPopUpOpened);
}

bool WendrickFriendsPopUp::isConnected() {
    // Being online is not enough: before the friends are loaded, the ranking would hold the player
    // without them.
    return ApiOnline::isOnline() && FriendsManager::Instance().areFriendsLoaded();
}

void WendrickFriendsPopUp::fillTabs() {
    if (isConnected()) {
        fillFriends();
        fillMessages();
    }
    // Needed for the case without a connection, where nothing was filled and only the notice has
    // to appear.
    refreshCurrentTab();
}

std::vector<OneWendrickFriend::Params> WendrickFriendsPopUp::rankedEntries() {
    FriendsManager& friends = FriendsManager::Instance();
    const RequestsManager& requests = RequestsManager::Instance();
    const Player& me = Api::Instance().currentPlayer();

    // The player goes in first, and so stays ahead of friends on the same level.
    std::vector<OneWendrickFriend::Params> entries{{me, me.getLastLevel(), FriendType::Me}};
    for (const PlayerShort& player : friends.gameFriends()) {
        entries.push_back({player, player.getLastLevel(), FriendType::Normal,
                           requests.canSendRequest(RequestType::AskLives, player.playerId),
                           requests.canSendRequest(RequestType::SendLives, player.playerId)});
    }
    // Highest level first, and equal levels keep the order in which they were added. If the player
    // has level 12 and the friends 15, 12 and 9, the order is 15, the player, 12, 9, with ranks 1
    // to 4.
    std::ranges::stable_sort(entries, std::greater(), &OneWendrickFriend::Params::lastLevel);
    int rank = 0;
    for (OneWendrickFriend::Params& entry : entries) {
        entry.rank = ++rank;
    }
    // Added after the ranking, so the stranger stands on top with rank 0 and shifts nobody's
    // place. Each filling takes the next suggested player.
    if (const auto stranger = friends.getRandomFriend()) {
        entries.insert(entries.begin(), {*stranger, stranger->getLastLevel(), FriendType::Random});
    }
    return entries;
}

void WendrickFriendsPopUp::fillFriends() {
    friendsGrid_->destroyChildren();
    for (OneWendrickFriend::Params& entry : rankedEntries()) {
        auto* row = Templates::Instance().create<OneWendrickFriend>("friend-row", *friendsGrid_);
        if (!row) {
            continue;
        }
        if (entry.friendType == FriendType::Me) {
            // The rows have their places only once the frame has been laid out.
            EachSecond::onNextFrame(row, [this, row] { scrollViewFriends_->centerOn(row->node()); });
        }
        // Asks SocialLinks and not the pop-up's own signal, which can have a listener that merely
        // passes the visit on.
        entry.canVisit = SocialLinks::Instance().signalOnVisitFriend.hasListeners();
        // The entry is moved away here, so anything read from it has to be read before;
        // connectRow() uses the row's own copy.
        row->init(std::move(entry));
        connectRow(*row);
    }
}

// The handlers keep a reference to the row. That holds because the signals are members of the same
// row and are not raised after it is gone.
void WendrickFriendsPopUp::connectRow(OneWendrickFriend& row) {
    row.signalOnAskLives.add(this, [this, &row] {
        // Greyed at once, without waiting for the backend. A further tap can still come, and the
        // history in RequestsManager stops it.
        row.setIconMode(ClickMode::AskLife, false);
        sendFromRow(row, RequestType::AskLives);
    });
    row.signalOnSendLives.add(this, [this, &row] {
        row.setIconMode(ClickMode::SendLife, false);
        sendFromRow(row, RequestType::SendLives);
    });
    row.signalOnSendGift.add(this, [this, &row] {
        // The gift has no icon to grey, so this is the player's only sign of it.
        if (RequestsManager::Instance().canSendRequest(RequestType::SendLives, row.player().playerId)) {
            GameScene::activeScene()->showToast(Translation::_("Your gift is on its way!"));
        }
        // A gift travels as an ordinary life, so it shares the four-hour limit with the button for
        // sending lives.
        sendFromRow(row, RequestType::SendLives);
    });
    row.signalOnVisit.add(this, [this, &row] { visit(row.player()); });
}

void WendrickFriendsPopUp::sendFromRow(const OneWendrickFriend& row, RequestType type) {
    RequestsManager::Instance().sendRequest(type, row.player().playerId);
    // Called even when the limit has stopped the request, so a tutorial that waits for the tap is
    // not held up.
    callIfSet(SocialLinks::Instance().hookOnOneFriendClicked);
}

void WendrickFriendsPopUp::visit(const PlayerShort& player) {
    // Once hiding has begun, further taps do nothing, so one pop-up leads to one visit at most.
    if (isFullyVisible_ && !hideStarted()) {
        hide();
        signalOnVisitFriend.raise(player);
        callIfSet(SocialLinks::Instance().hookOnOneFriendClicked);
    }
}

void WendrickFriendsPopUp::fillMessages() {
    messagesGrid_->destroyChildren();
    visibleMessages_ = 0;
    // Has to come before the loop, which walks the player's own list by reference: closing a
    // request changes that list. It also keeps requests of unknown type from getting a row.
    RequestsManager::Instance().cancelUnknownRequests();
    for (const RequestInfo& request : RequestsManager::getIncomingRequests()) {
        auto* row = Templates::Instance().create<OneWendrickMessage>("message-row", *messagesGrid_);
        if (!row) {
            continue;
        }
        row->init(request);
        row->signalAcceptClick.add(this, [this, row] {
            RequestsManager::Instance().acceptRequest(row->request());
            // Comes after the answer, which still reads the request from the row that is destroyed
            // here.
            hideMessage(*row);
        });
        row->signalCancelClick.add(this, [this, row] {
            RequestsManager::Instance().cancelRequest(row->request());
            hideMessage(*row);
        });
        // Counts rows and not requests, so a row that could not be made does not hide the notice
        // for an empty tab.
        ++visibleMessages_;
    }
    refreshCurrentTab();
    scrollViewMessages_->resetPosition();
}

void WendrickFriendsPopUp::hideMessage(OneWendrickMessage& row) {
    row.setVisible(false);
    row.node().destroy();
    // Lowered before the refresh: when the last row goes, 1 becomes 0 and the tab changes to
    // NoMessages.
    --visibleMessages_;
    refreshCurrentTab();
}

void WendrickFriendsPopUp::openTab(OpenTab tab) {
    activeTab_ = tab;
    refreshCurrentTab();
}

void WendrickFriendsPopUp::refreshCurrentTab() {
    activeTabLayout_->setState(activeTab_);
    // A missing connection outranks the tab. The chosen tab stays marked, and its content appears
    // once a retry succeeds.
    if (!isConnected()) {
        tabContentLayout_->setState(TabContent::NoInternetConnection);
    } else if (activeTab_ == OpenTab::FriendsTab) {
        tabContentLayout_->setState(TabContent::Friends);
    } else {
        tabContentLayout_->setState(visibleMessages_ > 0 ? TabContent::SomeMessages : TabContent::NoMessages);
    }
}

void WendrickFriendsPopUp::retryConnection() {
    const CallbackVoid stopWaiting = GameScene::activeScene()->loading().showUntilCalled();
    // Only the refill is tied to this pop-up. The overlay belongs to the scene and has to be
    // lifted even if the pop-up has closed meanwhile.
    const auto finish = [stopWaiting, refill = owned(this, [this] { fillTabs(); })] {
        stopWaiting();
        refill();
    };
    // The result is not needed: ensureFriendsLoaded() calls back even when loading fails, and
    // fillTabs() then checks the connection itself and leaves the notice up if it is still
    // missing.
    OnlineTroubleshoot::tryFixOnlineIssue([finish](bool) { FriendsManager::Instance().ensureFriendsLoaded(finish); });
}

} // namespace zovav
