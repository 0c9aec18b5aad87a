#pragma once

#include <array>
#include <optional>
#include <vector>

#include "backend/player/SubRecords.h"
#include "backend/rewards/BonusGift.h"
#include "events/backend/BackendEventData.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

class GameScene;

/// The campaign's parameters, from its schedule entry.
struct BonusCollectionEventData : JsonRecord<BonusCollectionEventData> {
    int refillPrice = 0;        ///< Coins for the lives at once.
    int64_t refillDuration = 0; ///< From the last loss until the lives come back for free.
    std::vector<int> levels;    ///< Catalogue ids: bonus level n is `levels[n - 1]`.
    std::vector<BonusGift> prizes;

    void describe(JsonFields& json);
};

/// The bonus campaign: eight bonus levels of the schedule's "bonus-collection-3", with three lives of its own and
/// three prizes on the way. Its state is the record's `bonusCollection`, which only its five actions change.
class BonusCollectionManager : public Singleton<BonusCollectionManager> {
public:
    static constexpr int BONUS_COLLECTION_LEVELS = 8;
    static constexpr int64_t BONUS_COLLECTION_MIN_DURATION = 14'400'000;
    static constexpr std::array<int, 3> BONUS_GIFTS_IDS{1, 2, 3};
    static constexpr std::array<int, 3> BONUS_GIFTS_LEVELS{3, 6, 8};
    static constexpr int BONUS_COLLECTION_GIFTS = 3;
    static constexpr int BONUS_COLLECTION_LIVES = 3;
    static constexpr int FIRST_LEVEL_TO_START = 20;
    static constexpr const char* Storage_LastPassedBonusLevel = "last_passed_bonus_level";
    static constexpr const char* STORAGE_SHOW_TUTORIAL = "bonus_collection.show_tutorial";

    struct SceneParams {
        /// Offer the next bonus level as soon as the scene's own steps are done.
        bool openNextScene = false;
    };

    void init();
    /// Takes the schedule's entry, which is kept until a re-login.
    void updateEventInfo();

    const PlayerBonusCollection& getBonusCollection() const;
    bool canStartEvent() const;
    bool isEventActive() const;
    void startEvent();

    int64_t getEndTime() const;
    int64_t getRemainingTime() const;
    int getRemainingLives() const { return getBonusCollection().lives; }
    /// 9 once all are passed.
    int getNextLevelId() const { return getBonusCollection().levels + 1; }
    /// The catalogue id of a bonus level, 0 for a number outside the list.
    int getLevelId(int bonusLevel) const;
    int getCurrentGiftId() const { return getBonusCollection().gifts; }
    /// The prize due now, or 0.
    int getNextAvailableGiftId() const;
    std::optional<BonusGift> getGiftInfo(int giftId) const;
    void useGift(int giftId);

    /// Called by a bonus level at its end: with its score when won, else with 0.
    void endBonusCollectionLevel(bool hasJustWonLevel, int score);
    void markLevelAsPassed(int levelId, int score);
    void markLevelAsLost();

    /// Behind the loading screen, with the campaign's levels read beforehand.
    void openBonusCollectionScene(SceneParams args);

    int getRefillPrice() const { return bonusData_ ? bonusData_->refillPrice : 0; }
    bool isRefillAvailable() const { return getBonusCollection().lives == 0; }
    int64_t getRefillRemainingTime() const;
    /// The free refill, once its time has come.
    bool refillIfCan();
    /// Only while the campaign runs out of lives, and only with the coins there.
    bool refillForCoins();
    void performRefillAction(int refillCoins);

    static int getLastPassedLevelId();
    static void saveLastPassedLevelId(int level);
    bool shouldShowTutorial() const { return shouldShowTutorial_; }
    void setShouldShowTutorial(bool value);
    /// The first-visit tour, which clears the flag when it ends.
    void startTutorial(GameScene& bonusCollectionScene);

    const BackendEventData* data() const { return data_.get(); }
    const std::optional<BonusCollectionEventData>& bonusData() const { return bonusData_; }

    SignalInt signalOnLivesUpdated;

private:
    int eventId() const { return BackendEventData::getEventId(data_.get()); }

    BackendEventPtr data_;
    std::optional<BonusCollectionEventData> bonusData_;
    bool shouldShowTutorial_ = false;
};

} // namespace zovav
