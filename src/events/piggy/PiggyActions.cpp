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
    player.piggyCoins = saturatingAdd(player.piggyCoins, coins);
}

void PiggyAddCoinsAction::describe(JsonFields& json) {
    json("coins", coins);
}

void PiggyFinishEventAction::updatePlayer(Player& player) const {
    // The server replays what a client sent; a bank is paid only against a pass that it granted.
    if (player.piggyPass <= 0) {
        return;
    }
    player.piggySteps += 1;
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
