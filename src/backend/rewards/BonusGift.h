#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/player/PlayerMetaGame.h"
#include "framework/util/OrderedMap.h"
#include "match3/engine/Booster.h"

namespace zovav {

/// What a purchase, prize, gift or task pays out. `TransactionsPendingActionsUtils::addGift` adds it to a player.
struct BonusGift : JsonRecord<BonusGift> {
    int coins = 0;
    int crystals = 0;
    OrderedMap<Booster, int> boosters;
    std::vector<SerOneAnimalModification> modifications;
    int64_t unlimitedLivesTime = 0; ///< Milliseconds.
    std::string title;              ///< A caption for screens; never stored.

    void describe(JsonFields& json);
};

} // namespace zovav
