/*
 * Keeps the table of gifts and turns a bonus id into a queued action that pays it. The action
 * carries the day read from the record at that moment, and updatePlayer compares it with the
 * record it is applied to, so queuing a gift does not yet mean that it is paid.
 */
#include "economy/wallet/decor/DecorDailyBonusManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiOnline.h"
#include "backend/rewards/PendingActionUtils.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Log.h"

namespace zovav {
namespace {

BonusGift coins(int quantity) {
    BonusGift gift;
    gift.coins = quantity;
    return gift;
}

BonusGift booster(Booster kind) {
    BonusGift gift;
    gift.boosters[kind] = 1;
    return gift;
}

BonusGift unlimitedLives(int64_t duration) {
    BonusGift gift;
    gift.unlimitedLivesTime = duration;
    return gift;
}

} // namespace

// The position is the bonus id: 0 pays 50 coins, 4 an hour of unlimited lives, 6 pays 400 coins.
// Reordering the list changes what an id pays.
DecorDailyBonusManager::DecorDailyBonusManager()
    : gifts_{coins(50),
             booster(Booster::Start_BombStripe),
             coins(150),
             booster(Booster::Start_Super),
             unlimitedLives(TimeUtilsMS::kHour),
             booster(Booster::Start_Moves5),
             coins(400)} {}

bool DecorDailyBonusManager::isDecorDailyBonusTime() {
    const Player& player = Api::Instance().currentPlayer();
    return ApiOnline::isOnline() && player.isDecorDailyBonusBought && player.decorDailyBonus.isTime;
}

int DecorDailyBonusManager::getDecorDailyBonusId() {
    return Api::Instance().currentPlayer().decorDailyBonus.bonusId;
}

bool DecorDailyBonusManager::scoreUpDecorDailyBonus(int bonusId) {
    // Valid ids are 0 to 6. A negative id must be turned away before the cast to size_t, which
    // would make it a huge index.
    if (bonusId < 0 || bonusId >= static_cast<int>(gifts_.size())) {
        Log::warning("Decor daily bonus: no gift {}", bonusId);
        return false;
    }
    const int day = Api::Instance().currentPlayer().decorDailyBonus.supposedDayId;
    ApiPendingActions::Instance().addAction(
        DecorDailyBonusRewardAction(gifts_[static_cast<size_t>(bonusId)], day, bonusId));
    // True means queued; updatePlayer can still decline.
    return true;
}

void DecorDailyBonusRewardAction::updatePlayer(Player& player) const {
    PlayerDecorDailyBonus& due = player.decorDailyBonus;
    // An action for day 3 changes nothing on a record that has reached day 4.
    if (!due.isTime || due.supposedDayId != supposedDayId) {
        return;
    }
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
    // This makes a second application of the same action do nothing, and isDecorDailyBonusTime
    // false.
    due.isTime = false;
}

void DecorDailyBonusRewardAction::describe(JsonFields& json) {
    json("gift", gift);
    json("supposedDayId", supposedDayId);
    json("bonusId", bonusId);
}

} // namespace zovav
