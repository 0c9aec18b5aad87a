#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/json/Json.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {

/// Reads or writes the fields that a record lists in its `describe`, so that one list serves both directions:
///
///     void PlayerBirdTree::describe(JsonFields& json) {
///         json("gift", gift);
///         json("eventId", eventId);
///     }
///
/// A field is a number, flag, text, enumeration, record, or a vector or optional of those. A 64-bit number is a time
/// or a duration, and is read through `TimeUtilsMS::clampTime`. Reading throws `JSONError` for a flag or 64-bit
/// number that cannot be converted.
class JsonFields {
public:
    /// Writes a new object.
    JsonFields() = default;
    /// Reads `source`.
    explicit JsonFields(const JSONObject& source) : object_(source), writing_(false) {}

    bool isWriting() const { return writing_; }
    const JSONObject& object() const { return object_; }

    /// A missing key reads as 0, false, empty or a new record. An empty optional is not written.
    template <class T>
    void operator()(std::string_view key, T& field) {
        if (!writing_ && !object_.hasKey(key)) {
            field = T{};
        }
        optional(key, field);
    }

    /// A missing key leaves the field as it is. It is written only if `written`.
    template <class T>
    void optional(std::string_view key, T& field, bool written = true) {
        if (written) {
            writeOnly(key, field);
        }
        readOnly(key, field);
    }

    template <class T>
    void readOnly(std::string_view key, T& field) {
        if (const JSONType* value = writing_ ? nullptr : object_.get(key)) {
            decode(*value, field);
        }
    }

    template <class T>
    void writeOnly(std::string_view key, const T& field) {
        if (JSONType value = writing_ ? encode(field) : JSONType(); !value.isNull()) {
            object_.set(key, std::move(value));
        }
    }

    /// A record whose keys stand directly in this object.
    template <class T>
    void embedded(T& record) {
        if (!writing_) {
            record.fromJSON(object_);
            return;
        }
        const JSONObject written = record.toJSON();
        for (const auto& [key, value] : written.members()) {
            object_.set(key, value);
        }
    }

private:
    template <class T>
    static JSONType encode(const T& field) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(field);
        } else if constexpr (requires { field.toJSON(); }) {
            return field.toJSON();
        } else {
            return field;
        }
    }

    template <class T>
    static JSONType encode(const std::optional<T>& field) {
        return field ? encode(*field) : JSONType();
    }

    template <class T>
    static JSONType encode(const std::vector<T>& list) {
        if constexpr (requires { T::toArray(list); }) {
            return T::toArray(list);
        } else {
            JSONArray array;
            for (const T& item : list) {
                array.Add(encode(item));
            }
            return array;
        }
    }

    static void decode(const JSONType& value, bool& field) { field = value.toBool(); }
    static void decode(const JSONType& value, int& field) { field = value.toInt(); }
    static void decode(const JSONType& value, int64_t& field) { field = TimeUtilsMS::clampTime(value.toLong()); }
    static void decode(const JSONType& value, std::string& field) { field = value.toText().value_or(""); }

    template <class T>
    static void decode(const JSONType& value, T& field) {
        if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(value.toInt());
        } else {
            field = JSONObject::read<T>(value.toObject());
        }
    }

    template <class T>
    static void decode(const JSONType& value, std::optional<T>& field) {
        field.reset();
        if (!value.isNull()) {
            decode(value, field.emplace());
        }
    }

    template <class T>
    static void decode(const JSONType& value, std::vector<T>& list) {
        const JSONArray array = value.toArray().value_or(JSONArray());
        if constexpr (requires { T::readArray(array); }) {
            list = T::readArray(array);
        } else if constexpr (requires(T item) { item.toJSON(); }) {
            list = JSONArray::read<T>(array);
        } else {
            list.clear();
            for (const JSONType& item : array) {
                decode(item, list.emplace_back());
            }
        }
    }

    JSONObject object_;
    bool writing_ = true;
};

/// Gives a record with a `describe(JsonFields&)` its two conversions. It stays an aggregate.
template <class Record>
struct JsonRecord {
    JSONObject toJSON() const {
        JsonFields writer;
        // A writer only reads the fields.
        const_cast<Record&>(static_cast<const Record&>(*this)).describe(writer);
        return writer.object();
    }

    void fromJSON(const JSONObject& json) {
        JsonFields reader(json);
        static_cast<Record&>(*this).describe(reader);
    }
};

} // namespace zovav
