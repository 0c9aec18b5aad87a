#pragma once

#include <optional>
#include <string>

#include "backend/rewards/BonusGift.h"
#include "events/backend/BackendEventData.h"
#include "events/league/MagicBallsLeague.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// The league race: the backend enrols the player in a league of the schedule's "magic-balls-event", each main
/// level won adds its super fruits as balls, and the hub pays a prize by place once the league has ended.
class MagicBallsEventManager : public Singleton<MagicBallsEventManager> {
public:
    // The rows and the prize's keys are kept for each player, under `playerKey`: several accounts may play on one
    // device.
    static constexpr const char* MAGIC_BALLS_STORAGE_TAG = "magicBallsEvent";
    static constexpr const char* IS_EVENT_REWARDS_COLLECTED_STORAGE = "isMagicBallsRewardCollected";
    /// The league whose prize the flag above records; a flag without one counts for no league.
    static constexpr const char* REWARD_COLLECTED_EVENT_STORAGE = "isMagicBallsRewardCollected.eventId";
    static constexpr const char* IS_SHOULD_TO_GET_A_REWARD_STORAGE = "isShouldToGetAReward";
    static constexpr const char* SAVED_BALLS_COUNT_STORAGE = "savedBallsCount";
    static constexpr const char* IS_TUTORIAL_SHOWED_STORAGE = "isTutorialShowed";

    MagicBallsEventManager();

    /// The key under which the rows or one of the prize's values are kept for the player of this manager.
    std::string playerKey(std::string_view stem) const;

    void init();

    bool isActiveOnBackend();
    bool isActiveForPlayer() const;
    bool isEventActive();
    bool isEventFinished() const;
    bool isEventIdsAreEqual() const;
    /// The league's end has come, its prize has not been taken, and the player collected balls in it.
    bool isPrizeDue() const;
    /// The start-up's league request, or the stored rows after it failed, has answered.
    bool isLeagueLoaded() const { return isLeagueLoaded_; }

    int64_t getEndTime() const;
    int getEventId() const;
    int getCorrectBallsCount() const;
    /// From 1; 0 without a table.
    int getCurrentPlace() const;
    static int convertPlayerPlaceToPrizeType(int place);
    static int convertPositionToPlace(int position);
    BonusGift getPrizeForPlace() const;

    /// Queues the balls won in a level.
    void addBalls(int count);
    /// Queues the league's end with the prize of the player's place.
    void endEvent();

    bool isRewardCollected() const;
    bool isShouldToGetAReward() const { return isShouldToGetAReward_; }
    bool isTutorialShowed() const { return isTutorialShowed_; }
    int savedBallsCount() const { return savedBallsCount_; }
    void setIsTutorialShowed(bool value);
    void setIsShouldToGetReward(bool value);
    void setCollectedValue(bool value);
    void addBallsToSaved(int count);

    void updateLeagueTable();
    void saveToStorage() const;
    void clearStorage() const;

    const std::optional<MagicBallsLeagueTable>& leagueTable() const { return leagueTable_; }
    const MagicBallsPlayerContainer& container() const { return container_; }

    /// Asks for the league rules, from the league pop-up.
    SignalVoid infoButton;

private:
    /// Rows and values that an older version kept for the whole device go, once, to the player who won the balls.
    void takeDeviceWideValues();
    void refreshData();
    void readFromStorage();
    void tryToSoftStart();
    void setMagicBallsPlayers(const JSONArray& rows);
    void buildTable();
    MagicBallsPlayer getPlayerForLeagueTable() const;

    std::string playerId_;
    BackendEventPtr data_;
    bool isRewardCollected_ = false;
    int rewardCollectedEventId_ = 0;
    bool isShouldToGetAReward_ = false;
    bool isTutorialShowed_ = false;
    int savedBallsCount_ = 0;
    MagicBallsPlayerContainer container_;
    /// The container holds rows fetched or read, so it may be stored.
    bool isContainerLoaded_ = false;
    bool isLeagueLoaded_ = false;
    std::optional<MagicBallsLeagueTable> leagueTable_;
};

} // namespace zovav
