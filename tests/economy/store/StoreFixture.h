/*
 * Gives store tests direct control of the player's level, payments and clock, by writing the
 * in-memory record and advancing the driver's clock.
 */
#pragma once

#include "economy/wallet/WalletFixture.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {

class StoreFixture : public WalletFixture {
protected:
    /// These last until the next record from the server.
    static void setNextLevel(int level) { player().level.assign(level - 1, 1); }
    static void setPayments(std::vector<int> dollars, int hoursAgo = 0) {
        player().paymentHistory = std::move(dollars);
        player().lastPaymentDate = TimeUtilsMS::Now() - TimeUtilsMS::hoursToMs(hoursAgo);
    }

    // Advances by the difference, so an earlier time sets the clock back.
    void setLocalTime(const DateTime& time) { driver.advanceClock(TimeUtilsMS::getTime(time) - TimeUtilsMS::Now()); }
};

} // namespace zovav
