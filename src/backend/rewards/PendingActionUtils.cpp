/*
 * Applies pending actions to a player's coins, crystals, boosters and unlimited lives. Balances
 * all go through changeBalance, and addGift hands each part of a gift to the function for its
 * kind.
 */
#include "backend/rewards/PendingActionUtils.h"

#include <algorithm>
#include <limits>

#include "backend/player/Player.h"
#include "backend/rewards/BonusGift.h"
#include "match3/engine/Booster.h"

namespace zovav {
namespace {

void changeBalance(int& balance, int64_t change) {
    // The sum is made in 64 bits and clamped before it is narrowed: 30 less 50 gives 0, and a sum
    // too large for an int gives the largest int.
    balance = static_cast<int>(std::clamp<int64_t>(balance + change, 0, std::numeric_limits<int>::max()));
}

int64_t saturatingSum(int64_t time, int64_t duration) {
    using Limits = std::numeric_limits<int64_t>;
    int64_t sum = 0;
    if (__builtin_add_overflow(time, duration, &sum)) {
        // Only operands of the same sign can overflow, so the sign of duration tells which limit
        // was passed.
        return duration > 0 ? Limits::max() : Limits::min();
    }
    return sum;
}

void changeBoosters(Player& player, int serverId, int64_t change) {
    if (!BoostersPendingActionUtils::isBoosterServerId(serverId)) {
        return;
    }
    // The server id is also the index into the player's list. The check above has to come first,
    // or an arbitrary id would set the list's size.
    const auto slot = static_cast<size_t>(serverId);
    // Grows the list to reach the slot but never shrinks it: size 3 and slot 5 give 6.
    player.boosters.resize(std::max(player.boosters.size(), slot + 1));
    changeBalance(player.boosters[slot], change);
}

} // namespace

void CoinsPendingActionUtils::addCoins(Player& player, int coins) {
    changeBalance(player.coins, coins);
}

void CoinsPendingActionUtils::subtractCoins(Player& player, int coins) {
    // Widened before the minus, because the negative of the smallest int does not fit an int.
    changeBalance(player.coins, -int64_t{coins});
}

void CrystalsPendingActionsUtils::addCrystals(Player& player, int crystals) {
    changeBalance(player.crystals, crystals);
}

void CrystalsPendingActionsUtils::subtractCrystals(Player& player, int crystals) {
    changeBalance(player.crystals, -int64_t{crystals});
}

bool BoostersPendingActionUtils::isBoosterServerId(int serverId) {
    // Compares with each known booster rather than a range, so gaps between ids are refused too.
    return std::ranges::any_of(kAllBoosters,
                               [serverId](Booster booster) { return static_cast<int>(booster) == serverId; });
}

void BoostersPendingActionUtils::addBoosterByServerId(Player& player, int serverId, int quantity) {
    changeBoosters(player, serverId, quantity);
}

void BoostersPendingActionUtils::addBoosterByBoosterId(Player& player, Booster booster, int quantity) {
    changeBoosters(player, static_cast<int>(booster), quantity);
}

void BoostersPendingActionUtils::subtractBoosterByServerId(Player& player, int serverId, int quantity) {
    changeBoosters(player, serverId, -int64_t{quantity});
}

void LivesPendingActionsUtils::addUnlimitedLives(Player& player, int64_t startTime, int64_t duration) {
    // Judged at the action's own time rather than now, so that every replay of the queue gives the same window.
    const int64_t runningFor = std::min(player.unlimitedLifesDuration, kMaxUnlimitedLivesDuration);
    // A 30-hour window counts as running for 24: a gift at hour 20 extends it, one at hour 24 or
    // later opens a new window.
    if (startTime < saturatingSum(player.unlimitedLifesStartTime, runningFor)) {
        // The start stays and the stored sum is not capped, so 20 hours plus 10 are kept as 30.
        player.unlimitedLifesDuration = saturatingSum(player.unlimitedLifesDuration, duration);
    } else {
        player.unlimitedLifesStartTime = startTime;
        player.unlimitedLifesDuration = duration;
    }
}

void TransactionsPendingActionsUtils::addGift(Player& player, const BonusGift& gift, int64_t transactionTime) {
    // Amounts of 0 or less are passed over here and below, so a gift cannot take anything away.
    if (gift.coins > 0) {
        CoinsPendingActionUtils::addCoins(player, gift.coins);
    }
    if (gift.crystals > 0) {
        CrystalsPendingActionsUtils::addCrystals(player, gift.crystals);
    }
    for (const auto& [booster, count] : gift.boosters) {
        if (count > 0) {
            BoostersPendingActionUtils::addBoosterByBoosterId(player, booster, count);
        }
    }
    if (gift.unlimitedLivesTime > 0) {
        LivesPendingActionsUtils::addUnlimitedLives(player, transactionTime, gift.unlimitedLivesTime);
    }
}

} // namespace zovav
