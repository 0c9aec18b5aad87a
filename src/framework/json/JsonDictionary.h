#pragma once

#include "framework/json/Json.h"
#include "framework/util/OrderedMap.h"

// A dictionary travels as an array of [key, value] pairs, in its own order.
namespace zovav {

template <class Dictionary>
JSONArray toArrayDictionary(const Dictionary& dictionary) {
    JSONArray pairs;
    for (const auto& [key, value] : dictionary) {
        pairs.Add(JSONArray().Add(key).Add(value));
    }
    return pairs;
}

/// One pair for every element of every list.
JSONArray toIntPairArrayDictionary(const OrderedMap<int, std::vector<int>>& dictionary);

// Malformed pairs are skipped, and a later pair overwrites an earlier one with the same key.
OrderedMap<int, int> readDictionaryFromInts(const std::optional<JSONArray>& array);
OrderedMap<std::string, std::string> readDictionaryFromStrings(const std::optional<JSONArray>& array);
OrderedMap<std::string, int> readDictionaryFromStringsInts(const std::optional<JSONArray>& array);
OrderedMap<std::string, float> readDictionaryFromStringsFloats(const std::optional<JSONArray>& array);
OrderedMap<int, std::vector<int>> readDictionaryFromIntPairList(const std::optional<JSONArray>& array);

} // namespace zovav
