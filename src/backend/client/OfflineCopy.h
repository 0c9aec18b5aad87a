#pragma once

#include <functional>
#include <optional>

#include "backend/actions/PendingAction.h"
#include "backend/player/Player.h"

/// The last record from the backend, kept for starts without it. It never holds the effects of queued actions: the
/// player is always this copy with the queue replayed on top. Its times are on the device's clock.
namespace zovav::OfflineCopy {

inline constexpr const char* STORAGE_PLAYER = "off_player";

/// A player who has never been online.
Player createOfflinePlayer();

/// Converts the times of `player`, then stores it. Given the JSON that it came as, all other keys stay as they came.
void store(Player& player, const std::optional<JSONObject>& received);

/// Takes in actions that the backend confirmed without sending its record.
void apply(const PendingActionList& confirmed);

/// Answers on a later frame. A copy that makes no sense is put aside and reads as none.
void read(std::function<void(std::optional<Player>)> callback);

} // namespace zovav::OfflineCopy
