#pragma once

#include <optional>
#include <string>

#include "framework/json/Json.h"

namespace zovav {

/// A level's score on its way to the backend, with a sign by which the backend knows that the game made it.
struct ScoreData {
    int level = 0; ///< Counted from 0.
    int score = 0;
    std::optional<std::string> sign;

    /// Signs the record, unless it has a sign already.
    void rebuildHash();

    JSONObject toJSON() const;
    void fromJSON(const JSONObject& json);
};

} // namespace zovav
