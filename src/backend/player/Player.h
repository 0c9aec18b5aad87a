#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/player/PlayerMetaGame.h"
#include "backend/player/SubRecords.h"
#include "backend/social/SocialFriend.h"

namespace zovav {

/// The public profile: what other players see of a player.
class PlayerShort : public JsonRecord<PlayerShort> {
public:
    PlayerShort() = default;
    PlayerShort(const PlayerShort&) = default;
    PlayerShort(PlayerShort&&) = default;
    PlayerShort& operator=(const PlayerShort&) = default;
    PlayerShort& operator=(PlayerShort&&) = default;
    virtual ~PlayerShort() = default;

    virtual void describe(JsonFields& json);

    /// The number of levels passed.
    virtual int getLastLevel() const { return lastLevel; }

    /// The backend's name for the player; "Me" for the local player without a social account.
    std::string name() const;
    void setName(std::string name) { name_ = std::move(name); }

    /// How the story's characters address the player, if there is a name to use.
    std::optional<std::string> dialogName() const;

    /// How lists of friends show the player.
    std::string friendName() const;

    /// Null for a task that has not been started.
    const CompletedTask* getCompletedTaskById(int id, bool isHoliday) const;

    std::string playerId;
    std::string photo; ///< The address of the social-network photo.
    int avatar = 1;    ///< 0 stands for the photo.
    std::string nickname;
    std::string wendrickName; ///< The name of the estate.
    std::string petName;
    std::string verifiedServiceId; ///< The linked social identity, as in `SocialFriend::externalId`.
    PlayerMetaGame metaGame;
    PlayerHolidayEvent holidayEvent;
    MagicBallsEvent magicBallsEvent;
    std::vector<CompletedTask> completedTasks;
    int lastLevel = 0; ///< Filled in for other players only.

    // Not stored.
    bool isMe = false;
    std::optional<SocialFriend> socialAccount;

private:
    std::string name_;
};

/// Everything the backend keeps about the local player. Read it through `Api::currentPlayer`, and change it only
/// through a `PendingAction`. Times are Unix milliseconds, 0 for "never".
class Player : public PlayerShort {
public:
    /// Moves a time from the server's clock to the device's; 0 stays 0.
    static int64_t convertTime(int64_t time, int64_t serverTime, int64_t localTime);

    void describe(JsonFields& json) override;
    int getLastLevel() const override { return static_cast<int>(level.size()); }

    /// Moves the record's times to the device's clock, unless they are there already.
    void convertToLocalTime(int64_t serverTime, int64_t localTime);

    int launch = 0;
    int coins = 0;
    int crystals = 0;
    int experience = 0;
    std::vector<int> level; ///< The score of each level passed, from level 1.
    bool isLocalTime = false;
    std::vector<int> boosters; ///< Counts, indexed by `Booster`.
    std::vector<PendingPayment> pendingPayments;
    std::vector<int> paymentHistory; ///< Whole US dollars.
    std::vector<TaskPaidDecorItem> newPaidDecor;
    int64_t lastPaymentDate = 0;
    int64_t unlimitedLifesStartTime = 0;
    int64_t unlimitedLifesDuration = 0;
    bool isFirstFbLogIn = false; ///< The reward for the social log-in has been paid.
    bool isDecorDailyBonusBought = false;
    bool isBattlePassRoyaleTicketBought = false;
    bool isBattlePassPetBought = false;
    int64_t lastUpdateTime = 0; ///< The server's clock when it made this record; never converted.
    int64_t created = 0;
    /// `created` on the server's clock, as the record came; none for a record made offline, whose `created` is its
    /// own. Unlike `created`, it does not move with the clock offset of each record received.
    std::optional<int64_t> createdOnServer;
    int64_t previousLaunch = 0;
    int finishedDay = 0;
    bool allowRewardedVideo = false;
    int64_t lastRewardedVideoWatch = 0;
    int64_t rewardedVideoEvery = 0;
    bool isDailyBonus = false; ///< Today's first spin of the wheel has not been taken.
    int dbonSpins = 0;
    int paywall = 0;
    std::vector<RequestInfo> requests;
    std::vector<std::string> friends; ///< Player ids.
    int64_t piggyStart = 0;
    int piggyCoins = 0;
    int piggyPass = 0;
    int piggySteps = 0;
    int growUpEventLevel = 0;
    int64_t growUpEventStart = 0;
    int growUpEventGiftLevel = 0;
    PlayerBonusCollection bonusCollection;
    PlayerBirdTree birdTree;
    PlayerTreasureChest treasureChest;
    PlayerMultipleRewarded multipleRewarded;
    PlayerDecorDailyBonus decorDailyBonus;
    std::vector<int> achievements; ///< Those whose reward has been taken.
};

} // namespace zovav
