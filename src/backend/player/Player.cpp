/*
 * Maps player records to and from JSON and moves their times from the server's clock to the
 * device's. One describe method serves both directions, so a field is listed once for reading and
 * writing, and Player extends the list of PlayerShort. The name getters choose among the nickname,
 * the social account and the backend's name, each in its own order. After a read, negative
 * balances are raised to zero.
 */
#include "backend/player/Player.h"

#include <algorithm>

#include "backend/client/Api.h"
#include "framework/text/Translation.h"

namespace zovav {

void PlayerShort::describe(JsonFields& json) {
    json("playerId", playerId);
    // Reading fills the raw name, while writing puts out what name() returns. For the local player
    // without a social account, that is the translated "Me".
    json.readOnly("name", name_);
    if (json.isWriting()) {
        json.writeOnly("name", name());
    }
    json("avatar", avatar);
    json("photo", photo);
    json("nick", nickname);
    json("wendrickName", wendrickName);
    json("petName", petName);
    json("vid", verifiedServiceId);
    json("metaGame", metaGame);
    json("holidayEvent", holidayEvent);
    json("magicBallsEvent", magicBallsEvent);
    json.optional("tasks", completedTasks);
    // Not written back. For a Player the number comes from the size of its level list instead.
    json.readOnly("lastLevel", lastLevel);
}

std::string PlayerShort::name() const {
    // Neither isMe nor socialAccount is part of the JSON, so both must be set on the object before
    // this can give "Me" or leave it out.
    return isMe && !socialAccount ? Translation::_("Me") : name_;
}

// The nickname wins here, whereas friendName prefers the social account. With neither, there is no
// name to use.
std::optional<std::string> PlayerShort::dialogName() const {
    if (!nickname.empty()) {
        return nickname;
    }
    if (socialAccount) {
        return socialAccount->firstName;
    }
    return std::nullopt;
}

std::string PlayerShort::friendName() const {
    if (socialAccount) {
        return socialAccount->name;
    }
    return nickname.empty() ? Translation::_("Friend") : nickname;
}

const CompletedTask* PlayerShort::getCompletedTaskById(int id, bool isHoliday) const {
    // A friend's map shows the visitor's own holiday decorations.
    const auto& tasks = isHoliday ? Api::Instance().currentPlayer().holidayEvent.completedTasks : completedTasks;
    const auto found = std::ranges::find(tasks, id, &CompletedTask::taskId);
    // The pointer leads into the list itself, so it must not be kept across a change to that list.
    return found == tasks.end() ? nullptr : &*found;
}

void Player::describe(JsonFields& json) {
    // The public fields come first. Without this call they would be missing from the player's
    // record in both directions.
    PlayerShort::describe(json);
    json("crystals", crystals);
    json("coins", coins);
    json("experience", experience);
    json("level", level);
    json("launch", launch);
    json("localTime", isLocalTime);
    json("booster", boosters);
    json("pendingPayments", pendingPayments);
    json("paymentHistory", paymentHistory);
    json.optional("newDecor", newPaidDecor);
    json("ulives_st", unlimitedLifesStartTime);
    json("ulives", unlimitedLifesDuration);
    json("serverNow", lastUpdateTime);
    json("created", created);
    json("createdOnServer", createdOnServer);
    json("prev_launch", previousLaunch);
    json("day", finishedDay);
    json("allowRewardedVideo", allowRewardedVideo);
    json("lastRewardedVideoWatch", lastRewardedVideoWatch);
    json("rewardedVideoEvery", rewardedVideoEvery);
    json("isDailyBonus", isDailyBonus);
    json("dbon_spins", dbonSpins);
    json("decorDailyBonus", decorDailyBonus);
    json("paywall", paywall);
    json("achievements", achievements);
    json("lastPayment", lastPaymentDate);
    json.readOnly("requests", requests);
    json.optional("friends", friends);
    json("piggyStart", piggyStart);
    json("piggyCoins", piggyCoins);
    json("piggyPass", piggyPass);
    json("piggySteps", piggySteps);
    json("growUpEventLevel", growUpEventLevel);
    json("growUpEventStart", growUpEventStart);
    json("growUpEventGiftLevel", growUpEventGiftLevel);
    json("bonusCollection", bonusCollection);
    json("birdTree", birdTree);
    json("treasureChest", treasureChest);
    json("multipleRewarded", multipleRewarded);
    json("isFirstFbLogIn", isFirstFbLogIn);
    json("isDecorDailyBonusBought", isDecorDailyBonusBought);
    json("isBattlePassRoyaleTicketBought", isBattlePassRoyaleTicketBought);
    json("isBattlePassPetBought", isBattlePassPetBought);
    // Runs once the fields above have been read. A record with -20 coins loads as 0, and writing
    // leaves the values alone.
    if (!json.isWriting()) {
        // No action can leave a debt, so one in a record is damage.
        coins = std::max(coins, 0);
        crystals = std::max(crystals, 0);
        piggyCoins = std::max(piggyCoins, 0);
        piggyPass = std::max(piggyPass, 0);
        for (int& count : boosters) {
            count = std::max(count, 0);
        }
    }
}

// Adds the difference between the clocks: time 1000 with server 5000 and local 5200 becomes 1200.
int64_t Player::convertTime(int64_t time, int64_t serverTime, int64_t localTime) {
    // Zero means "never", and shifting it would turn it into a real moment.
    if (time == 0) {
        return 0;
    }
    // Unsigned, because the times come from the network and may be anything.
    return static_cast<int64_t>(static_cast<uint64_t>(time) + static_cast<uint64_t>(localTime) -
                                static_cast<uint64_t>(serverTime));
}

void Player::convertToLocalTime(int64_t serverTime, int64_t localTime) {
    // The flag is stored with the record, so a copy read back later is not shifted a second time.
    if (isLocalTime) {
        return;
    }
    isLocalTime = true;
    // Must come before the loop below, which overwrites created with the converted time.
    createdOnServer = created;
    for (CompletedTask& task : completedTasks) {
        task.endTime = convertTime(task.endTime, serverTime, localTime);
    }
    // Pointers let the loop convert each field in place. The duration of unlimited lives is a
    // length, not a moment, so it is not listed, and lastUpdateTime stays on the server's clock.
    for (int64_t* time : {&unlimitedLifesStartTime, &created, &previousLaunch, &piggyStart, &growUpEventStart,
                          &multipleRewarded.lastFinish, &multipleRewarded.startTime, &lastRewardedVideoWatch,
                          &bonusCollection.lastLose}) {
        *time = convertTime(*time, serverTime, localTime);
    }
}

} // namespace zovav
