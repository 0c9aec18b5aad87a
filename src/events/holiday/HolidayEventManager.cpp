/*
 * Answers questions about the current holiday, works out which gift is due and queues what the
 * player earns and spends. The current holiday is a plain pointer that setHoliday() sets from
 * outside and that must outlive its use here; getActiveHoliday() looks one up by date but doesn't
 * store it. Paid decorations come from the task book and bought ones from the player's record, and
 * their ratio decides the gifts. Player updates reach the counters through
 * signalOnCurrencyUpdated, which init() connects.
 */
#include "events/holiday/HolidayEventManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "events/holiday/HolidayActions.h"
#include "events/holiday/HolidayHub.h"
#include "events/holiday/HolidayLevelFeature.h"
#include "events/holiday/HolidayPopUps.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"
#include "shell/resources/GlobalIconStorage.h"
#include "shell/widgets/ChildPrefab.h"
#include "world/tasks/TaskManager.h"

#include <algorithm>
#include <cmath>

namespace zovav {
namespace {

const PlayerHolidayEvent& record() {
    return Api::Instance().currentPlayer().holidayEvent;
}

} // namespace

HolidayEventManager::HolidayEventManager() {
    holidays_[HolidayType::Summer] = std::make_unique<SummerInfo>();
}

void HolidayEventManager::init() {
    // A holiday that a former run stored is over by now: it is started afresh or not at all.
    if (definition(static_cast<HolidayType>(holidayId()))) {
        // An id that no registered holiday has, 0 among them, finds no definition and is left as
        // it is.
        setHolidayId(0);
        holiday_ = nullptr;
    }
    LevelManager::Instance().addMainLevelFeatureCreator(HolidayLevelFeature::createIfActive);
    Api::Instance().signalPlayerUpdated.add(this, &HolidayEventManager::onPlayerUpdated);
}

void HolidayEventManager::onPlayerUpdated(const Player& player) {
    // Raised on each player update, whether or not the currency changed, so listeners get the
    // whole balance and not a difference.
    signalOnCurrencyUpdated.raise(player.holidayEvent.currency);
}

int HolidayEventManager::holidayId() {
    return storedId_.getValue();
}

void HolidayEventManager::setHolidayId(int value) {
    storedId_.setValue(value);
}

const HolidayEventInfo* HolidayEventManager::definition(HolidayType type) const {
    // The type may be cast from a stored number, so an unknown value has to give null here;
    // operator[] would insert an empty entry, which getActiveHoliday() would then dereference.
    const auto found = holidays_.find(type);
    return found == holidays_.end() ? nullptr : found->second.get();
}

bool HolidayEventManager::isHolidayActive() const {
    // An override wins in both directions, and an empty one falls back to the constant. This is
    // the switch alone: it looks at neither the dates nor holiday_, so code that needs a holiday
    // has to test the pointer as well.
    return switchOverride_.value_or(IS_FEATURE_ENABLED);
}

bool HolidayEventManager::canStartHoliday(const HolidayEventInfo& /*info*/) const {
    return switchOverride_.value_or(IS_FEATURE_ENABLED);
}

bool HolidayEventManager::startHoliday() {
    return false;
}

const HolidayEventInfo* HolidayEventManager::getActiveHoliday() const {
    // The map is ordered by type, so if two holidays overlap the one with the lower type value is
    // taken.
    for (const auto& [type, info] : holidays_) {
        if (info->isActive()) {
            return info.get();
        }
    }
    return nullptr;
}

int64_t HolidayEventManager::getRemainingTime() const {
    if (!holiday_ || !holiday_->isActive()) {
        return 0;
    }
    // isActive() read the clock a moment earlier, so the end may have passed since; the clamp
    // keeps the result from going below 0.
    return std::max<int64_t>(0, holiday_->getEnd() - TimeUtilsMS::Now());
}

int64_t HolidayEventManager::getActiveHolidayEndTimestamp() const {
    return holiday_ ? holiday_->getEnd() : 0;
}

HolidayType HolidayEventManager::getActiveHolidayType() const {
    return holiday_ ? holiday_->getType() : HolidayType{};
}

std::string HolidayEventManager::getActiveHolidayName() const {
    return holiday_ ? holiday_->getHolidayName() : std::string();
}

std::string HolidayEventManager::getActiveHolidayCurrencyName() const {
    return holiday_ ? holiday_->getCurrencyName() : std::string();
}

std::vector<BonusGift> HolidayEventManager::getActiveHolidayGifts() const {
    return holiday_ ? holiday_->getGifts() : std::vector<BonusGift>();
}

std::vector<TaskPaidDecorItem> HolidayEventManager::getPaidDecorByHoliday(const HolidayEventInfo* info) {
    std::vector<TaskPaidDecorItem> items;
    if (!info) {
        return items;
    }
    const SerAllTasks& book = TaskManager::Instance().holidayTasks();
    for (const int dayId : info->getDayIds()) {
        const SerTaskDay* day = book.getDayById(dayId);
        // A day that the book lacks adds nothing, and the other days still count.
        if (!day) {
            continue;
        }
        for (const SerTask& task : day->tasks) {
            for (const int serverId : task.paidDecorOrder) {
                items.push_back({.taskId = task.taskId, .serverId = serverId});
            }
        }
    }
    return items;
}

std::vector<TaskPaidDecorItem> HolidayEventManager::getSortedFromBoughtToNotBoughtActiveHolidayPaidDecor() const {
    std::vector<TaskPaidDecorItem> items = getPaidDecorByHoliday(holiday_);
    const Player& player = Api::Instance().currentPlayer();
    // Stable, because a plain partition could shuffle the book's order within the two parts.
    std::stable_partition(items.begin(), items.end(), [&](const TaskPaidDecorItem& item) {
        return !PaidHolidayDecorActionUtils::hasPlayerPaidHolidayDecor(player, item.taskId, item.serverId);
    });
    return items;
}

float HolidayEventManager::getHolidayDecorPercent(const HolidayEventInfo* info) {
    const size_t paid = getPaidDecorByHoliday(info).size();
    // Covers a null info too, whose list is empty, and keeps the division below from a zero
    // divisor.
    if (paid == 0) {
        return 0;
    }
    // The bought count comes from the player's record and the total from info, so info should be
    // the holiday that the record belongs to. For example, 1 of 3 becomes 33.33, then 33, then
    // 0.33, while 1 of 8 becomes 12.5, then 12, then 0.12.
    const double share = static_cast<double>(record().decor.size()) / static_cast<double>(paid);
    // The default rounding mode takes a half to the even neighbour.
    return static_cast<float>(std::nearbyint(share * 100) / 100);
}

bool HolidayEventManager::doesPlayerCollectedAllGifts() {
    return record().gift == MAX_GIFT_ID;
}

std::optional<BonusGift> HolidayEventManager::getNextGift(int id) const {
    std::vector<BonusGift> gifts = getActiveHolidayGifts();
    // Ids count from 1, so id 1 is gifts[0]. Without a current holiday the list is empty and every
    // id is refused.
    if (id < 1 || id > static_cast<int>(gifts.size())) {
        return std::nullopt;
    }
    return std::move(gifts[static_cast<size_t>(id - 1)]);
}

std::optional<BonusGift> HolidayEventManager::getActualGiftByPercent() const {
    const int gift = record().gift;
    if (gift == MAX_GIFT_ID) {
        return std::nullopt;
    }
    const float share = getActiveHolidayDecorPercent();
    // Each threshold is tied to the number of gifts already taken, so they come strictly one at a
    // time. With a record of 0 and a share of 0.6, gift 1 is due first; gift 2 is due only once
    // the record says 1.
    const bool due = (gift == 0 && share >= 0.3f) || (gift == 1 && share >= 0.5f) || (gift == 2 && share >= 1.0f);
    return due ? getNextGift(gift + 1) : std::nullopt;
}

int HolidayEventManager::getTheoreticalGiftIdByPercent() const {
    // After the last gift the answer stays at the maximum, even without a current holiday, when
    // the share would be 0.
    if (doesPlayerCollectedAllGifts()) {
        return MAX_GIFT_ID;
    }
    const float share = getActiveHolidayDecorPercent();
    // Tested from the highest threshold down, since a share of 1.0 passes the lower ones too.
    // Unlike getActualGiftByPercent() this ignores what was taken: a share of 0.6 gives 2 even
    // with a record of 0.
    if (share >= 1.0f) {
        return 3;
    }
    if (share >= 0.5f) {
        return 2;
    }
    return share >= 0.3f ? 1 : 0;
}

bool HolidayEventManager::isActualGiftIdEqualTheoretical() const {
    return record().gift == getTheoreticalGiftIdByPercent();
}

int HolidayEventManager::getHolidayCurrencyByCoins(int coins) {
    // The cast drops the fraction: 50 gives 20, 7 gives 2 and anything from 0 to 2 gives 0.
    return static_cast<int>(static_cast<float>(coins) * 0.4f);
}

void HolidayEventManager::scoreUpHolidayCurrencyAction(int eventId, int quantity) {
    ApiPendingActions::Instance().addAction(ScoreUpHolidayCurrencyAction(eventId, quantity));
}

void HolidayEventManager::buyDecorForTask(int taskId, int serverId, int price) {
    ApiPendingActions::Instance().addAction(BuyHolidayEventDecorAction(taskId, serverId, price));
}

HolidayCurrencyUpdate* HolidayEventManager::createHolidayCurrencyUpdate(ChildPrefab& place) const {
    if (!holiday_) {
        return nullptr;
    }
    place.prefab =
        GlobalIconStorage::Instance().holidayCurrencyGUIs->getExtensionPrefabObject(holiday_->getGlobalStorageId());
    // The prefab has to be in place before this test. An invalid place gives null just as a
    // missing holiday does, so callers check the result.
    return place.isValid() ? place.create<HolidayCurrencyUpdate>() : nullptr;
}

HolidayEventSticker* HolidayEventManager::createHolidayEventSticker(ChildPrefab& place) const {
    if (!holiday_) {
        return nullptr;
    }
    place.prefab =
        GlobalIconStorage::Instance().holidayStickers->getExtensionPrefabObject(holiday_->getGlobalStorageId());
    return place.isValid() ? place.create<HolidayEventSticker>() : nullptr;
}

} // namespace zovav
