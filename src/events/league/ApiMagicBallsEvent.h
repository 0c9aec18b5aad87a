#pragma once

#include <functional>

#include "framework/json/Json.h"

namespace zovav {

namespace ApiMagicBallsEvent {

inline constexpr const char* kLeagueUrl = "/play/request/magicBalls/getLeagueData/";

/// Asks for the rows of the player's league. `callback` gets a non-empty array of objects; every other answer, and
/// offline at once, runs `error`.
void getMyLeague(const std::function<void(const JSONArray&)>& callback, const std::function<void()>& error);

} // namespace ApiMagicBallsEvent

} // namespace zovav
