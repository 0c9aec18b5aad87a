#pragma once

#include "backend/records/JsonRecord.h"
#include "framework/util/OrderedMap.h"
#include "tracking/StatisticsParameters.h"

namespace zovav {

/// What has happened so far on the one level that the player is on.
struct AccumulatedAnalyticsInfo : JsonRecord<AccumulatedAnalyticsInfo> {
    int levelId = -1;
    int loses = 0;
    int levelBoosters = 0;
    int startingBoosters = 0;
    int videoMoves = 0;
    int coins = 0; ///< Spent on extra moves.
    int transactions = 0;

    /// Any other level than the one held starts from nothing. Returns the record, to count in.
    AccumulatedAnalyticsInfo& setLevelId(int level);

    /// Unlike the two below, this never switches the record.
    int getLoses(int level) const { return level == levelId ? loses : 0; }

    void appendLevelStatistics(int level, StatisticsParameters& parameters);
    void appendLevelState(int level, JSONObject& state);

    void describe(JsonFields& json);
};

/// The losses on recent levels.
struct AccumulatedAnalyticsInfoForLevels {
    int moves5PurchasedLevel = 0; ///< Where extra moves were last bought for coins.
    OrderedMap<int, int> loses;

    /// Counts the loss, and forgets old levels once there are many.
    void logLevelLose(int level);

    JSONObject toJSON() const;
    void fromJSON(const JSONObject& json);
};

/// Counts that span all levels.
struct AccumulatedUserInfo : JsonRecord<AccumulatedUserInfo> {
    int rewardedVideos = 0;

    void describe(JsonFields& json) { json("rewardedVideos", rewardedVideos); }
};

} // namespace zovav
