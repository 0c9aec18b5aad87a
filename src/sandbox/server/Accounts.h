#pragma once

#include "backend/actions/PendingAction.h"
#include "sandbox/server/ServerPaths.h"

namespace zovav {

/// The ping, the authentication, the plain update and the level reports.
void addAccountPaths(ServerPaths& server);

/// How the development server knows its players. A failed check throws `Refusal`.
namespace Accounts {

/// A new player's record, not yet stored.
Player createPlayer(std::string playerId, int64_t now);

/// The key of an identity record such as "idDevice" in `linkIdentity` and `playerOfIdentity`.
std::string identityKey(const JSONObject& identity);
void linkIdentity(ServerStore& store, const std::string& identityKey, const std::string& playerId);
std::optional<Player> playerOfIdentity(ServerStore& store, const std::string& identityKey);

/// The player of the device that the body's "auth" proves, created on first sight.
Player playerOfDevice(const ServerCall& call);

/// The player whom the body's token was issued to, provided that it is the one whom the body names.
Player playerOfToken(const ServerCall& call);

/// Whether a batch has held the action with this JSON text, or one of the same kind, time and data in any order.
bool hasApplied(ServerStore& store, const std::string& playerId, const std::string& action);
/// The JSON texts of the actions that batches have held, as they came, in the order in which they took effect.
std::vector<std::string> appliedActions(ServerStore& store, const std::string& playerId);

/// Once for a database: an older server kept each applied action by its text, which a re-sent action in another
/// order would not meet. Its rows are then kept by their form, as `applyBatch` keeps them.
void keepAppliedActionsByForm(ServerStore& store);

/// Applies the actions in order, but none that an earlier batch held: the game resends a batch whose answer it missed.
/// Actions are the same when their kind, time and data are equal as values; a league's prize counts once for each
/// league, within a batch too. Refuses a batch longer than a game gathers.
void applyBatch(ServerCall& call, const JSONArray& batch, const PendingActionRegistry& kinds);

} // namespace Accounts

} // namespace zovav
