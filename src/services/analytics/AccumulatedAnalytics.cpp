/*
 * Gathers per-level counts of losses, boosters, coins and videos for analytics events, and
 * converts them to and from JSON. One type follows a single level and starts over when the level
 * changes; the other keeps losses for several recent levels.
 */
#include "services/analytics/AccumulatedAnalytics.h"

#include "framework/json/JsonDictionary.h"
#include "framework/util/Rounding.h"

namespace zovav {

namespace {

constexpr int QUANTITY_OF_LEVELS_TO_STORE_IN_LOSES = 6;

} // namespace

AccumulatedAnalyticsInfo& AccumulatedAnalyticsInfo::setLevelId(int level) {
    // Another level wipes every count, and going back doesn't restore them: after 12, 13 and 12
    // again, level 12 starts from the defaults.
    if (level != levelId) {
        *this = {};
        levelId = level;
    }
    return *this;
}

// Not a pure read: passing a different level resets the counts before they are reported.
void AccumulatedAnalyticsInfo::appendLevelStatistics(int level, StatisticsParameters& parameters) {
    setLevelId(level);
    parameters.setInt("loses", loses);
    parameters.setInt("levelBoosters", levelBoosters);
    parameters.setInt("startingBoosters", startingBoosters);
    parameters.setInt("coinsSpent", coins);
    parameters.accumulatedValue = coins;
}

void AccumulatedAnalyticsInfo::appendLevelState(int level, JSONObject& state) {
    setLevelId(level);
    state.set("levelBoosters", levelBoosters).set("startingBoosters", startingBoosters).set("videoMoves2", videoMoves);
}

void AccumulatedAnalyticsInfo::describe(JsonFields& json) {
    json("level", levelId);
    json("loses", loses);
    json("levelBoosters", levelBoosters);
    json("startingBoosters", startingBoosters);
    json("videoMoves2", videoMoves);
    json("coins", coins);
    json("transactions", transactions);
}

void AccumulatedAnalyticsInfoForLevels::logLevelLose(int level) {
    loses[level] = saturatingAdd(loses[level], 1);
    // Old levels are dropped only once there are more than six entries. A loss at level 20 then
    // removes those below 14, so 14 to 20 can all remain, as can any higher level.
    if (std::ssize(loses) <= QUANTITY_OF_LEVELS_TO_STORE_IN_LOSES) {
        return;
    }
    for (auto entry = loses.begin(); entry != loses.end();) {
        // `erase` returns the following entry, which keeps the loop valid after a removal.
        entry = entry->first < level - QUANTITY_OF_LEVELS_TO_STORE_IN_LOSES ? loses.erase(entry) : std::next(entry);
    }
}

JSONObject AccumulatedAnalyticsInfoForLevels::toJSON() const {
    return JSONObject().set("level5moves", moves5PurchasedLevel).set("loses", toArrayDictionary(loses));
}

void AccumulatedAnalyticsInfoForLevels::fromJSON(const JSONObject& json) {
    moves5PurchasedLevel = json.getInt("level5moves");
    loses = readDictionaryFromInts(json.getArray("loses"));
}

} // namespace zovav
