#include "sandbox/server/DailyBonus.h"

#include "framework/util/TimeUtilsMS.h"

namespace zovav {

void addDailyBonus(ServerPaths& server) {
    // After the batch, so that a spin of yesterday that arrives late does not use up today's first.
    server.onRecordSent.push_back([](ServerCall& call) {
        constexpr const char* kOpenedDays = "daily-bonus-day";
        const std::string today = std::to_string(call.now / TimeUtilsMS::kDay);
        if (call.store.get(kOpenedDays, call.player.playerId) != today) {
            call.store.put(kOpenedDays, call.player.playerId, today);
            call.player.isDailyBonus = true;
            call.player.dbonSpins = 0;
        }
    });
}

} // namespace zovav
