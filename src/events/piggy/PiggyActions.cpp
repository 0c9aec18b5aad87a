#include "events/piggy/PiggyActions.h"

#include "backend/player/Player.h"
#include "backend/rewards/PendingActionUtils.h"
#include "framework/util/Rounding.h"

#include <algorithm>

namespace zovav {

void PiggyStartEventAction::updatePlayer(Player& player) const {
    player.piggyStart = actionTime;
    player.piggyCoins = 0;
    player.piggySteps = 0;
}

void PiggyAddCoinsAction::updatePlayer(Player& player) const {
    // A damaged action may carry a negative count, and a bank holds no debt.
    player.piggyCoins = std::max(saturatingAdd(player.piggyCoins, coins), 0);
}

void PiggyAddCoinsAction::describe(JsonFields& json) {
    json("coins", coins);
}

void PiggyFinishEventAction::updatePlayer(Player& player) const {
    // The server replays what a client sent; a bank is paid only against a pass that it granted.
    if (player.piggyPass <= 0) {
        return;
    }
    player.piggySteps = saturatingAdd(player.piggySteps, 1);
    player.piggyPass = std::max(player.piggyPass - 1, 0);
    CoinsPendingActionUtils::addCoins(player, coins);
}

void PiggyFinishEventAction::describe(JsonFields& json) {
    json("coins", coins);
}

void addPiggyActionKinds(PendingActionRegistry& kinds) {
    kinds.add<PiggyStartEventAction>();
    kinds.add<PiggyAddCoinsAction>();
    kinds.add<PiggyFinishEventAction>();
}

} // namespace zovav
