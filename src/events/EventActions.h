#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/rewards/BonusGift.h"

namespace zovav {

/// An action of one run of a timed event. It stores the schedule entry's id first, as "eventId"; the record takes it
/// as it stands.
class EventAction : public PendingAction {
public:
    int eventId;

protected:
    EventAction(PendingActionType type, int eventId) : PendingAction(type), eventId(eventId) {}

    /// A kind with more to store adds it after this.
    void describe(JsonFields& json) override;
};

/// One numbered gift of an event, paid. The kinds differ only in their type and in where they note the gift as taken;
/// all store {"eventId", "giftId", "gift"} in that order.
class EventGiftAction : public EventAction {
public:
    /// Pays the gift.
    void updatePlayer(Player& player) const override;

    int giftId;
    BonusGift gift;

protected:
    EventGiftAction(PendingActionType type, int eventId, int giftId, BonusGift gift)
        : EventAction(type, eventId), giftId(giftId), gift(std::move(gift)) {}

private:
    void describe(JsonFields& json) final;
};

/// A gift of an event that counts levels, and the count that it was due at; what that count is, each kind says.
class LevelGiftAction : public PendingAction {
public:
    /// Pays the gift.
    void updatePlayer(Player& player) const override;

    BonusGift gift;
    int giftLevel;

protected:
    LevelGiftAction(PendingActionType type, BonusGift gift, int giftLevel)
        : PendingAction(type), gift(std::move(gift)), giftLevel(giftLevel) {}

private:
    void describe(JsonFields& json) final;
};

} // namespace zovav
