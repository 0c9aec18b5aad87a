/*
 * Fills the rows of the friends and messages tabs and the badge that counts waiting requests. The
 * rows decide what to show and pass taps on through their public signals, so sending and accepting
 * are left to whoever connects to those. The badge needs no owner: while enabled it follows the
 * player's record by itself.
 */
#include "social/friends/FriendRows.h"

#include "backend/client/Api.h"
#include "economy/wallet/lives/LifeManager.h"
#include "framework/text/Translation.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

void OneWendrickFriend::init(Params params) {
    // Stored before anything else, since the argument is moved from and rankIconMode() and
    // connectButtons() read the member.
    params_ = std::move(params);
    const PlayerShort& shown = params_.player;
    // A stranger gets a general name instead of their own, and the photo is left untouched.
    if (params_.friendType == WendrickFriendType::Random) {
        wendrickFriendName_->setText(Translation::_("Random Persone"));
    } else {
        photo_->changeAvatar(shown);
        wendrickFriendName_->setText(params_.friendType == WendrickFriendType::Me ? shown.name() : shown.friendName());
    }
    wendrickfriendTypeLayout_->setState(params_.friendType);
    rankIconLayout_->setState(rankIconMode());
    rankLabel_->setNumber(params_.rank);
    levelLabel_->setNumber(params_.lastLevel);
    setIconMode(ClickWendrickFriendMode::AskLife, params_.canAskLife);
    setIconMode(ClickWendrickFriendMode::SendLife, params_.canSendLife);
    connectButtons();
}

void OneWendrickFriend::connectButtons() {
    // The player's own row never offers a visit, whatever the caller asked for. The buttons are
    // connected below even when hidden.
    const bool canVisit = params_.canVisit && params_.friendType != WendrickFriendType::Me;
    buttonVisitFriend_->setVisible(canVisit);
    buttonTileVisitFriend_->setVisible(canVisit);
    buttonVisitFriend_->signalOnClick.AddListener(signalOnVisit);
    buttonTileVisitFriend_->signalOnClick.AddListener(signalOnVisit);
    buttonAskLife_->signalOnClick.AddListener(signalOnAskLives);
    buttonSendLife_->signalOnClick.AddListener(signalOnSendLives);
    buttonSendGift_->signalOnClick.AddListener(signalOnSendGift);
}

OneWendrickFriend::RankIconMode OneWendrickFriend::rankIconMode() const {
    // Tested before the rank, because a stranger has no place in the ranking.
    if (params_.friendType == WendrickFriendType::Random) {
        return RankIconMode::Random;
    }
    switch (params_.rank) {
        case 1: return RankIconMode::First;
        case 2: return RankIconMode::Second;
        case 3: return RankIconMode::Third;
        // Takes rank 4 and below in the table, and also 0, the value of a row that was not ranked.
        default: return RankIconMode::Normal;
    }
}

void OneWendrickFriend::setIconMode(ClickWendrickFriendMode mode, bool active) {
    const IconMode icon = active ? IconMode::Active : IconMode::Inactive;
    // Only asking for and sending a life have an icon; the other two modes change nothing.
    if (mode == ClickWendrickFriendMode::AskLife) {
        askLifeLayout_->setState(icon);
    } else if (mode == ClickWendrickFriendMode::SendLife) {
        sendLifeLayout_->setState(icon);
    }
}

OneWendrickMessage::WendrickMessageType OneWendrickMessage::getDesign(const RequestInfo& request) {
    switch (request.type) {
        case RequestType::SendLives: return WendrickMessageType::NewLife;
        case RequestType::FriendRequest: return WendrickMessageType::BeFriends;
        // AskLives ends up here: the other player asks, so the row offers to send a life. Types
        // not listed above look the same.
        default: return WendrickMessageType::SendLife;
    }
}

void OneWendrickMessage::init(RequestInfo request) {
    request_ = std::move(request);
    photo_->changeAvatar(request_);
    wendrickMessageTypeLayout_->setState(getDesign(request_));
    showTexts();
    // The three accept buttons belong to different layouts but raise the same signal; what
    // accepting means follows from the request's type, not from the button.
    for (const char* id : {"acceptLifeButton", "beFriendsButton", "sendLifeButton"}) {
        get<GGButton>(id).signalOnClick.add(this, [this] { answer(signalAcceptClick); });
    }
    get<GGButton>("dismissButton").signalOnClick.add(this, [this] { answer(signalCancelClick); });
}

void OneWendrickMessage::showTexts() {
    const std::string& name = request_.senderName;
    // Goes by getDesign() like the layout, so that text and buttons cannot disagree.
    switch (getDesign(request_)) {
        case WendrickMessageType::BeFriends:
            titleLabel_->setText(Translation::_("Friend request!"));
            descriptionLabel_->setText(Translation::_("Would you like to be friends with {name}?", {{"name", name}}));
            break;
        case WendrickMessageType::NewLife:
            titleLabel_->setText(Translation::_("Extra life!"));
            descriptionLabel_->setText(Translation::_("{name} sent you one new life!", {{"name", name}}));
            break;
        default:
            titleLabel_->setText(Translation::_("Life request!"));
            descriptionLabel_->setText(Translation::_("{name} asked for a life. Send it?", {{"name", name}}));
    }
}

void OneWendrickMessage::answer(const SignalVoid& signal) const {
    const LifeManager& lives = LifeManager::Instance();
    // Holds for accepting and dismissing alike. With full or unlimited lives the signal is not
    // raised, so the request stays in the list and the life can be taken later. Other types pass
    // straight through.
    if (request_.type == RequestType::SendLives && (lives.isFullLife() || lives.isUnlimitedLives())) {
        GameScene::activeScene()->showToast(Translation::_("You have enough lives to play!"));
    } else {
        signal.raise();
    }
}

void CounterRequests::onEnable() {
    Api& api = Api::Instance();
    api.signalPlayerUpdated.add(this, &CounterRequests::show);
    // Draws the current record at once, or the badge would stay out of date until the next update.
    show(api.currentPlayer());
}

void CounterRequests::onDisable() {
    if (Api* api = Api::existing()) {
        api->signalPlayerUpdated.remove(this);
    }
}

void CounterRequests::show(const Player& player) {
    // Counts each request in the record, whatever its type: three requests show 3, none switches
    // the badge off.
    counterParent_->setActive(!player.requests.empty());
    counterLabel_->setNumber(std::ssize(player.requests));
}

} // namespace zovav
