/*
 * Stores a gift compactly, leaving out amounts that are not positive and lists that are empty.
 */
#include "backend/rewards/BonusGift.h"

#include "backend/rewards/PendingActionUtils.h"

namespace zovav {
namespace {

struct BoosterCount : JsonRecord<BoosterCount> {
    int serverId = 0;
    int quantity = 0;

    void describe(JsonFields& json) {
        // A writer's object is still empty here, so writing uses the short keys. Reading takes the
        // long ones only if both are present.
        const bool hasLongKeys = json.object().hasKey("serverId") && json.object().hasKey("quantity");
        json(hasLongKeys ? "serverId" : "id", serverId);
        json(hasLongKeys ? "quantity" : "q", quantity);
    }
};

} // namespace

void BonusGift::describe(JsonFields& json) {
    json.optional("coins", coins, coins > 0);
    json.optional("unlimitedLives", unlimitedLivesTime, unlimitedLivesTime > 0);
    json.optional("crystals", crystals, crystals > 0);

    // The map travels as a list of records: filled from boosters before the call below, and copied
    // back after it when reading.
    std::vector<BoosterCount> counts;
    for (const auto& [booster, quantity] : boosters) {
        counts.push_back({.serverId = static_cast<int>(booster), .quantity = quantity});
    }
    json.optional("boosters", counts, !counts.empty());
    for (const BoosterCount& count : counts) {
        // Ids that name no booster are dropped.
        if (!json.isWriting() && BoostersPendingActionUtils::isBoosterServerId(count.serverId)) {
            boosters[static_cast<Booster>(count.serverId)] = count.quantity;
        }
    }

    json.optional("modifications", modifications, !modifications.empty());
}

} // namespace zovav
