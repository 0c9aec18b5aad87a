#pragma once

#include "sandbox/server/ServerPaths.h"

namespace zovav {

class DevServer;

/// The fields of the record that govern videos, the push server's two paths, and the promotion record.
void addServicePaths(ServerPaths& server);

/// The plan of that kind which the server holds for a player. Nothing is ever delivered.
std::optional<JSONObject> plannedPush(ServerStore& store, const std::string& playerId, const std::string& pushTypeId);

/// From now on each login is sent this record.
void publishPromotion(DevServer& server, const JSONObject& record);

/// A record of all our sibling games, whose pictures `server` then serves. Throws without the game's resources.
JSONObject siblingGamesPromotion(DevServer& server);

} // namespace zovav
