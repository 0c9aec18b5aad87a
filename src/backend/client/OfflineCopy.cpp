/*
 * Keeps the player record in storage under a single key, tied to the device id. Both store and
 * apply go through changeAndWrite, which runs a change on the Player and carries just the
 * resulting differences into the JSON to be written, so keys that Player does not know survive.
 * What is read back passes through decode, which turns an unusable record into none.
 */
#include "backend/client/OfflineCopy.h"

#include "backend/client/ApiUserId.h"
#include "framework/core/EachSecond.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav::OfflineCopy {
namespace {

/// Carries what differs between `before` and `after` into `target`, whose other keys may be unknown to this version.
void carryChanges(const JSONObject& before, const JSONObject& after, JSONObject target) {
    for (const auto& [key, value] : after.members()) {
        const JSONType* old = before.get(key);
        if (old && old->ToString() == value.ToString()) {
            continue;
        }
        // Objects on both sides are merged key by key, so unknown keys inside a nested object
        // survive too. Other values, arrays included, are replaced whole.
        if (const auto nested = target.getObject(key); nested && old && old->toObject() && value.toObject()) {
            carryChanges(*old->toObject(), *value.toObject(), *nested);
        } else {
            target.set(key, value);
        }
    }
}

/// A record leaves its incoming requests out when it is written, but an action can close one.
JSONObject withRequests(const Player& player) {
    return player.toJSON().set("requests", JSONArray::toArray(player.requests));
}

void changeAndWrite(Player& player, const std::optional<JSONObject>& source, const std::function<void()>& change) {
    // The clone is needed because copies of a JSONObject share their contents: carryChanges writes
    // through its by-value target, and without the clone it would alter the caller's JSON.
    const JSONObject stored = source ? source->clone() : player.toJSON();
    // Must be taken before the change, which alters the player in place. If coins go from 5 to 8,
    // the two snapshots differ in that key and just 8 is carried over.
    const JSONObject before = withRequests(player);
    change();
    carryChanges(before, withRequests(player), stored);
    SecuredKeyValue::writeAsyncJsonLater(STORAGE_PLAYER, stored, ApiUserId::getUserDeviceId());
}

std::optional<Player> decode(const std::optional<JSONObject>& stored) {
    if (!stored) {
        return std::nullopt;
    }
    Player player;
    // An object without a player id can parse without an error, so the id is checked as well.
    if (guarded([&] { player.fromJSON(*stored); }, Log::Level::Warning) && !player.playerId.empty()) {
        return player;
    }
    SecuredKeyValue::setAside(STORAGE_PLAYER, ApiUserId::getUserDeviceId());
    return std::nullopt;
}

// The callback is taken by value and the result is a local, so both live in the coroutine's frame
// while the read is pending.
Routine readThenAnswer(std::function<void(std::optional<Player>)> callback) {
    JsonResource::Result<JSONObject> stored;
    Routine reading = SecuredKeyValue::readAsync(STORAGE_PLAYER, stored, ApiUserId::getUserDeviceId());
    co_await std::move(reading);
    callback(decode(stored.value));
}

} // namespace

Player createOfflinePlayer() {
    Player player;
    player.isLocalTime = true;
    player.isMe = true;
    player.playerId = ApiUserId::getUserDeviceId();
    player.lastUpdateTime = player.created = player.previousLaunch = TimeUtilsMS::Now();
    return player;
}

void store(Player& player, const std::optional<JSONObject>& received) {
    if (received) {
        // An online start never needs the old copy, but only reading it sets a damaged one aside.
        decode(SecuredKeyValue::readJson(STORAGE_PLAYER, ApiUserId::getUserDeviceId()));
    }
    // The record's own server time and the device's present time give the offset: with 1000 and
    // 1500, the times move by 500.
    changeAndWrite(player, received, [&] { player.convertToLocalTime(player.lastUpdateTime, TimeUtilsMS::Now()); });
}

void apply(const PendingActionList& confirmed) {
    const auto stored = SecuredKeyValue::readJson(STORAGE_PLAYER, ApiUserId::getUserDeviceId());
    const std::optional<Player> previous = decode(stored);
    Player player = previous.value_or(createOfflinePlayer());
    // A fresh player has no JSON to preserve, so its own is the base that gets written.
    changeAndWrite(player, previous ? stored : std::nullopt, [&] {
        for (const PendingActionPtr& action : confirmed) {
            // Guarded one by one, so an action that throws does not keep the later ones from being
            // applied.
            guarded([&] { action->updatePlayer(player); });
        }
    });
}

void read(std::function<void(std::optional<Player>)> callback) {
    EachSecond::startCoroutine(readThenAnswer(std::move(callback)));
}

} // namespace zovav::OfflineCopy
