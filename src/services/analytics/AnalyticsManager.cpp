// Loading, the counters and the events of a level.

#include "services/analytics/AnalyticsManager.h"

#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/Rounding.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/FirstSession.h"
#include "services/analytics/LevelAnalyticsManager.h"
#include "tracking/Statistics2.h"
#include "tracking/providers/Statistics2_AppsFlyer.h"

#include <algorithm>

namespace zovav {

namespace {

constexpr int ANALYTICS_VERSION = 2;

// Goes straight to AppsFlyer and carries only the level number and a status, none of the counters
// that the Statistics2 events get.
void logProgress(const AnalyticsLevel& level, const std::string& status) {
    Statistics2_AppsFlyer::logDirectEvent("Progress",
                                          StatisticsParameters{{"Level", level.displayedLevelId}, {"Status", status}});
}

} // namespace

void AnalyticsManager::relogin() {
    Singleton::relogin();
    LevelAnalyticsManager::relogin();
}

// The results live in the coroutine's own locals, not in members, until all four steps are done.
// Each local starts as a default record.
Routine AnalyticsManager::init() {
    // The manager may be gone by the time an awaited step resumes. The handle is therefore tested
    // after every co_await, before any member is touched, and the routine ends quietly if it is
    // empty.
    const Handle<AnalyticsManager> self = this;
    JsonResource::Result<AccumulatedAnalyticsInfo> counters{AccumulatedAnalyticsInfo()};
    JsonResource::Result<AccumulatedAnalyticsInfoForLevels> losses{AccumulatedAnalyticsInfoForLevels()};
    JsonResource::Result<AccumulatedUserInfo> user{AccumulatedUserInfo()};
    Routine steps[] = {SecuredKeyValue::readAsync(kCountersKey, counters),
                       SecuredKeyValue::readAsync(kLossesKey, losses), SecuredKeyValue::readAsync(kUserKey, user),
                       LevelAnalyticsManager::Instance().init()};
    for (Routine& step : steps) {
        co_await std::move(step);
        if (!self) {
            co_return;
        }
    }
    // An event logged during the waits above may have made ensureLoaded() load the counters
    // already. Adopting the results read here would then throw away what has been counted since.
    if (!isInited_) {
        adopt(*counters.value, *losses.value, *user.value);
    }
    logAppLogin();

    Api& api = Api::Instance();
    // Subscribing covers later changes only, so the present balance is reported by hand right
    // after.
    api.signalPlayerUpdated.add(this, [this](const Player& player) { reportCoins(player.coins); });
    reportCoins(api.currentPlayer().coins);
}

void AnalyticsManager::adopt(AccumulatedAnalyticsInfo counters, AccumulatedAnalyticsInfoForLevels losses,
                             AccumulatedUserInfo user) {
    // Stored counts survive only if they belong to the level the player is about to play. A record
    // of level 7 with 3 loses keeps them while the next level is 7, and starts from nothing once
    // it is 8.
    currentInfo_ = counters.setLevelId(playerNextLevel());
    currentInfoForLevels_ = std::move(losses);
    userInfo_ = user;
    isInited_ = true;
}

// Fallback for events that arrive before init() has finished. It reads the same three keys on the
// spot and sets isInited_ through adopt(), so that init() later leaves these records alone.
void AnalyticsManager::ensureLoaded() {
    // Counting from zero instead would overwrite what is stored.
    if (!isInited_) {
        Log::warning("Analytics counters were used before they had been loaded");
        adopt(SecuredKeyValue::read<AccumulatedAnalyticsInfo>(kCountersKey),
              SecuredKeyValue::read<AccumulatedAnalyticsInfoForLevels>(kLossesKey),
              SecuredKeyValue::read<AccumulatedUserInfo>(kUserKey));
    }
}

// The pointer to member picks which counter grows, so switching the level, adding and storing stay
// in one place. Counting for another level clears the other counters too: with 2 loses held for
// level 5, a booster counted on level 6 leaves loses at 0 and levelBoosters at 1.
void AnalyticsManager::count(int level, int AccumulatedAnalyticsInfo::*counter, int amount) {
    ensureLoaded();
    // A damaged save may hold any count.
    int& total = currentInfo_.setLevelId(level).*counter;
    total = saturatingAdd(total, amount);
    SecuredKeyValue::writeAsyncLater(kCountersKey, currentInfo_);
}

void AnalyticsManager::logAppLogin() {
    const std::int64_t now = TimeUtilsMS::Now();
    const std::int64_t hours = now / TimeUtilsMS::kHour;
    // Whole hours are divided as a float, so the id is the nearest day and not the number of full
    // days: 30 hours give 1.25 and so 1, 40 hours give 1.67 and so 2.
    const int dayId = roundToInt(static_cast<float>(hours) / 24);
    const StatisticsParameters list{
        {"dayId", dayId}, {"date", TimeUtilsMS::getDateString(now)}, {"analyticsVersion", ANALYTICS_VERSION}};
    Statistics2::logEvent("Activity Date", list);
}

void AnalyticsManager::reportCoins(int coins) {
    // std::exchange stores the new balance and hands back the old one. An empty optional differs
    // from any number, so the first balance is sent even if it is 0; after that, balances of 50,
    // 50 and 30 send only the first and the last.
    if (std::exchange(reportedCoins_, coins) != coins) {
        Statistics2::setCustomValue("Coins", coins);
    }
}

// Returns a copy of the values as they are now, so whether a caller counts before or after this
// call decides what its event shows.
StatisticsParameters AnalyticsManager::levelBlock(const AnalyticsLevel& level, const OptionalParameters& own) {
    ensureLoaded();
    StatisticsParameters list;
    if (level.assistanceType != LevelAssistanceType::None) {
        list.setString("assistance", analyticsName(level.assistanceType));
    }
    list.append(own);
    currentInfo_.appendLevelStatistics(level.displayedLevelId, list);
    return list;
}

void AnalyticsManager::logOpenLevel(const AnalyticsLevel& level) {
    if (!level.isMainLevel) {
        return;
    }
    Statistics2::logEvent("Open Level", levelBlock(level));
    LevelAnalyticsManager::Instance().reportSimpleEvent(LevelAnalyticsEvent::LevelOpen, level);
    logProgress(level, "start");
}

void AnalyticsManager::logLevelWin(const AnalyticsLevel& level) {
    if (!level.isMainLevel) {
        return;
    }
    Statistics2::logLevelWin(level.displayedLevelId, levelBlock(level));
    LevelAnalyticsManager::Instance().reportSimpleEvent(LevelAnalyticsEvent::LevelWin, level);
    if (level.displayedLevelId == 1) {
        FirstSession::logFirstSessionStep(FirstSessionEvent::Level1_Win);
    }
    logProgress(level, "win");
    // Raised last, so nothing a listener does can alter the reports of this win.
    AnalyticsLinks::Instance().signalOnLevelPassed.raiseGuarded(level.displayedLevelId);
}

void AnalyticsManager::logLevelLose(const AnalyticsLevel& level, LoseType type) {
    if (!level.isMainLevel) {
        return;
    }
    // Must be built before the count below: on a third loss the event is made while loses is still
    // 2, and the stored counter then becomes 3. Building it also makes sure that the loss records
    // are loaded before they are changed.
    const StatisticsParameters beforeThisLoss =
        levelBlock(level, StatisticsParameters{{"loseType", analyticsName(type)}});
    count(level.displayedLevelId, &AccumulatedAnalyticsInfo::loses);
    // A second tally, because the record counted above is cleared when the level changes. This one
    // keeps several levels and answers getTotalLosesBeforeLevel() and isLostLevelTimesOrMore().
    currentInfoForLevels_.logLevelLose(level.displayedLevelId);
    SecuredKeyValue::writeAsyncLater(kLossesKey, currentInfoForLevels_);

    Statistics2::logLevelLose(level.displayedLevelId, beforeThisLoss);
    // Quitting counts as a loss everywhere else in this method, but sends no LevelLose report.
    if (type == LoseType::NoMoves) {
        LevelAnalyticsManager::Instance().reportSimpleEvent(LevelAnalyticsEvent::LevelLose, level);
    }
    logProgress(level, "lose");
}

void AnalyticsManager::logNoMoreMoves(const AnalyticsLevel& level, int noMovesId) {
    if (level.isMainLevel) {
        Statistics2::logEvent("No More Moves", levelBlock(level, StatisticsParameters{{"noMovesId", noMovesId}}));
    }
}

void AnalyticsManager::logLevelBoosterUsage(const AnalyticsLevel& level, Booster booster) {
    if (level.isMainLevel) {
        // Counted before the block is built, the reverse of logLevelLose(), so the event's
        // counters already include this booster.
        count(level.displayedLevelId, &AccumulatedAnalyticsInfo::levelBoosters);
        Statistics2::logEvent("Use Level Booster",
                              levelBlock(level, StatisticsParameters{{"boosterId", analyticsName(booster)}}));
    }
}

void AnalyticsManager::logStartingBoosterUsage(const AnalyticsLevel& level, const std::vector<Booster>& boosters) {
    if (!level.isMainLevel || boosters.empty()) {
        return;
    }
    std::string names;
    for (const Booster booster : boosters) {
        // The comma is put before each name but the first. Two boosters give
        // "Start_BombStripe,Start_Super", and a booster listed twice appears twice, in step with
        // the quantity below.
        names += (names.empty() ? "" : ",") + analyticsName(booster);
    }
    const int quantity = static_cast<int>(boosters.size());
    count(level.displayedLevelId, &AccumulatedAnalyticsInfo::startingBoosters, quantity);
    Statistics2::logEvent("Use Starting Booster",
                          levelBlock(level, StatisticsParameters{{"boosterCount", quantity}, {"boosterId", names}}));
}

// Sends no event of its own; it only raises the stored counter.
void AnalyticsManager::logAdditionalMovesForVideoUsage(const AnalyticsLevel& level) {
    if (level.isMainLevel) {
        count(level.displayedLevelId, &AccumulatedAnalyticsInfo::videoMoves);
    }
}

void AnalyticsManager::logAimFinishStatistics(const AnalyticsLevel& level) {
    if (level.isMainLevel && level.displayedLevelId == 1) {
        FirstSession::logFirstSessionStep(FirstSessionEvent::Level1_FinishAim);
    } else if (level.isMainLevel && level.displayedLevelId == 2) {
        FirstSession::logFirstSessionStep(FirstSessionEvent::Level2_FinishAim);
    }
}

// The window ends just below `level`: for level 10 and 3 levels it adds the losses of 7, 8 and 9.
// Being const, this cannot load the counters, so before they are loaded the map is empty and the
// sum is 0.
int AnalyticsManager::getTotalLosesBeforeLevel(int level, int quantityOfLevels) const {
    if (quantityOfLevels <= 0 || level < quantityOfLevels) {
        return 0;
    }
    int total = 0;
    for (const auto& [lostLevel, loses] : currentInfoForLevels_.loses) {
        if (lostLevel < level && lostLevel >= level - quantityOfLevels) {
            total = saturatingAdd(total, loses);
        }
    }
    return total;
}

bool AnalyticsManager::isLostLevelTimesOrMore(int timesToLose) const {
    const auto& loses = currentInfoForLevels_.loses;
    return std::any_of(loses.begin(), loses.end(),
                       [timesToLose](const auto& entry) { return entry.second >= timesToLose; });
}

// With the last purchase on level 20 and a distance of 5, levels up to 25 give true and level 26
// gives false.
bool AnalyticsManager::isMoves5Purchased(int level, int quantityOfLevels) const {
    return level - quantityOfLevels <= currentInfoForLevels_.moves5PurchasedLevel;
}

void AnalyticsManager::appendLevelState(int level, JSONObject& state) {
    ensureLoaded();
    currentInfo_.appendLevelState(level, state);
}

} // namespace zovav
