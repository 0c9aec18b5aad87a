/*
 * Declares the components behind a friend's row, a request's row and the badge of waiting
 * requests. An owner fills a row through init() and listens to its signals. The row keeps its own
 * copy of what it was given, so the owner can read the player or the request back from it when a
 * signal comes.
 */
#pragma once

#include "backend/player/Player.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "social/avatars/PlayerAvatarViewer.h"
#include "stage/widgets/Label.h"

namespace zovav {

/// One player in the friends tab.
class OneWendrickFriend : public Component {
public:
    enum class WendrickFriendType { Random, Normal, Me };
    enum class ClickWendrickFriendMode { AskLife, SendLife, SendGift, VisitRandomPersone };
    // Random is for strangers, the next three for ranks 1 to 3, and Normal for everyone else.
    enum class RankIconMode { Random, First, Second, Third, Normal };
    enum class IconMode { Active, Inactive };

    // The friends pop-up fills this by position, so a field that is moved or put in between
    // changes what its values mean.
    struct Params {
        PlayerShort player;
        /// Kept apart, because a copy of the local player's record loses its list of levels.
        int lastLevel = 0;
        WendrickFriendType friendType = WendrickFriendType::Normal;
        // This and the next only choose between the active and the inactive icon; the buttons
        // raise their signals either way.
        bool canAskLife = true;
        bool canSendLife = true;
        // Has no effect in the player's own row.
        bool canVisit = false;
        // Counts from 1; 0 marks a row outside the ranking.
        int rank = 0;
    };

    // Has to run before player() can return the row's player.
    void init(Params params);
    const PlayerShort& player() const { return params_.player; }
    // Can be called again after init(), as when the icon is greyed once a life has been asked for
    // or sent.
    void setIconMode(ClickWendrickFriendMode mode, bool active);

    // Raised by both visit buttons.
    SignalVoid signalOnVisit;
    SignalVoid signalOnAskLives;
    SignalVoid signalOnSendLives;
    SignalVoid signalOnSendGift;

private:
    RankIconMode rankIconMode() const;
    void connectButtons();

    // Kept as long as the row, because player() returns a reference into it.
    Params params_;
    Bound<StateLayout> wendrickfriendTypeLayout_{this, "type"};
    Bound<StateLayout> rankIconLayout_{this, "rankIcon"};
    Bound<StateLayout> askLifeLayout_{this, "askLifeIcon"};
    Bound<StateLayout> sendLifeLayout_{this, "sendLifeIcon"};
    Bound<GGButton> buttonVisitFriend_{this, "buttonVisitFriend"};
    Bound<GGButton> buttonTileVisitFriend_{this, "buttonTileVisitFriend"};
    Bound<GGButton> buttonAskLife_{this, "buttonAskLife"};
    Bound<GGButton> buttonSendLife_{this, "buttonSendLife"};
    Bound<GGButton> buttonSendGift_{this, "buttonSendGift"};
    Bound<PlayerAvatarViewer> photo_{this, "photo"};
    Bound<Label> wendrickFriendName_{this, "name"};
    Bound<Label> levelLabel_{this, "level"};
    Bound<Label> rankLabel_{this, "rank"};
};

/// One request in the messages tab.
class OneWendrickMessage : public Component {
public:
    enum class WendrickMessageType { NewLife, NewGift, BeFriends, SendLife };

    // Depends on the request's type alone.
    static WendrickMessageType getDesign(const RequestInfo& request);

    // The row owns its copy, so it still knows its request after the player's list has changed.
    void init(RequestInfo request);
    const RequestInfo& request() const { return request_; }

    // Neither this nor the next is raised while answer() holds a life back.
    SignalVoid signalAcceptClick;
    SignalVoid signalCancelClick;

private:
    void showTexts();
    /// A life cannot be answered while it would be wasted.
    void answer(const SignalVoid& signal) const;

    RequestInfo request_;
    Bound<StateLayout> wendrickMessageTypeLayout_{this, "type"};
    Bound<PlayerAvatarViewer> photo_{this, "photo"};
    Bound<Label> titleLabel_{this, "title"};
    Bound<Label> descriptionLabel_{this, "description"};
};

/// The badge with the number of waiting requests: `<requests-badge/>`.
class CounterRequests : public Component {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    void show(const Player& player);

    // Switched off while no request waits; the label is set to 0 even then.
    Bound<Node> counterParent_{this, "counterParent"};
    Bound<Label> counterLabel_{this, "count"};
};

} // namespace zovav
