#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/rewards/BonusGift.h"

namespace zovav {

/// The backend's enrolment in a league; the game only reads it.
class MagicBallsStartEvent : public PendingAction {
public:
    explicit MagicBallsStartEvent(int eventId = 0)
        : PendingAction(PendingActionType::MagicBallsStartEvent), eventId(eventId) {}

    void updatePlayer(Player& player) const override;

    int eventId;

private:
    void describe(JsonFields& json) override;
};

/// Balls won in a level of the league.
class MagicBallsAddBalls : public PendingAction {
public:
    MagicBallsAddBalls(int eventId = 0, int balls = 0)
        : PendingAction(PendingActionType::MagicBallsAddBalls), eventId(eventId), balls(balls) {}

    void updatePlayer(Player& player) const override;

    int eventId;
    int balls;

private:
    void describe(JsonFields& json) override;
};

/// The league's end, with its prize.
class MagicBallsFinishEvent : public PendingAction {
public:
    MagicBallsFinishEvent(int eventId = 0, BonusGift gift = {}, int balls = 0)
        : PendingAction(PendingActionType::MagicBallsFinishEvent), eventId(eventId), gift(std::move(gift)),
          balls(balls) {}

    void updatePlayer(Player& player) const override;

    int eventId;
    BonusGift gift;
    int balls;

private:
    void describe(JsonFields& json) override;
};

void addLeagueActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
