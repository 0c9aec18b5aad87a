/*
 * Makes randomly damaged variants of JSON text and trees. A tree change picks one member per level
 * and walks down through mutateMember, mutateElement and mutateValue until a value is dropped,
 * repeated, altered or replaced by an odd one; everything beside that path is copied. Byte changes
 * work on raw text, either a string value or the whole printed tree. All choices come from the
 * given Random.
 */
#include "soak/Mutator.h"

namespace zovav::Mutator {
namespace {

// Each entry is JSON source, so a string carries its own quotes, and each must parse, as oddValue
// takes `value()` of the result outright.
constexpr const char* kOddValues[] = {
    "null",
    "true",
    "false",
    "0",
    "-1",
    "1",
    "64",
    "1000",
    "-1000",
    "65536",
    "2147483647",
    "-2147483648",
    "4294967296",
    "9223372036854775807",
    "-9223372036854775808",
    "0.5",
    "1e38",
    "-1e300",
    R"("")",
    R"("x")",
    R"("-7")",
    R"("{0}%s{}[b][/")",
    R"("../\u0000\u202e\ud83d\ude00")",
    "[]",
    "[null]",
    "[[]]",
    "[-1,2147483647]",
    R"(["x",{}])",
    "{}",
    R"({"x":{}})",
};

JSONType mutateValue(const JSONType& value, Random& random);

JSONObject mutateMember(const JSONObject& object, Random& random) {
    const int chosen = random.range(0, static_cast<int>(object.members().size()));
    JSONObject result;
    for (int index = 0; const auto& [key, value] : object.members()) {
        if (index++ != chosen) {
            result.set(key, value);
        } else if (!random.chance(0.1f)) {
            result.set(key, mutateValue(value, random));
        }
    }
    return result;
}

JSONArray mutateElement(const JSONArray& array, Random& random) {
    const int chosen = random.range(0, array.Count());
    JSONArray result;
    for (int index = 0; const JSONType& value : array) {
        // The chosen element is doubled in 10% of cases, dropped in 9% (0.9 × 0.1) and mutated in
        // the other 81%.
        if (index++ != chosen) {
            result.Add(value);
        } else if (random.chance(0.1f)) {
            result.Add(value).Add(value);
        } else if (!random.chance(0.1f)) {
            result.Add(mutateValue(value, random));
        }
    }
    return result;
}

/// Mostly goes down to a leaf, and mostly keeps a number a number: those changes get past the readers.
JSONType mutateValue(const JSONType& value, Random& random) {
    if (random.chance(0.9f)) {
        if (const auto object = value.toObject(); object && !object->members().empty()) {
            return mutateMember(*object, random);
        }
        if (const auto array = value.toArray(); array && array->Count() > 0) {
            return mutateElement(*array, random);
        }
    }
    if (value.isNumber() && random.chance(0.4f)) {
        // Widened first, so 2147483647 + 4 gives 2147483651 instead of overflowing an int.
        return std::int64_t{value.toInt()} + random.range(-4, 5);
    }
    if (const auto text = value.toText(); text && random.chance(0.4f)) {
        return mutateBytes(*text, random);
    }
    return oddValue(random);
}

} // namespace

JSONType oddValue(Random& random) {
    return JSONType::parse(random.pick(kOddValues)).value();
}

std::string mutateBytes(std::string text, Random& random) {
    // Emptied text ends the loop, as it has no position left to draw.
    for (int changes = random.range(1, 5); changes > 0 && !text.empty(); --changes) {
        const auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(text.size())));
        const auto length = static_cast<std::size_t>(random.range(1, 40));
        switch (random.range(0, 8)) {
            case 0: text.resize(at); break;
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, text.substr(at, length)); break;
            // `replace` stops at the end but still writes `length` bytes, so "abcd" at 3 with
            // length 5 grows to 8 bytes.
            case 3: text.replace(at, length, length, static_cast<char>(random.range(0, 256))); break;
            // Draws 4 to 7 land here, so half of the changes flip a single bit.
            default: text[at] = static_cast<char>(text[at] ^ (1 << random.range(0, 8)));
        }
    }
    return text;
}

JSONObject mutateTree(const JSONObject& json, Random& random) {
    JSONObject result = json;
    for (int changes = random.chance(0.2f) ? 12 : random.range(1, 4); changes > 0; --changes) {
        result = mutateMember(result, random);
    }
    return result;
}

std::string mutateText(const JSONObject& json, Random& random) {
    return random.chance(0.15f) ? mutateBytes(json.ToString(), random) : mutateTree(json, random).ToString();
}

} // namespace zovav::Mutator
