/*
 * Turns play activity and the player's record into achievements that can be recorded. `init`
 * builds a table of conditions and starts watching player updates; until it has run,
 * `scoreUpAchievements` finds nothing and returns null. Some conditions read the current player,
 * others ask other managers, and the rest read counters kept in `KeyValue` on the device, which
 * the player-updated signal, the two static event hooks and the launch streak write. A scoring
 * pass queues a pending action for each condition newly met.
 */
#include "economy/wallet/achievements/AchievementsManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "framework/storage/KeyValue.h"
#include "framework/text/Translation.h"
#include "framework/util/Rounding.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {
namespace {

constexpr const char* kBirdTreeLevelKey = "achievement.birdtree.level";
constexpr const char* kBirdTreeWinsKey = "achievement.birdtree.number";
constexpr const char* kStreakStartKey = "achievement.launch.date";
constexpr const char* kStreakDaysKey = "achievement.launch.days";

// The test against this is strict: a next level of 50 is not enough, 51 is.
constexpr int LEVEL_ACHIEVED = 50;
constexpr int MAX_NUMBER_TO_ACHIEVE = 5; ///< Wins in a row with the bird's top gift.
constexpr int kBirdTreeTopGift = 3;
constexpr int FRIEND_TO_ADD = 3;
constexpr int MAX_FRIENDS_TO_VISIT = 5;
constexpr int ANIMALS_NUMBER_TO_DRESS = 3;
constexpr int TIMES_TO_LOSE = 15;
constexpr int LAUNCH_DAYS_ACHIEVE = 7;
constexpr int TASK_TO_ACHIEVE = 340; ///< The task that opens the kitchen.
constexpr int LAUNCH_GAME_TO_ACHIEVE = 100;
constexpr int LEVELS_NUMBER_ADDITIONAL_MOVES_TO_USE = 3;
constexpr int MAX_LEVEL_TO_ACHIEVE = 8;

/// Different things counted towards a goal, stored as {"field": [...]}.
struct StoredSet {
    const char* key;
    const char* field;
    int goal;

    // A missing field reads as an empty array, so counting starts from zero.
    JSONArray read() const { return JSONObject(KeyValue::readString(key)).getArray(field).value_or(JSONArray()); }

    bool isComplete() const { return read().Count() >= goal; }

    // Items are compared by their text, so a repeat does not count: adding levels 12, 12 and 15
    // stores two entries. Once the goal is reached nothing more is written, which bounds the
    // stored list by the goal.
    void add(const JSONType& item) const {
        JSONArray items = read();
        const auto isSame = [&item](const JSONType& known) { return known.ToString() == item.ToString(); };
        if (!isComplete() && std::ranges::none_of(items, isSame)) {
            items.Add(item);
            KeyValue::writeString(key, JSONObject().set(field, items).ToString());
        }
    }
};

constexpr StoredSet kLevelsWithExtraMoves{"achievement.playaddmoves.levels", "levels",
                                          LEVELS_NUMBER_ADDITIONAL_MOVES_TO_USE};
constexpr StoredSet kVisitedFriends{"achievement.visitfriends.friends", "friends", MAX_FRIENDS_TO_VISIT};

const Player& player() {
    return Api::Instance().currentPlayer();
}

bool hasBirdTreeStreak() {
    return KeyValue::readInt(kBirdTreeWinsKey, 0) >= MAX_NUMBER_TO_ACHIEVE;
}

// Counts level by level from a baseline. With a counted level of 0, an update at level 20 stores
// 20 without counting a win; updates at 21 to 25 then bring the wins to 5. An update that leaves
// the level unchanged matches no branch, so several updates on one level count once. A finished
// streak returns early and can no longer be reset.
void countBirdTreeWins(const Player& updated) {
    if (hasBirdTreeStreak()) {
        return;
    }
    KeyValueReaderInt wins(kBirdTreeWinsKey);
    KeyValueReaderInt countedLevel(kBirdTreeLevelKey);
    const int lastLevel = updated.getLastLevel();
    // Losing the top gift or the event ending clears the baseline too, so the next streak begins
    // from a fresh level instead of continuing the old one.
    if (updated.birdTree.gift != kBirdTreeTopGift || !AchievementLinks::Instance().isBirdTreeEventActive()) {
        wins.setValue(0);
        countedLevel.setValue(0);
    } else if (countedLevel.getValue() == lastLevel - 1) {
        wins.setValue(wins.getValue() + 1);
        countedLevel.setValue(lastLevel);
    } else if (countedLevel.getValue() == 0) {
        countedLevel.setValue(lastLevel);
    }
}

} // namespace

// The empty check makes a second call harmless: without it the signal handler would be added
// again.
void AchievementsManager::init() {
    if (!achievements_.empty()) {
        return;
    }
    using enum AchievementType;
    // The conditions are stored here, not run, so they see the state at the time of asking. The
    // launch condition is the one that captures `this`, and asking it also writes to storage. The
    // kitchen counts as open once its task is completed.
    achievements_ = {
        {PassLevel, TRANSLATABLE("Pass level number 50"), "achievement-pass-level-50",
         [] { return playerNextLevel() > LEVEL_ACHIEVED; }},
        {BirdTreeEvent, TRANSLATABLE("Pass 5 levels in a row with the maximum bonus from the Bird"),
         "achievement-5levels-maxbonus-bird-tree", hasBirdTreeStreak},
        {AddFriendsAchievement, TRANSLATABLE("Add 3 friends"), "achievement-add-3-friends",
         [] { return player().friends.size() >= FRIEND_TO_ADD; }},
        {VisitSomeFriends, TRANSLATABLE("Visit 5 friends vantrel"), "achievement-visit-5-friends",
         [] { return kVisitedFriends.isComplete(); }},
        {ChangeClothes, TRANSLATABLE("Change clothes for 3 pets"), "achievement-change-clothes-3-pets",
         [] { return AchievementLinks::Instance().hasNumberOfDressedAnimals(ANIMALS_NUMBER_TO_DRESS); }},
        {LoseLevel, TRANSLATABLE("Lose 1 level 15 times in a row"), "achievement-lose-level-15times-inrow",
         [] { return AnalyticsManager::Instance().isLostLevelTimesOrMore(TIMES_TO_LOSE); }},
        {LaunchGameInARow, TRANSLATABLE("Open the game 7 days in a row"), "achievement-open-game-7-days-in-row",
         [this] { return launchStreak() >= LAUNCH_DAYS_ACHIEVE; }},
        {OpenLocation, TRANSLATABLE("Open Kitchen Location"), "achievement-open-kitchen-location",
         [] { return player().getCompletedTaskById(TASK_TO_ACHIEVE, false) != nullptr; }},
        {LaunchGame, TRANSLATABLE("Launch the game 100 times"), "achievement-launch-game-100-times",
         [] { return player().launch >= LAUNCH_GAME_TO_ACHIEVE; }},
        {PlayWithAdditionalMoves, TRANSLATABLE("Play with additional moves 3 times"),
         "achievement-play-additional-moves-3times", [] { return kLevelsWithExtraMoves.isComplete(); }},
        {OpenPiggyBank, TRANSLATABLE("Open the piggy bank 1 time"), "achievement-open-piggy-1-time",
         [] { return player().piggySteps > 1; }},
        {WinLevelBonusCollection, TRANSLATABLE("Win level 8 in Granny`s Kitchen Event"),
         "achievement-win-level8-granny-kitchen",
         [] { return player().bonusCollection.levels == MAX_LEVEL_TO_ACHIEVE; }},
    };
    Api::Instance().signalPlayerUpdated.add(this, countBirdTreeWins);
    // The signal reports later updates, so the player as it stands now is counted by hand.
    countBirdTreeWins(player());
}

// Goes through the whole table, so several achievements can be queued in one call: if the third
// and the seventh are both met, both are queued and the seventh is returned. The pointer leads
// into `achievements_`, which `init` fills once.
const Achievement* AchievementsManager::scoreUpAchievements() {
    const Achievement* last = nullptr;
    for (const Achievement& achievement : achievements_) {
        if (!achievement.isScoredUp() && achievement.isAchieved()) {
            ApiPendingActions::Instance().addAction(AchievementScoreUpAction(static_cast<int>(achievement.type)));
            last = &achievement;
        }
    }
    return last;
}

void AchievementsManager::onMovesAdded() {
    // Keyed by level number, so extra moves bought twice on the same level count once.
    kLevelsWithExtraMoves.add(playerNextLevel());
}

void AchievementsManager::onFriendVisited(const std::string& playerId) {
    kVisitedFriends.add(playerId);
}

// A streak is a start time and a day count. With a start on day 100 and a count of 3, day 103 is 3
// days on, equals the count and makes it 4. Asked again on day 103 after a restart, 3 + 1 equals 4
// and nothing changes. On day 105 neither test holds, so the streak restarts at 1 from now.
int AchievementsManager::launchStreak() {
    if (launchStreak_) {
        return *launchStreak_;
    }
    const int64_t now = TimeUtilsMS::Now();
    const int64_t start = KeyValue::readLong(kStreakStartKey);
    // Each time is divided into whole days before subtracting, so launches minutes apart on either
    // side of a day boundary count as two days.
    const int64_t daysSinceStart = now / TimeUtilsMS::kDay - start / TimeUtilsMS::kDay;
    int count = KeyValue::readInt(kStreakDaysKey, 0);
    if (daysSinceStart == count) {
        count = saturatingAdd(count, 1);
    } else if (start == 0 || daysSinceStart + 1 != count) {
        KeyValue::writeLong(kStreakStartKey, now);
        count = 1;
    }
    KeyValue::writeInt(kStreakDaysKey, count);
    launchStreak_ = count;
    return count;
}

} // namespace zovav
