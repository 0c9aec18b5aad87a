#pragma once

#include "backend/player/SubRecords.h"
#include "framework/core/Callbacks.h"

namespace zovav {

/// Opens the friends pop-up on the active scene and passes a chosen visit on to the world map.
struct WendrickFriendsRoute {
    struct Params {
        RequestType defaultRequestType = RequestType::SendLives;
    };

    /// `callback` runs once, when the pop-up has gone.
    static void startRoute(Params params, CallbackVoid callback = {});
};

} // namespace zovav
