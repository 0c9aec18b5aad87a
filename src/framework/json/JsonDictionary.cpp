/*
 * Converts between ordered dictionaries and JSON arrays of pairs. The readers first pass their
 * input through `pairsOf`, which drops elements of the wrong shape, and then fill the dictionary
 * in the order of the array. An absent array gives an empty dictionary.
 */
#include "framework/json/JsonDictionary.h"

namespace zovav {
namespace {

std::vector<JSONArray> pairsOf(const std::optional<JSONArray>& array) {
    std::vector<JSONArray> pairs;
    for (const JSONType& element : array.value_or(JSONArray())) {
        // Items after the second are tolerated and ignored here. The length check is what lets
        // `readByText` dereference `get(1)`.
        if (const auto pair = element.toArray(); pair && pair->Count() >= 2) {
            pairs.push_back(*pair);
        }
    }
    return pairs;
}

template <class Value, class Convert>
OrderedMap<std::string, Value> readByText(const std::optional<JSONArray>& array, Convert convert) {
    OrderedMap<std::string, Value> dictionary;
    for (const JSONArray& pair : pairsOf(array)) {
        // A pair whose key is not a text is skipped: [5, 1] leaves no entry.
        if (const auto key = pair.getString(0)) {
            dictionary[*key] = std::invoke(convert, *pair.get(1));
        }
    }
    return dictionary;
}

} // namespace

// {1: [2, 3]} becomes [[1, 2], [1, 3]]. A key with an empty list writes no pair, so it is gone
// after reading back.
JSONArray toIntPairArrayDictionary(const OrderedMap<int, std::vector<int>>& dictionary) {
    JSONArray pairs;
    for (const auto& [key, values] : dictionary) {
        for (const int value : values) {
            pairs.Add(JSONArray().Add(key).Add(value));
        }
    }
    return pairs;
}

OrderedMap<int, int> readDictionaryFromInts(const std::optional<JSONArray>& array) {
    OrderedMap<int, int> dictionary;
    for (const JSONArray& pair : pairsOf(array)) {
        // Keys that cannot be converted read as 0, and so share one entry.
        dictionary[pair.getInt(0)] = pair.getInt(1);
    }
    return dictionary;
}

OrderedMap<std::string, std::string> readDictionaryFromStrings(const std::optional<JSONArray>& array) {
    return readByText<std::string>(array, [](const JSONType& value) { return value.toText().value_or(""); });
}

OrderedMap<std::string, int> readDictionaryFromStringsInts(const std::optional<JSONArray>& array) {
    return readByText<int>(array, &JSONType::toInt);
}

OrderedMap<std::string, float> readDictionaryFromStringsFloats(const std::optional<JSONArray>& array) {
    // `toFloat` throws a `JSONError` for a value such as "abc", which ends the whole read; the
    // text and int readers use a neutral value instead.
    return readByText<float>(array, &JSONType::toFloat);
}

OrderedMap<int, std::vector<int>> readDictionaryFromIntPairList(const std::optional<JSONArray>& array) {
    OrderedMap<int, std::vector<int>> dictionary;
    for (const JSONArray& pair : pairsOf(array)) {
        if (pair.Count() == 2) {
            // Repeated keys gather their values here: [[1, 2], [3, 4], [1, 5]] gives {1: [2, 5],
            // 3: [4]}.
            dictionary[pair.getInt(0)].push_back(pair.getInt(1));
        }
    }
    return dictionary;
}

} // namespace zovav
