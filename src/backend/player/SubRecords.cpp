/*
 * Lists the stored fields of each feature's part of the player record. JsonRecord calls the same
 * describe from toJSON and fromJSON, so every key here is the storage format in both directions:
 * renaming one makes values saved under the old name read as missing.
 */
#include "backend/player/SubRecords.h"

#include <algorithm>

namespace zovav {

void PendingPayment::describe(JsonFields& json) {
    json("pid", productId);
    json("paymentId", paymentId);
}

void PlayerMultipleRewarded::describe(JsonFields& json) {
    json("count", count);
    json("lastFinish", lastFinish);
    json("startTime", startTime);
}

void PlayerDecorDailyBonus::describe(JsonFields& json) {
    json("isTime", isTime);
    json("bonusId", bonusId);
    json("supposedDayId", supposedDayId);
}

void PlayerHolidayEvent::describe(JsonFields& json) {
    json("currency", currency);
    json("gift", gift);
    // This list and the tasks below are stored as rows of numbers rather than objects, because
    // their types bring their own toArray and readArray.
    json("decor", decor);
    json("eventId", eventId);
    json("tasks", completedTasks);
}

void MagicBallsEvent::describe(JsonFields& json) {
    json("eventId", eventId);
    json("balls", balls);
    json("league", league);
    json("matching", matching);
    // Must follow the reading of balls, which would overwrite it: a stored -5 ends as 0. Writing
    // has to leave the fields alone, as toJSON casts away const to get here.
    if (!json.isWriting()) {
        // As the record's coins: no action takes balls away.
        balls = std::max(balls, 0);
    }
}

void PlayerBonusCollection::describe(JsonFields& json) {
    json("eventId", eventId);
    json("levels", levels);
    json("lives", lives);
    json("gifts", gifts);
    json("lastLose", lastLose);
}

void PlayerBirdTree::describe(JsonFields& json) {
    json("gift", gift);
    json("eventId", eventId);
}

void PlayerTreasureChest::describe(JsonFields& json) {
    json("eventStartDate", eventStartDate);
    json("gift", gift);
    json("eventStartLevel", eventStartLevel);
}

void RequestInfo::describe(JsonFields& json) {
    json("requestId", requestId);
    json("name", senderName);
    json("avatar", avatar);
    json("photo", photo);
    json("type", type);
    json("token", token);
    json("fromId", fromId);
}

} // namespace zovav
