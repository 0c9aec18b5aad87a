#pragma once

#include "backend/actions/PendingAction.h"
#include "events/EventActions.h"

namespace zovav {

/// The player joins a run of the win streak, starting again from step 0.
class BirdTreeEventStartAction : public EventAction {
public:
    explicit BirdTreeEventStartAction(int eventId = 0) : EventAction(PendingActionType::BirdTreeEventStart, eventId) {}

    void updatePlayer(Player& player) const override;
};

/// The streak's new step, 0 to 3.
class BirdTreeEventGiftUpdate : public PendingAction {
public:
    explicit BirdTreeEventGiftUpdate(int gift = 0)
        : PendingAction(PendingActionType::BirdTreeEventGiftUpdate), gift(gift) {}

    void updatePlayer(Player& player) const override;

    int gift;

private:
    void describe(JsonFields& json) override;
};

void addBirdTreeActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
