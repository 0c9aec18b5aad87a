#pragma once

#include <optional>
#include <string_view>

#include "framework/json/Json.h"

namespace zovav {

class LevelInfo;

/// The object under one key of a level. A missing member reads as zero; so does a wrongly typed one, which is logged.
class KindSettings {
public:
    /// Nothing when the level has no object under the key, which must outlive the result.
    static std::optional<KindSettings> read(const LevelInfo& level, std::string_view key);

    int getInt(std::string_view member) const;
    float getFloat(std::string_view member) const;
    bool getBool(std::string_view member) const;

private:
    KindSettings(const LevelInfo& level, std::string_view key, const JSONObject& object)
        : level_(&level), key_(key), object_(object) {}

    template <class T>
    T get(std::string_view member, T (JSONObject::*getter)(std::string_view) const) const;

    const LevelInfo* level_;
    std::string_view key_;
    JSONObject object_;
};

} // namespace zovav
