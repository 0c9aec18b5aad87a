/*
 * Stores JSON values and converts them between kinds. Objects and arrays are views holding a
 * shared pointer to their storage, so a change made through one copy shows in the others until
 * `clone` builds a separate tree. The getters look a value up, put a shared null in place of a
 * missing one, and leave the conversion to `JSONType`, which relies on the small helpers at the
 * top. Those helpers answer with an empty optional when a value does not fit; the public
 * conversions then turn that into a neutral value, an empty optional or a `JSONError`.
 */
#include "framework/json/Json.h"

#include "framework/util/OrderedMap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zovav {
namespace {

// Together with `std::equal_to<>`, `is_transparent` lets `find` take a `string_view` key without
// building a `std::string`. The standard guarantees equal hashes for a string and a view of the
// same characters.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class T>
std::optional<T> ifHeld(const JSONType::Value& value) {
    const T* held = std::get_if<T>(&value);
    return held ? std::optional<T>(*held) : std::nullopt;
}

// Turns a missing value into a null one, so the getters need no branch of their own: null converts
// to 0, false or an empty optional. The static lives on, so the returned reference does not
// dangle.
const JSONType& orNull(const JSONType* value) {
    static const JSONType null;
    return value ? *value : null;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // For blank text `find_first_not_of` gives `npos`, which `min` cuts down to the size. The
    // search below then gives `npos` too, and adding 1 wraps it to 0, so the result is empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kSpace)));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trimmed(text);
    // `from_chars` refuses a leading plus, so it is dropped here. "+-5" keeps its plus and is
    // therefore refused; without that check it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12" converts, while "12px", an empty text and a number out
    // of range give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Null, booleans and numbers as a double; nothing for the other kinds.
std::optional<double> numeric(const JSONType::Value& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            // `bool` counts as arithmetic, so true becomes 1.0 and false 0.0.
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<double>(held);
            } else if constexpr (std::is_null_pointer_v<T>) {
                return 0.0;
            } else {
                return std::nullopt;
            }
        },
        value);
}

std::optional<std::int64_t> integer(const JSONType::Value& value) {
    // Whole numbers skip the route through `double` below, which would round those beyond 2^53.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return *whole;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Text must be a whole decimal number: " 42 " gives 42, but "1.5" gives nothing although
        // the number 1.5 is rounded.
        return parseNumber<std::int64_t>(*text);
    }
    const auto number = numeric(value);
    // The upper bound is exclusive because 2^63 is one past the largest 64-bit integer. NaN fails
    // both comparisons. `llrint` must not be reached with a value outside this range, as its
    // result would be unspecified.
    if (number && *number >= -0x1p63 && *number < 0x1p63) {
        return std::llrint(*number);
    }
    return std::nullopt;
}

template <class T>
T required(std::optional<T> converted, const char* kind) {
    if (!converted) {
        throw JSONError(std::string("JSON value is not ") + kind);
    }
    return *converted;
}

/// Converts a member, naming it when that fails.
template <class T>
T convertMember(const JSONObject& object, std::string_view key, T (JSONType::*convert)() const) {
    try {
        // A missing member is converted as null, so it reads as 0 or false and does not throw.
        return (orNull(object.get(key)).*convert)();
    } catch (const JSONError& error) {
        // The key is added to the message, as in: JSON value is not a number: "speed".
        throw JSONError(std::string(error.what()) + ": \"" + std::string(key) + '"');
    }
}

// An absent array gives an empty list. If `convert` throws for one element, the whole list is
// lost, as happens in `readLong` but not in `readInt`.
template <class T, class Convert>
std::vector<T> convertAll(const std::optional<JSONArray>& array, Convert convert) {
    std::vector<T> values;
    if (array) {
        values.reserve(array->Count());
        std::ranges::transform(*array, std::back_inserter(values), convert);
    }
    return values;
}

} // namespace

// Defined here because the header only declares it: the map holds `JSONType` values, which in turn
// can hold a `JSONObject`.
struct JSONObject::Map : OrderedMap<std::string, JSONType, TextHash, std::equal_to<>> {};

JSONObject::JSONObject() : root_(std::make_shared<Map>()) {}

// Failed parsing becomes null, null is no object, and so the last `value_or` supplies an empty
// one. The new view shares the parsed map and does not copy it.
JSONObject::JSONObject(std::string_view text)
    : JSONObject(JSONType::parse(text).value_or(nullptr).toObject().value_or(JSONObject())) {}

const JSONType* JSONObject::get(std::string_view key) const {
    const auto found = root_->find(key);
    return found == root_->end() ? nullptr : &found->second;
}

std::optional<JSONObject> JSONObject::getObject(std::string_view key) const {
    return orNull(get(key)).toObject();
}

std::optional<JSONArray> JSONObject::getArray(std::string_view key) const {
    return orNull(get(key)).toArray();
}

std::optional<std::string> JSONObject::getString(std::string_view key) const {
    return orNull(get(key)).toText();
}

// Needs no `convertMember`, since `toInt` answers 0 where `toLong` would throw.
int JSONObject::getInt(std::string_view key) const {
    return orNull(get(key)).toInt();
}

std::int64_t JSONObject::getLong(std::string_view key) const {
    return convertMember(*this, key, &JSONType::toLong);
}

float JSONObject::getFloat(std::string_view key) const {
    return convertMember(*this, key, &JSONType::toFloat);
}

bool JSONObject::getBool(std::string_view key) const {
    return convertMember(*this, key, &JSONType::toBool);
}

// Changes the map for every view that shares it, and may invalidate pointers from `get` and spans
// from `members`.
JSONObject& JSONObject::set(std::string_view key, JSONType value) {
    root_->insert_or_assign(std::string(key), std::move(value));
    return *this;
}

std::span<const JSONObject::Member> JSONObject::members() const {
    return root_->values_container();
}

std::vector<std::string> JSONObject::Keys() const {
    std::vector<std::string> keys;
    std::ranges::transform(members(), std::back_inserter(keys), &Member::first);
    return keys;
}

// Members are set in their own order, so the copy keeps it. Nested objects and arrays are cloned
// through `JSONType::clone`.
JSONObject JSONObject::clone() const {
    JSONObject copy;
    for (const auto& [key, value] : members()) {
        copy.set(key, value.clone());
    }
    return copy;
}

std::string JSONObject::ToString() const {
    return JSONType(*this).ToString();
}

JSONArray::JSONArray() : root_(std::make_shared<std::vector<JSONType>>()) {}

JSONArray::JSONArray(std::string_view text)
    : JSONArray(JSONType::parse(text).value_or(nullptr).toArray().value_or(JSONArray())) {}

int JSONArray::Count() const {
    return static_cast<int>(root_->size());
}

const JSONType* JSONArray::get(int index) const {
    return index >= 0 && index < Count() ? &(*root_)[index] : nullptr;
}

std::optional<JSONObject> JSONArray::getObject(int index) const {
    return orNull(get(index)).toObject();
}

std::optional<JSONArray> JSONArray::getArray(int index) const {
    return orNull(get(index)).toArray();
}

std::optional<std::string> JSONArray::getString(int index) const {
    const JSONType* element = get(index);
    // `orNull` would not do here: it would make an index outside the list look like an element
    // that is not a text.
    return element ? element->toText() : std::string();
}

int JSONArray::getInt(int index) const {
    return orNull(get(index)).toInt();
}

// Like `getFloat` and `getBool` below, this throws for an element that cannot be converted, and
// the message does not name the index.
std::int64_t JSONArray::getLong(int index) const {
    return orNull(get(index)).toLong();
}

float JSONArray::getFloat(int index) const {
    return orNull(get(index)).toFloat();
}

bool JSONArray::getBool(int index) const {
    return orNull(get(index)).toBool();
}

JSONArray& JSONArray::Add(JSONType value) {
    root_->push_back(std::move(value));
    return *this;
}

// Plain pointers serve as iterators, so `Add` must not be called during a loop over the array: the
// vector may move its elements.
const JSONType* JSONArray::begin() const {
    return root_->data();
}

const JSONType* JSONArray::end() const {
    return root_->data() + root_->size();
}

JSONArray JSONArray::clone() const {
    JSONArray copy;
    for (const JSONType& element : *this) {
        copy.Add(element.clone());
    }
    return copy;
}

std::string JSONArray::ToString() const {
    return JSONType(*this).ToString();
}

std::vector<int> JSONArray::readInt(const std::optional<JSONArray>& array) {
    return convertAll<int>(array, &JSONType::toInt);
}

std::vector<std::int64_t> JSONArray::readLong(const std::optional<JSONArray>& array) {
    return convertAll<std::int64_t>(array, &JSONType::toLong);
}

std::vector<std::string> JSONArray::readString(const std::optional<JSONArray>& array) {
    return convertAll<std::string>(array, [](const JSONType& element) { return element.toText().value_or(""); });
}

// Null and booleans are ruled out first because `numeric` gives them a value too. The last test
// asks whether there is a number, not whether it is nonzero, so 0 counts.
bool JSONType::isNumber() const {
    return !isNull() && !std::holds_alternative<bool>(root_) && numeric(root_);
}

std::optional<JSONObject> JSONType::toObject() const {
    return ifHeld<JSONObject>(root_);
}

std::optional<JSONArray> JSONType::toArray() const {
    return ifHeld<JSONArray>(root_);
}

std::optional<std::string> JSONType::toText() const {
    return ifHeld<std::string>(root_);
}

int JSONType::toInt() const {
    const std::int64_t value = integer(root_).value_or(0);
    // A value too large for `int` gives 0 instead of wrapping: 3000000000 reads as 0, though
    // `toLong` returns it whole.
    return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

std::int64_t JSONType::toLong() const {
    return required(integer(root_), "a 64-bit integer");
}

float JSONType::toFloat() const {
    const auto* text = std::get_if<std::string>(&root_);
    // Text is parsed as a `double`, so "1.5" and "1e3" are accepted here although `toLong` refuses
    // them.
    return static_cast<float>(required(text ? parseNumber<double>(*text) : numeric(root_), "a number"));
}

bool JSONType::toBool() const {
    if (const auto* text = std::get_if<std::string>(&root_)) {
        std::string word(trimmed(*text));
        // `tolower` is undefined for negative values other than EOF, hence the `unsigned char`
        // parameter.
        std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (word == "true" || word == "false") {
            return word == "true";
        }
    }
    // Any other text, "1" included, ends up here and throws, because `numeric` gives nothing for
    // text. Numbers are true unless zero, and null is false.
    return required(numeric(root_), "a boolean") != 0;
}

// Objects and arrays need a deep copy because copying them shares their storage; the other kinds
// are already independent when copied.
JSONType JSONType::clone() const {
    if (const auto object = toObject()) {
        return object->clone();
    }
    if (const auto array = toArray()) {
        return array->clone();
    }
    return *this;
}

} // namespace zovav
