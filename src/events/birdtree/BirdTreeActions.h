#pragma once

#include "backend/actions/PendingAction.h"

namespace zovav {

/// The player joins a run of the win streak, starting again from step 0.
class BirdTreeEventStartAction : public PendingAction {
public:
    explicit BirdTreeEventStartAction(int eventId = 0)
        : PendingAction(PendingActionType::BirdTreeEventStart), eventId(eventId) {}

    void updatePlayer(Player& player) const override;

    int eventId;

private:
    void describe(JsonFields& json) override;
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
