#pragma once

#include <optional>
#include <string>

#include "backend/records/JsonRecord.h"

namespace zovav {

/// An identity to log in with: the device's or a social account's. Never log one.
struct SocialAuthData {
    static constexpr const char* ID_FACEBOOK = "facebook";
    static constexpr const char* ID_DEVICE = "device";

    std::string providerId;
    std::string token;
    std::string userId;
    std::optional<std::string> userCountry;
    std::optional<std::string> userLanguage;

    JSONObject toJSON() const;
};

/// One of two profiles between which the player has to choose.
struct MergeProfileDiff : JsonRecord<MergeProfileDiff> {
    std::string playerId;
    int coins = 0;
    int crystals = 0;
    int level = 0;

    void describe(JsonFields& json);
};

/// The backend's answer when asked to join the device's profile with that of a social account.
struct MergeProfileResult : JsonRecord<MergeProfileResult> {
    bool merge = false; ///< The profiles are joined, and there is nothing to ask.
    std::string mergedPlayerId;
    std::optional<MergeProfileDiff> currentPlayer;
    std::optional<MergeProfileDiff> previousPlayer;

    void describe(JsonFields& json);
};

} // namespace zovav
