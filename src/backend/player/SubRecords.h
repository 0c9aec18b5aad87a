#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/player/TaskRecords.h"
#include "backend/records/JsonRecord.h"

// The parts of the player record that belong to single features. They are plain data: the rules are the features'.
namespace zovav {

/// A store payment that the backend has confirmed and the game has yet to accept.
struct PendingPayment : JsonRecord<PendingPayment> {
    std::string productId;
    std::string paymentId;

    void describe(JsonFields& json);
};

/// The five-video billboard.
struct PlayerMultipleRewarded : JsonRecord<PlayerMultipleRewarded> {
    int count = 0;          ///< Videos watched in the current window.
    int64_t lastFinish = 0; ///< When the last series was completed.
    int64_t startTime = 0;

    void describe(JsonFields& json);
};

/// The daily gift that comes with the decor offer.
struct PlayerDecorDailyBonus : JsonRecord<PlayerDecorDailyBonus> {
    bool isTime = false; ///< A gift is due now.
    int bonusId = 0;
    int supposedDayId = 0; ///< Sent back with the claim.

    void describe(JsonFields& json);
};

/// The holiday event, which has its own task book and currency.
struct PlayerHolidayEvent : JsonRecord<PlayerHolidayEvent> {
    int currency = 0;
    int gift = 0; ///< The last gift taken.
    std::vector<TaskPaidDecorItem> decor;
    int eventId = 0;
    std::vector<CompletedTask> completedTasks;

    void describe(JsonFields& json);
};

/// The league race.
struct MagicBallsEvent : JsonRecord<MagicBallsEvent> {
    int eventId = 0;
    int balls = 0;
    std::vector<std::string> league;
    int matching = 0; ///< Only the backend reads this.

    void describe(JsonFields& json);
};

/// The bonus-level campaign.
struct PlayerBonusCollection : JsonRecord<PlayerBonusCollection> {
    int eventId = 0;
    int levels = 0;
    int lives = 0;
    int gifts = 0; ///< The last prize taken.
    int64_t lastLose = 0;

    void describe(JsonFields& json);
};

/// The win streak.
struct PlayerBirdTree : JsonRecord<PlayerBirdTree> {
    int gift = 0; ///< The step of the streak.
    int eventId = 0;

    void describe(JsonFields& json);
};

/// The treasure-chest event.
struct PlayerTreasureChest : JsonRecord<PlayerTreasureChest> {
    int64_t eventStartDate = 0;
    int gift = 0; ///< 1 once the chest was received.
    int eventStartLevel = 0;

    void describe(JsonFields& json);
};

enum class RequestType { Unknown = 0, FriendRequest = 1, SendLives = 2, AskLives = 3 };

/// A request from another player.
struct RequestInfo : JsonRecord<RequestInfo> {
    std::string requestId;
    std::string senderName;
    int avatar = 0;
    std::string photo;
    RequestType type = RequestType::Unknown;
    std::string token; ///< Sent back when a friend request is accepted.
    std::string fromId;

    void describe(JsonFields& json);
};

} // namespace zovav
