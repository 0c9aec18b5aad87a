#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zovav {

class JSONArray;
class JSONType;

/// Thrown by `getLong`, `getFloat` and `getBool` for a value that cannot be converted.
struct JSONError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A view of a JSON map, whose members keep the order in which they were first set.
/// Copies share the map: use `clone` for a tree of one's own. A missing member reads as the neutral value.
class JSONObject {
public:
    using Member = std::pair<std::string, JSONType>;

    JSONObject();
    /// Text that is not a JSON object gives an empty one; `JSONType::parse` tells the two apart.
    explicit JSONObject(std::string_view text);
    // Declared so that a move leaves the source usable: a view is never null.
    JSONObject(const JSONObject&) = default;
    JSONObject& operator=(const JSONObject&) = default;

    static JSONObject createEmpty() { return {}; }
    static JSONObject createFromString(std::string_view text) { return JSONObject(text); }

    /// A record read from `object`; the default record when there is none.
    template <class Record>
    static Record read(const std::optional<JSONObject>& object) {
        Record record;
        if (object) {
            record.fromJSON(*object);
        }
        return record;
    }

    bool hasKey(std::string_view key) const { return get(key) != nullptr; }
    /// The raw value, or null. Valid until the map is next changed.
    const JSONType* get(std::string_view key) const;
    std::optional<JSONObject> getObject(std::string_view key) const;
    std::optional<JSONArray> getArray(std::string_view key) const;
    /// Never converts: a number gives nothing.
    std::optional<std::string> getString(std::string_view key) const;
    int getInt(std::string_view key) const;
    std::int64_t getLong(std::string_view key) const;
    float getFloat(std::string_view key) const;
    bool getBool(std::string_view key) const;

    /// Takes a number, boolean, text, object, array or an optional of one. Objects and arrays stay shared.
    JSONObject& set(std::string_view key, JSONType value);

    std::span<const Member> members() const;
    std::vector<std::string> Keys() const;
    JSONObject clone() const;
    std::string ToString() const;

private:
    struct Map;
    std::shared_ptr<Map> root_;
};

/// A view of a JSON list, shared like `JSONObject`. An index outside it reads as the neutral value.
class JSONArray {
public:
    JSONArray();
    /// Text that is not a JSON array gives an empty one.
    explicit JSONArray(std::string_view text);
    JSONArray(const JSONArray&) = default;
    JSONArray& operator=(const JSONArray&) = default;

    int Count() const;
    const JSONType* get(int index) const;
    std::optional<JSONObject> getObject(int index) const;
    std::optional<JSONArray> getArray(int index) const;
    /// The empty text outside the list, and nothing for an element that is not a text.
    std::optional<std::string> getString(int index) const;
    int getInt(int index) const;
    std::int64_t getLong(int index) const;
    float getFloat(int index) const;
    bool getBool(int index) const;

    JSONArray& Add(JSONType value);

    const JSONType* begin() const;
    const JSONType* end() const;
    JSONArray clone() const;
    std::string ToString() const;

    /// One record for each element that is an object.
    template <class Record>
    static std::vector<Record> read(const std::optional<JSONArray>& array);
    static std::vector<int> readInt(const std::optional<JSONArray>& array);
    static std::vector<std::int64_t> readLong(const std::optional<JSONArray>& array);
    /// An element that is not a text reads as the empty text.
    static std::vector<std::string> readString(const std::optional<JSONArray>& array);

    /// An array of plain values, or of the `toJSON` of records.
    template <class Range>
    static JSONArray toArray(const Range& items);

private:
    std::shared_ptr<std::vector<JSONType>> root_;
};

/// One JSON value of any kind.
class JSONType {
public:
    using Value = std::variant<std::nullptr_t, bool, std::int64_t, float, double, std::string, JSONObject, JSONArray>;

    JSONType(std::nullptr_t = nullptr) {}
    JSONType(std::same_as<bool> auto flag) : root_(flag) {}
    JSONType(int number) : root_(std::int64_t{number}) {}
    JSONType(std::int64_t number) : root_(number) {}
    JSONType(long long number) : root_(std::int64_t{number}) {}
    JSONType(float number) : root_(number) {}
    JSONType(double number) : root_(number) {}
    JSONType(std::string text) : root_(std::move(text)) {}
    JSONType(std::string_view text) : root_(std::string(text)) {}
    JSONType(const char* text) : root_(std::string(text)) {}
    JSONType(const JSONObject& object) : root_(object) {}
    JSONType(const JSONArray& array) : root_(array) {}
    template <class T>
    JSONType(const std::optional<T>& value) : JSONType(value ? JSONType(*value) : JSONType()) {}

    /// Nothing when `text` is not valid JSON; `error`, when given, then says why.
    static std::optional<JSONType> parse(std::string_view text, std::string* error = nullptr);
    static JSONType createEmptyObject() { return JSONObject(); }

    const Value& root() const { return root_; }
    bool isNull() const { return std::holds_alternative<std::nullptr_t>(root_); }
    bool isNumber() const;

    std::optional<JSONObject> toObject() const;
    std::optional<JSONArray> toArray() const;
    std::optional<std::string> toText() const;
    /// Converts booleans, floats (halves to even) and decimal texts; 0 for anything else or out of range.
    int toInt() const;
    std::int64_t toLong() const;
    float toFloat() const;
    bool toBool() const;

    JSONType clone() const;
    /// Compact JSON, all ASCII.
    std::string ToString() const;

private:
    Value root_;
};

/// Base of every serialisable record.
class JSONSupport {
public:
    JSONSupport() = default;
    JSONSupport(const JSONSupport&) = default;
    JSONSupport& operator=(const JSONSupport&) = default;
    virtual ~JSONSupport() = default;

    virtual JSONObject toJSON() const { return {}; }
    virtual void fromJSON(const JSONObject&) {}

    /// So that a record can default its own comparison.
    bool operator==(const JSONSupport&) const = default;
};

template <class Record>
std::vector<Record> JSONArray::read(const std::optional<JSONArray>& array) {
    std::vector<Record> records;
    if (array) {
        for (const JSONType& element : *array) {
            if (const auto object = element.toObject()) {
                records.emplace_back().fromJSON(*object);
            }
        }
    }
    return records;
}

template <class Range>
JSONArray JSONArray::toArray(const Range& items) {
    JSONArray array;
    for (const auto& item : items) {
        if constexpr (requires { item.toJSON(); }) {
            array.Add(item.toJSON());
        } else if constexpr (requires { item->toJSON(); }) {
            array.Add(item->toJSON());
        } else {
            array.Add(item);
        }
    }
    return array;
}

} // namespace zovav
