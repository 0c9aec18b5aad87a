#pragma once

#include "backend/actions/PendingAction.h"
#include "events/EventActions.h"

#include <optional>
#include <string>

namespace zovav {

/// A new campaign: three lives at its first level.
class BonusCollectionStart : public EventAction {
public:
    explicit BonusCollectionStart(int eventId = 0) : EventAction(PendingActionType::BonusCollectionStart, eventId) {}

    void updatePlayer(Player& player) const override;
};

/// A bonus level won: its number (1 to 8) and its score, which is paid in coins. It stores its "eventId" last, so it is
/// no `EventAction`.
class BonusCollectionLevelWin : public PendingAction {
public:
    BonusCollectionLevelWin(int eventId = 0, int level = 0, int score = 0)
        : PendingAction(PendingActionType::BonusCollectionLevelWin), eventId(eventId), level(level), score(score) {}

    void updatePlayer(Player& player) const override;

    int eventId;
    int level;
    int score;
    std::optional<std::string> sign; ///< The level's score signed, as a main level's is.

private:
    void describe(JsonFields& json) override;
};

/// A bonus level lost or given up. The last life's loss sends the campaign back to its first level.
class BonusCollectionLevelLose : public EventAction {
public:
    explicit BonusCollectionLevelLose(int eventId = 0)
        : EventAction(PendingActionType::BonusCollectionLevelLose, eventId) {}

    void updatePlayer(Player& player) const override;
};

/// One of the three prizes, paid.
class BonusCollectionOpenGift : public EventGiftAction {
public:
    BonusCollectionOpenGift(int eventId = 0, int giftId = 0, BonusGift gift = {})
        : EventGiftAction(PendingActionType::BonusCollectionOpenGift, eventId, giftId, std::move(gift)) {}

    void updatePlayer(Player& player) const override;
};

/// The lives back, for free once their time has come or for coins at once.
class BonusCollectionLivesRefill : public EventAction {
public:
    BonusCollectionLivesRefill(int eventId = 0, int coins = 0)
        : EventAction(PendingActionType::BonusCollectionLivesRefill, eventId), coins(coins) {}

    void updatePlayer(Player& player) const override;

    int coins;

private:
    void describe(JsonFields& json) override;
};

void addCampaignActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
