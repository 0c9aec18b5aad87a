/*
 * Works out the parts of a holiday definition that need the clock, the player's record or a gift
 * list. The activity check relies on the virtual getStart(), and getEnd() adds a fixed length to
 * it, so overriding the start alone moves the whole window.
 */
#include "events/holiday/HolidayEventInfo.h"

#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {

std::vector<BonusGift> HolidayEventInfo::getGifts() const {
    BonusGift first;
    first.unlimitedLivesTime = UNLIM_LIVES_DEFAULT;
    first.boosters[Booster::Start_Super] = 1;
    BonusGift second;
    second.boosters[Booster::Start_BombStripe] = 1;
    second.boosters[Booster::Bomb] = 1;
    BonusGift third;
    third.boosters[Booster::Start_Super] = 2;
    third.boosters[Booster::Start_BombStripe] = 2;
    third.boosters[Booster::Bomb] = 2;
    return {first, second, third};
}

bool HolidayEventInfo::isActive() const {
    const int64_t now = TimeUtilsMS::Now();
    // Half-open: the start millisecond counts, the end one no longer does.
    return now >= getStart() && now < getEnd();
}

int64_t SummerInfo::getStart() const {
    return TimeUtilsMS::getTime({.year = 1990, .month = 7, .day = 24});
}

int TestHolidayEventInfo::getId() const {
    return Api::Instance().currentPlayer().holidayEvent.eventId + (shouldIncrementId ? 1 : 0);
}

} // namespace zovav
