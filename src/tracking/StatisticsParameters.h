#pragma once

#include "framework/json/Json.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zovav {

/// The typed parameters of one analytics call, in the order in which their keys were first set.
///
///     Statistics2::logEvent("Start Task", StatisticsParameters{{"taskId", id}, {"mode", "new"}});
class StatisticsParameters {
public:
    /// A truth value is the integer 0 or 1.
    using Value = std::variant<int, std::string>;

    struct Pair {
        std::string key;
        Value value;

        /// {"key", "type" (1 for an integer, 2 for a text), "value"}
        JSONObject toJSON() const;
        bool operator==(const Pair&) const = default;
    };

    static std::string toText(const Value& value);

    /// The JSON text, or "NONE" for no list.
    static std::string convertToString(const std::optional<StatisticsParameters>& parameters);

    StatisticsParameters() = default;
    StatisticsParameters(std::initializer_list<Pair> pairs);

    /// A key that is already there keeps its place.
    void setValue(const std::string& key, Value value);
    void setInt(const std::string& key, int value) { setValue(key, value); }
    void setString(const std::string& key, std::string value) { setValue(key, std::move(value)); }
    void setBool(const std::string& key, bool value) { setValue(key, value ? 1 : 0); }

    /// Sets every pair of `other`, if there is one.
    void append(const std::optional<StatisticsParameters>& other);

    const std::vector<Pair>& values() const { return values_; }
    JSONArray toJsonArray() const;
    std::map<std::string, std::string> toStringDictionary() const;

    /// What the event adds to a sum, for the services that keep one.
    std::optional<Value> accumulatedValue;

private:
    std::vector<Pair> values_;
};

/// No list and an empty list differ on the wire.
using OptionalParameters = std::optional<StatisticsParameters>;

} // namespace zovav
