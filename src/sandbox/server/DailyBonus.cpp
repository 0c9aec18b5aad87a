#include "sandbox/server/DailyBonus.h"

#include "framework/util/TimeUtilsMS.h"

namespace zovav {
namespace {

/// Whether `today` is later than the last day that `kind` was paid for, which it then becomes. A clock moved back
/// and forth again brings no day twice.
bool beginsANewDay(ServerCall& call, const char* kind, int64_t today) {
    const std::optional<std::string> last = call.store.get(kind, call.player.playerId);
    if (last && today <= std::stoll(*last)) {
        return false;
    }
    call.store.put(kind, call.player.playerId, std::to_string(today));
    return true;
}

} // namespace

void addDailyBonus(ServerPaths& server) {
    // After the batch, so that a spin of yesterday that arrives late does not use up today's first.
    server.onRecordSent.push_back([](ServerCall& call) {
        if (beginsANewDay(call, "daily-bonus-day", call.now / TimeUtilsMS::kDay)) {
            call.player.isDailyBonus = true;
            call.player.dbonSpins = 0;
        }
    });
    server.onRecordSent.push_back([](ServerCall& call) {
        constexpr const char* kStatueGifts = "decor-daily-bonus-given";
        constexpr int kGifts = 7;
        const int today = static_cast<int>(call.now / TimeUtilsMS::kDay);
        if (!call.player.isDecorDailyBonusBought || !beginsANewDay(call, "decor-daily-bonus-day", today)) {
            return;
        }
        // A day that was not taken is gone with its gift; the week goes on with the next one.
        const int given = std::stoi(call.store.get(kStatueGifts, call.player.playerId).value_or("0"));
        call.store.put(kStatueGifts, call.player.playerId, std::to_string(given + 1));
        call.player.decorDailyBonus = {.isTime = true, .bonusId = given % kGifts, .supposedDayId = today};
    });
}

} // namespace zovav
