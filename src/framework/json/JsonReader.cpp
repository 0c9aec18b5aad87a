/*
 * Parses text with simdjson and copies the result into the program's own JSON values. The copy is
 * made while the parser is alive, since simdjson's elements point into its memory.
 */
#include "framework/json/Json.h"

#include <simdjson.h>

namespace zovav {
namespace {

// Far deeper than any record, and shallow enough for the recursion below on a worker's stack.
constexpr std::size_t kMaxDepth = 128;

JSONType convert(simdjson::dom::element element) {
    using Kind = simdjson::dom::element_type;
    switch (element.type()) {
        case Kind::OBJECT: {
            JSONObject object;
            for (const auto& [key, value] : simdjson::dom::object(element)) {
                // When a key is repeated in the text, the last value wins.
                object.set(key, convert(value));
            }
            return object;
        }
        case Kind::ARRAY: {
            JSONArray array;
            for (const simdjson::dom::element value : simdjson::dom::array(element)) {
                array.Add(convert(value));
            }
            return array;
        }
        // The view points into the parser's buffer; `JSONType` copies it into a string of its own.
        case Kind::STRING: return std::string_view(element);
        case Kind::INT64: return std::int64_t(element);
        // simdjson uses this kind for integers above the signed 64-bit range. As a `double` they
        // keep their size but may lose low digits, and `toLong` refuses them.
        case Kind::UINT64:
        case Kind::DOUBLE: return double(element);
        case Kind::BOOL: return bool(element);
        default: return nullptr;
    }
}

} // namespace

std::optional<JSONType> JSONType::parse(std::string_view text, std::string* error) {
    // simdjson reads past the end of its input, so the text is copied into a buffer with padding.
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    // Sets the nesting limit, so deeper text fails in `parse` before `convert` can recurse into
    // it.
    simdjson::error_code failure = parser.allocate(padded.size() + 1, kMaxDepth);
    if (!failure) {
        failure = parser.parse(padded).get(root);
    }
    if (!failure) {
        return convert(root);
    }
    if (error) {
        *error = simdjson::error_message(failure);
    }
    return std::nullopt;
}

} // namespace zovav
