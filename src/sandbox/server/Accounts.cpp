/*
 * Recognises players for the development server and applies their queued actions. `playerOfDevice`
 * finds or creates a device's player, `issueTokens` stores the hash of a new token for the call's
 * player, and `playerOfToken` looks that hash up again. What must last between calls is in the
 * `ServerStore`; changes to the player are made on the call's own `Player`. `identityOf` alone
 * decides which actions are equal, for `applyBatch`, `hasApplied` and the upgrade of old rows, so
 * changing it would leave stored rows unmatched.
 */
#include "sandbox/server/Accounts.h"

#include "backend/client/ApiUserId.h"
#include "backend/progress/PlayerProgress.h"
#include "framework/util/Rounding.h"
#include "platform/Crypto.h"
#include "platform/Log.h"

namespace zovav {
namespace {

constexpr const char* kIdentities = "identity";
constexpr const char* kLoginTokens = "token";
constexpr const char* kLastLaunches = "last-launch";
// A prefix: the player's id follows it, as in "applied:p1", so each player's actions are a kind of
// their own and can be listed alone.
constexpr const char* kAppliedActions = "applied:";
/// Marks a database whose applied actions are all kept by their form: older ones kept them by their text alone.
constexpr const char* kUpgrades = "upgrade";
constexpr const char* kAppliedByForm = "applied actions by form";
constexpr int kStartingCoins = 5000;
/// Three times the queue of a player who passes every level without ever going online, which is about 10,000 actions.
constexpr int kMostActionsInABatch = 30'000;

/// The value with the keys of each object in order, so that its text is the same however its keys came.
JSONType withSortedKeys(const JSONType& value) {
    if (const auto object = value.toObject()) {
        std::vector<JSONObject::Member> members(object->members().begin(), object->members().end());
        // Both {"b":1,"a":2} and {"a":2,"b":1} come out with "a" first. The recursion does the
        // same for nested objects.
        std::ranges::sort(members, {}, &JSONObject::Member::first);
        JSONObject sorted;
        for (const auto& [key, member] : members) {
            sorted.set(key, withSortedKeys(member));
        }
        return sorted;
    }
    // Elements keep their places, because the order of an array is part of its value; only objects
    // inside it are sorted.
    if (const auto array = value.toArray()) {
        JSONArray sorted;
        for (const JSONType& element : *array) {
            sorted.Add(withSortedKeys(element));
        }
        return sorted;
    }
    return value;
}

/// An action has no id: it is its kind, its time and its data, compared as values. A league's prize is the player's
/// once, whatever time it comes with.
std::string identityOf(const JSONObject& action) {
    const int type = action.getInt("type");
    const JSONObject data = action.getObject("data").value_or(JSONObject());
    // Of the data only `eventId` counts, so two prizes of league 7 are one action even if the rest
    // of their data differs.
    if (static_cast<PendingActionType>(type) == PendingActionType::MagicBallsFinishEvent) {
        return JSONObject().set("type", type).set("eventId", data.getInt("eventId")).ToString();
    }
    return JSONObject()
        .set("type", type)
        .set("data", withSortedKeys(data))
        .set("time", action.getLong("time"))
        .ToString();
}

std::string newToken() {
    // 24 bytes make exactly 32 Base64 characters, with no padding.
    return Crypto::toBase64(Crypto::randomBytes(24));
}

void countLaunch(ServerCall& call) {
    Player& player = call.player;
    // Read before the row is overwritten below. With launches at 1000 and 5000, the first has
    // itself as its previous launch and the second gets 1000.
    const auto lastLaunch = call.store.get(kLastLaunches, player.playerId);
    player.previousLaunch = lastLaunch ? std::stoll(*lastLaunch) : call.now;
    player.launch = saturatingAdd(player.launch, 1);
    call.store.put(kLastLaunches, player.playerId, std::to_string(call.now));
}

void issueTokens(ServerCall& call) {
    const std::string token = newToken();
    // Only the hash is stored, so `playerOfToken` has to hash what it receives before looking it
    // up.
    call.store.put(kLoginTokens, Crypto::hash64(token), call.player.playerId);
    // The long-lived token grants nothing here: every authentication also proves the device.
    call.reply.set("token", token).set("a_token", newToken()).set("lastLevel", kGameLastLevelId);
}

} // namespace

void addAccountPaths(ServerPaths& server) {
    using Access = ServerPath::Access;
    server.onLogIn.push_back(countLaunch);
    server.paths.push_back({"/ping/", Access::Open, nullptr});
    server.paths.push_back({"/auth/", Access::Device, issueTokens});
    server.paths.push_back({"/play/update_me/", Access::Login, nullptr});
    server.paths.push_back({"/play/level-event/", Access::Validated, nullptr});
}

Player Accounts::createPlayer(std::string playerId, int64_t now) {
    Player player;
    player.playerId = std::move(playerId);
    player.coins = kStartingCoins;
    player.created = now;
    return player;
}

// {"id":"dv","user":"abc"} gives "dv:abc". The record's token is left out, so whoever uses the key
// must have checked the token first.
std::string Accounts::identityKey(const JSONObject& identity) {
    return identity.getString("id").value_or("") + ":" + identity.getString("user").value_or("");
}

void Accounts::linkIdentity(ServerStore& store, const std::string& identityKey, const std::string& playerId) {
    store.put(kIdentities, identityKey, playerId);
}

// Empty for an unknown identity, and also for one linked to a player that the store does not have.
std::optional<Player> Accounts::playerOfIdentity(ServerStore& store, const std::string& identityKey) {
    const auto playerId = store.get(kIdentities, identityKey);
    return playerId ? store.player(*playerId) : std::nullopt;
}

Player Accounts::playerOfDevice(const ServerCall& call) {
    // A missing "auth" or "idDevice" becomes an empty object, which the check below refuses like a
    // wrong token.
    const JSONObject device =
        call.body.getObject("auth").value_or(JSONObject()).getObject("idDevice").value_or(JSONObject());
    const std::string deviceId = device.getString("user").value_or("");
    // An empty device id is refused too, or all such devices would share the key "dv:" and one
    // player.
    if (device.getString("id") != "dv" || deviceId.empty() ||
        device.getString("token") != ApiUserId::deviceLoginToken(deviceId)) {
        throw Refusal("the device is not who it claims to be");
    }
    if (auto known = playerOfIdentity(call.store, identityKey(device))) {
        return *known;
    }
    // With three players stored the next is "p4". The ids stay unique only while players are
    // numbered this way and none is removed.
    Player player = createPlayer(fmt::format("p{}", call.store.playerIds().size() + 1), call.now);
    call.store.putPlayer(player);
    linkIdentity(call.store, identityKey(device), player.playerId);
    return player;
}

Player Accounts::playerOfToken(const ServerCall& call) {
    // When both keys are present, "validationToken" is the one that counts.
    const char* tokenKey = call.body.hasKey("validationToken") ? "validationToken" : "token";
    const auto owner = call.store.get(kLoginTokens, Crypto::hash64(call.body.getString(tokenKey).value_or("")));
    // The first test matters: an unknown token and a body without "playerId" are two empty
    // optionals, which compare equal, and `*owner` would then read nothing.
    const auto player = owner && owner == call.body.getString("playerId") ? call.store.player(*owner) : std::nullopt;
    if (!player) {
        throw Refusal("the token is not this player's");
    }
    return *player;
}

bool Accounts::hasApplied(ServerStore& store, const std::string& playerId, const std::string& action) {
    return store.get(kAppliedActions + playerId, identityOf(JSONObject(action))).has_value();
}

std::vector<std::string> Accounts::appliedActions(ServerStore& store, const std::string& playerId) {
    return store.values(kAppliedActions + playerId);
}

// `DevServer` runs this before it opens its ports, so no batch can meet rows of the older form.
void Accounts::keepAppliedActionsByForm(ServerStore& store) {
    if (store.get(kUpgrades, kAppliedByForm)) {
        return;
    }
    // The rows and the mark belong to one transaction, so the mark cannot stand for a
    // half-finished upgrade.
    store.inTransaction([&] {
        for (const std::string& playerId : store.playerIds()) {
            const std::string kind = kAppliedActions + playerId;
            // Keys and values are paired by index, so the store must list both in the same order.
            const std::vector<std::string> keys = store.keys(kind);
            const std::vector<std::string> values = store.values(kind);
            std::vector<std::pair<std::string, std::string>> rows;
            for (size_t row = 0; row < keys.size(); ++row) {
                // An older row is the action's text with no value.
                const std::optional<JSONType> old = values[row].empty() ? JSONType::parse(keys[row]) : std::nullopt;
                if (old && old->toObject()) {
                    rows.emplace_back(identityOf(*old->toObject()), keys[row]);
                } else {
                    // A row that has a value, or whose key is not a JSON object, goes back
                    // unchanged.
                    rows.emplace_back(keys[row], values[row]);
                }
            }
            // Put back in their order, which is the order in which they took effect.
            for (const std::string& key : keys) {
                // All rows are removed first, even unchanged ones: putting back only the converted
                // ones would move them behind the rest.
                store.remove(kind, key);
            }
            for (const auto& [identity, text] : rows) {
                store.put(kind, identity, text);
            }
        }
        store.put(kUpgrades, kAppliedByForm, "1");
    });
}

void Accounts::applyBatch(ServerCall& call, const JSONArray& batch, const PendingActionRegistry& kinds) {
    // Exactly 30,000 actions still pass.
    if (batch.Count() > kMostActionsInABatch) {
        throw Refusal(fmt::format("a batch of {} actions is more than any game gathers", batch.Count()));
    }
    const std::string applied = kAppliedActions + call.player.playerId;
    std::vector<std::pair<std::string, std::string>> fresh;
    for (const JSONType& record : batch) {
        const PendingActionPtr action = kinds.readPendingAction(record);
        if (!action) {
            // Earlier actions of the batch have by now changed `call.player` and may have stored a
            // prize, and nothing here takes that back.
            throw Refusal("the batch holds an action of an unknown kind");
        }
        // Reading through `toObject` relies on `readPendingAction` having accepted the record as
        // an action.
        std::string identity = identityOf(*record.toObject());
        if (call.store.get(applied, identity)) {
            continue;
        }
        action->updatePlayer(call.player);
        if (action->type == PendingActionType::MagicBallsFinishEvent) {
            // Stored at once, so that a second prize of the same league later in this batch is
            // found by the lookup above and skipped.
            call.store.put(applied, identity, record.ToString());
        } else {
            fresh.emplace_back(std::move(identity), record.ToString());
        }
    }
    // Only now, because two equal actions within one batch are two actions: only a league's prize is once at most.
    for (const auto& [identity, text] : fresh) {
        // Two equal actions have both taken effect by now and share one key, so a resent batch
        // skips both.
        call.store.put(applied, identity, text);
    }
}

} // namespace zovav
