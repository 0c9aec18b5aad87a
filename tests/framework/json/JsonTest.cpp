/*
 * Checks the JSON tree at its edges: conversion of values, the exact text written, rejected input
 * and dictionaries stored as arrays of pairs.
 */
#include "framework/json/Json.h"

#include "framework/json/JsonDictionary.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(JsonTest, GettersConvertOrGiveTheNeutralValue) {
    // Halves round to even, so 2.5 gives 2 and 3.5 gives 4. Text is trimmed before it is read, and
    // 4294967296, too large for an int, gives 0.
    const std::pair<const char*, int> integers[] = {{"2.5", 2},        {"3.5", 4},   {"\" +12 \"", 12},
                                                    {"\"abc\"", 0},    {"true", 1},  {"null", 0},
                                                    {"4294967296", 0}, {"1e300", 0}, {"[1]", 0}};
    for (const auto& [text, expected] : integers) {
        EXPECT_EQ(JSONType::parse(text)->toInt(), expected) << text;
    }

    const JSONObject object(R"({"big":4294967296,"word":"abc","yes":" TRUE ","list":[1]})");
    EXPECT_EQ(object.getLong("big"), 4294967296);
    EXPECT_TRUE(object.getBool("yes"));
    EXPECT_FALSE(object.getBool("missing"));
    EXPECT_EQ(object.getString("big"), std::nullopt);
    // A present value that cannot be converted throws here, whereas a missing name gives the
    // neutral value.
    EXPECT_THROW(object.getLong("word"), JSONError);
    EXPECT_THROW(object.getFloat("list"), JSONError);
    EXPECT_THROW(object.getBool("word"), JSONError);
    EXPECT_EQ(object.getArray("list")->getString(1), "");
    EXPECT_EQ(object.getArray("list")->getInt(-1), 0);
}

TEST(JsonTest, WritesCompactAsciiInInsertionOrderAndSharesChildren) {
    JSONObject child;
    JSONObject object;
    object.set("b", 1).set("a", "é/\"\n\x7f😀\xff").set("b", 0.1f).set("child", child);
    // The clone is deep: the child changed on the next line shows up in `object` but not in
    // `before`.
    const JSONObject before = object.clone();
    child.set("late", std::optional<int>());

    const std::string text = object.ToString();
    EXPECT_EQ(text, R"({"b":0.1,"a":"\u00e9/\"\n\u007f\ud83d\ude00\ufffd","child":{"late":null}})");
    EXPECT_EQ(JSONObject(text).ToString(), text);
    EXPECT_EQ(before.getObject("child")->ToString(), "{}");
}

TEST(JsonTest, BadTextGivesAnEmptyTree) {
    // The brackets balance, so depth alone makes this text fail.
    const std::string deep = "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
    for (const std::string& text : {std::string(), std::string("[1]"), std::string("{\"a\":"), deep}) {
        EXPECT_EQ(JSONObject(text).ToString(), "{}");
    }
    EXPECT_FALSE(JSONType::parse(deep));
}

TEST(JsonTest, DictionariesAreArraysOfPairs) {
    // [5] and 3 are not pairs and are skipped; of the two entries for key 1, the later one wins.
    EXPECT_THAT(readDictionaryFromInts(JSONArray("[[1,2],[5],3,[1,7]]")), ElementsAre(Pair(1, 7)));
    EXPECT_THAT(readDictionaryFromStringsInts(JSONArray(R"([[null,2],["a",3]])")), ElementsAre(Pair("a", 3)));

    // Key 4 has an empty list and so leaves no pair, which means it is lost when the pairs are
    // read back.
    const JSONArray pairs = toIntPairArrayDictionary({{3, {1, 2}}, {4, {}}});
    EXPECT_EQ(pairs.ToString(), "[[3,1],[3,2]]");
    EXPECT_THAT(readDictionaryFromIntPairList(pairs), ElementsAre(Pair(3, ElementsAre(1, 2))));
}

} // namespace
} // namespace zovav
