/*
 * Fills a fixed table of prizes once, in the constructor, and hands out copies from it. The lookup
 * key is a prize class and not a finishing place, so a caller turns the place into a class first:
 * 4 finds the top-ten prize, while 7 is no key and falls back to the last class.
 */
#include "events/league/MagicBallsGiftManager.h"

#include "framework/util/TimeUtilsMS.h"
#include "platform/Log.h"

namespace zovav {
namespace {

BonusGift gift(int64_t hours, std::initializer_list<std::pair<Booster, int>> boosters, int coins) {
    BonusGift prize;
    prize.unlimitedLivesTime = hours * TimeUtilsMS::kHour;
    for (const auto& [booster, count] : boosters) {
        // Assignment, so a booster listed twice would keep its last count, not the sum.
        prize.boosters[booster] = count;
    }
    prize.coins = coins;
    return prize;
}

} // namespace

MagicBallsGiftManager::MagicBallsGiftManager() {
    using Places = MagicBallsEventPlaces;
    giftsDict_[Places::FirstPlace] =
        gift(10, {{Booster::Stripes, 3}, {Booster::Bomb, 3}, {Booster::Start_Moves5, 2}}, 1800);
    giftsDict_[Places::SecondPlace] = gift(5, {{Booster::Stripes, 2}, {Booster::Start_Moves5, 2}}, 900);
    giftsDict_[Places::ThirdPlace] = gift(3, {{Booster::Bomb, 2}, {Booster::Start_BombStripe, 4}}, 400);
    giftsDict_[Places::InFirstTenPlaces] = gift(3, {{Booster::Start_Super, 2}, {Booster::Start_BombStripe, 2}}, 0);
    giftsDict_[Places::AfterTenPlaces] = gift(1, {{Booster::Start_Super, 1}}, 0);
}

BonusGift MagicBallsGiftManager::getGiftByPlace(int place) const {
    // Casting a number that names no class is well defined here; it simply finds no entry.
    if (const auto found = giftsDict_.find(static_cast<MagicBallsEventPlaces>(place)); found != giftsDict_.end()) {
        return found->second;
    }
    Log::error("Unknown magic balls event place {}", place);
    return giftsDict_.at(MagicBallsEventPlaces::AfterTenPlaces);
}

} // namespace zovav
