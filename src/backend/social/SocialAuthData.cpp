/*
 * Ties the login identity and the merge answers to their JSON keys. In a login, country and
 * language go into a nested "data" object, while the provider, user and token stay on the top
 * level beside it.
 */
#include "backend/social/SocialAuthData.h"

namespace zovav {

JSONObject SocialAuthData::toJSON() const {
    JsonFields data;
    data.writeOnly("country", userCountry);
    data.writeOnly("lang", userLanguage);

    JsonFields json;
    json.writeOnly("id", providerId);
    json.writeOnly("user", userId);
    json.writeOnly("token", token);
    json.writeOnly("data", data.object());
    return json.object();
}

void MergeProfileDiff::describe(JsonFields& json) {
    json("id", playerId);
    json("coins", coins);
    json("crystals", crystals);
    json("level", level);
}

void MergeProfileResult::describe(JsonFields& json) {
    json("merge", merge);
    json("mergedPlayerId", mergedPlayerId);
    json("currentPlayer", currentPlayer);
    json("previousPlayer", previousPlayer);
}

} // namespace zovav
