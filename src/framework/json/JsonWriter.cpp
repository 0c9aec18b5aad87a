/*
 * Turns a JSON tree into compact text that is pure ASCII. write counts the depth and dispatches on
 * the kind of value, and the object and array handlers call write again for their children, so one
 * string and one depth counter serve the whole walk. Strings are consumed a character at a time,
 * with anything outside printable ASCII escaped.
 */
#include "framework/json/Json.h"

#include <cmath>
#include <iterator>
#include <utility>

#include <fmt/format.h>
#include <utf8proc.h>

namespace zovav {
namespace {

// Only a tree that contains itself gets this deep.
constexpr int kMaxDepth = 256;
constexpr std::int32_t kReplacementCharacter = 0xfffd;

class Writer {
public:
    std::string text;

    void write(const JSONType& value) {
        // Level 256 still passes and level 257 throws. The throw skips the decrement below, which
        // does no harm as the writer is dropped with the failed call.
        if (++depth_ > kMaxDepth) {
            throw JSONError("JSON value is nested too deeply");
        }
        std::visit(*this, value.root());
        --depth_;
    }

    void operator()(std::nullptr_t) { text += "null"; }
    void operator()(bool flag) { text += flag ? "true" : "false"; }
    void operator()(std::int64_t number) { text += fmt::format_int(number).c_str(); }

    void operator()(std::floating_point auto number) {
        // JSON has no spelling for NaN or infinity, so both become null.
        text += std::isfinite(number) ? fmt::to_string(number) : "null";
    }

    void operator()(const std::string& string) {
        text += '"';
        for (std::string_view rest = string; !rest.empty();) {
            rest.remove_prefix(writeCharacter(rest));
        }
        text += '"';
    }

    void operator()(const JSONObject& object) {
        const char* separator = "";
        text += '{';
        for (const auto& [key, value] : object.members()) {
            // Yields the empty string for the first member and a comma from then on, so no comma
            // trails.
            text += std::exchange(separator, ",");
            (*this)(key);
            text += ':';
            write(value);
        }
        text += '}';
    }

    void operator()(const JSONArray& array) {
        const char* separator = "";
        text += '[';
        for (const JSONType& element : array) {
            text += std::exchange(separator, ",");
            write(element);
        }
        text += ']';
    }

private:
    /// Writes the first character of `rest` and returns its length in bytes.
    std::size_t writeCharacter(std::string_view rest) {
        const char first = rest.front();
        // Bytes of a multi-byte character fail this range test whether char is signed or not.
        if (first >= ' ' && first <= '~' && first != '"' && first != '\\') {
            text += first;
            return 1;
        }
        if (const auto index = std::string_view("\"\\\b\f\n\r\t").find(first); index != std::string_view::npos) {
            text += '\\';
            // Both strings list the characters in the same order: a newline is found at index 4,
            // where this one has n. Keep them in step.
            text += "\"\\bfnrt"[index];
            return 1;
        }
        std::int32_t code = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const std::uint8_t*>(rest.data()), std::ssize(rest), &code);
        if (length < 0) {
            writeUnit(kReplacementCharacter);
            // Skipping a single byte after invalid UTF-8 lets decoding pick up again at the next
            // valid character.
            return 1;
        }
        if (code > 0xffff) {
            // Splits a code above 0xffff into a surrogate pair: 0x1f600 less 0x10000 is 0xf600,
            // which gives 0xd83d and 0xde00. The low half can skip the subtraction, as 0x10000
            // leaves the low ten bits alone.
            writeUnit(0xd800 + ((code - 0x10000) >> 10));
            writeUnit(0xdc00 + (code & 0x3ff));
        } else {
            writeUnit(code);
        }
        return length;
    }

    void writeUnit(std::int32_t unit) { fmt::format_to(std::back_inserter(text), "\\u{:04x}", unit); }

    int depth_ = 0;
};

} // namespace

std::string JSONType::ToString() const {
    Writer writer;
    writer.write(*this);
    return std::move(writer.text);
}

} // namespace zovav
