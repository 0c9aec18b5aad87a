/*
 * Reads one object of a level's JSON and hands out its members as numbers and flags that always
 * have a value. A missing key is silent, while a value of another type under the key is reported
 * through the level before nothing is returned.
 */
#include "match3/features/KindSettings.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "match3/engine/level/LevelInfo.h"

namespace zovav {

std::optional<KindSettings> KindSettings::read(const LevelInfo& level, std::string_view key) {
    const JSONObject json = level.json();
    const JSONType* value = json.get(key);
    if (!value) {
        return std::nullopt;
    }
    if (const std::optional<JSONObject> object = value->toObject()) {
        return KindSettings(level, key, *object);
    }
    level.reportSkipped(key, value->ToString());
    return std::nullopt;
}

template <class T>
T KindSettings::get(std::string_view member, T (JSONObject::*getter)(std::string_view) const) const {
    try {
        return (object_.*getter)(member);
    } catch (const JSONError&) {
        // Printing the member relies on the getters throwing for a present value of the wrong
        // type, not for a missing one.
        level_->reportSkipped(key_, fmt::format("\"{}\": {}", member, object_.get(member)->ToString()));
        return {};
    }
}

int KindSettings::getInt(std::string_view member) const {
    using Limits = std::numeric_limits<int>;
    // Read as 64 bits and then clamped, so 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(get(member, &JSONObject::getLong), Limits::min(), Limits::max()));
}

float KindSettings::getFloat(std::string_view member) const {
    return get(member, &JSONObject::getFloat);
}

bool KindSettings::getBool(std::string_view member) const {
    return get(member, &JSONObject::getBool);
}

} // namespace zovav
