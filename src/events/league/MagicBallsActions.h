#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/rewards/BonusGift.h"
#include "events/EventActions.h"

namespace zovav {

/// The backend's enrolment in a league; the game only reads it.
class MagicBallsStartEvent : public EventAction {
public:
    explicit MagicBallsStartEvent(int eventId = 0) : EventAction(PendingActionType::MagicBallsStartEvent, eventId) {}

    void updatePlayer(Player& player) const override;
};

/// Balls won in a level of the league.
class MagicBallsAddBalls : public EventAction {
public:
    MagicBallsAddBalls(int eventId = 0, int balls = 0)
        : EventAction(PendingActionType::MagicBallsAddBalls, eventId), balls(balls) {}

    void updatePlayer(Player& player) const override;

    int balls;

private:
    void describe(JsonFields& json) override;
};

/// The league's end, with its prize.
class MagicBallsFinishEvent : public EventAction {
public:
    MagicBallsFinishEvent(int eventId = 0, BonusGift gift = {}, int balls = 0)
        : EventAction(PendingActionType::MagicBallsFinishEvent, eventId), gift(std::move(gift)), balls(balls) {}

    void updatePlayer(Player& player) const override;

    BonusGift gift;
    int balls;

private:
    void describe(JsonFields& json) override;
};

void addLeagueActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
