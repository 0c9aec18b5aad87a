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
    server.onRecordSent.push_back([](ServerCall& call) {
        constexpr const char* kStatueDays = "decor-daily-bonus-day";
        constexpr const char* kStatueGifts = "decor-daily-bonus-given";
        constexpr int kGifts = 7;
        const int today = static_cast<int>(call.now / TimeUtilsMS::kDay);
        if (!call.player.isDecorDailyBonusBought ||
            call.store.get(kStatueDays, call.player.playerId) == std::to_string(today)) {
            return;
        }
        // A day that was not taken is gone with its gift; the week goes on with the next one.
        const int given = std::stoi(call.store.get(kStatueGifts, call.player.playerId).value_or("0"));
        call.store.put(kStatueDays, call.player.playerId, std::to_string(today));
        call.store.put(kStatueGifts, call.player.playerId, std::to_string(given + 1));
        call.player.decorDailyBonus = {.isTime = true, .bonusId = given % kGifts, .supposedDayId = today};
    });
}

} // namespace zovav
