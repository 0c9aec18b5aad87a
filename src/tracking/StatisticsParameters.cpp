#include "tracking/StatisticsParameters.h"

#include <algorithm>

namespace zovav {

namespace {

constexpr int kIntegerType = 1;
constexpr int kStringType = 2;

} // namespace

JSONObject StatisticsParameters::Pair::toJSON() const {
    JSONObject json;
    json.set("key", key);
    json.set("type", std::holds_alternative<int>(value) ? kIntegerType : kStringType);
    std::visit([&](const auto& held) { json.set("value", held); }, value);
    return json;
}

std::string StatisticsParameters::toText(const Value& value) {
    const int* number = std::get_if<int>(&value);
    return number ? std::to_string(*number) : std::get<std::string>(value);
}

std::string StatisticsParameters::convertToString(const OptionalParameters& parameters) {
    return parameters ? parameters->toJsonArray().ToString() : "NONE";
}

StatisticsParameters::StatisticsParameters(std::initializer_list<Pair> pairs) {
    for (const Pair& pair : pairs) {
        setValue(pair.key, pair.value);
    }
}

void StatisticsParameters::setValue(const std::string& key, Value value) {
    const auto found = std::ranges::find(values_, key, &Pair::key);
    if (found == values_.end()) {
        values_.push_back({key, std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void StatisticsParameters::append(const OptionalParameters& other) {
    if (other) {
        for (const Pair& pair : other->values_) {
            setValue(pair.key, pair.value);
        }
    }
}

JSONArray StatisticsParameters::toJsonArray() const {
    return JSONArray::toArray(values_);
}

std::map<std::string, std::string> StatisticsParameters::toStringDictionary() const {
    std::map<std::string, std::string> texts;
    for (const Pair& pair : values_) {
        texts[pair.key] = toText(pair.value);
    }
    return texts;
}

} // namespace zovav
