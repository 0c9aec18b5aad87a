/*
 * Applies the league's queued actions to the player's record: the start sets the league with no
 * balls, a win raises the count, and the finish writes the closing count and adds the gift. The
 * fields named in describe go with the action when it is written or read as JSON.
 */
#include "events/league/MagicBallsActions.h"

#include "backend/player/Player.h"
#include "backend/rewards/PendingActionUtils.h"
#include "framework/util/Rounding.h"

namespace zovav {

void MagicBallsStartEvent::updatePlayer(Player& player) const {
    player.magicBallsEvent.eventId = eventId;
    player.magicBallsEvent.balls = 0;
}

// With 5 balls in the record, an action of 3 gives 8 and one of -9 gives 0.
void MagicBallsAddBalls::updatePlayer(Player& player) const {
    // A damaged action may carry a negative count, and a league counts no debt.
    player.magicBallsEvent.balls = std::max(saturatingAdd(player.magicBallsEvent.balls, balls), 0);
}

void MagicBallsAddBalls::describe(JsonFields& json) {
    EventAction::describe(json);
    json("balls", balls);
}

void MagicBallsFinishEvent::updatePlayer(Player& player) const {
    player.magicBallsEvent.eventId = eventId;
    player.magicBallsEvent.balls = balls;
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
}

void MagicBallsFinishEvent::describe(JsonFields& json) {
    EventAction::describe(json);
    json("gift", gift);
    json("balls", balls);
}

void addLeagueActionKinds(PendingActionRegistry& kinds) {
    kinds.add<MagicBallsStartEvent>();
    kinds.add<MagicBallsAddBalls>();
    kinds.add<MagicBallsFinishEvent>();
}

} // namespace zovav
