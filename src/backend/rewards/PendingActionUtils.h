#pragma once

#include <cstdint>

// How pending actions change a record's balances. Sums stop at the limits of their type, and never go below 0.
namespace zovav {

class Player;
struct BonusGift;
enum class Booster;

namespace CoinsPendingActionUtils {

void addCoins(Player& player, int coins);
void subtractCoins(Player& player, int coins);

} // namespace CoinsPendingActionUtils

namespace CrystalsPendingActionsUtils {
void addCrystals(Player& player, int crystals);
void subtractCrystals(Player& player, int crystals);
} // namespace CrystalsPendingActionsUtils

/// A server id that names no booster is ignored.
namespace BoostersPendingActionUtils {

bool isBoosterServerId(int serverId);
void addBoosterByServerId(Player& player, int serverId, int quantity);
void addBoosterByBoosterId(Player& player, Booster booster, int quantity);
void subtractBoosterByServerId(Player& player, int serverId, int quantity);

} // namespace BoostersPendingActionUtils

namespace LivesPendingActionsUtils {

/// However long a window of unlimited lives is, it ends a day after its start.
inline constexpr int64_t kMaxUnlimitedLivesDuration = int64_t{24} * 60 * 60 * 1000;

/// Extends the window that was running at `startTime`, or opens a new one then.
void addUnlimitedLives(Player& player, int64_t startTime, int64_t duration);

} // namespace LivesPendingActionsUtils

namespace TransactionsPendingActionsUtils {

/// Adds everything but the pet modifications. Unlimited lives count from `transactionTime`.
void addGift(Player& player, const BonusGift& gift, int64_t transactionTime);

} // namespace TransactionsPendingActionsUtils

} // namespace zovav
