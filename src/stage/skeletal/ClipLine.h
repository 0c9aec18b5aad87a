#pragma once

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace zovav {

/// A fault in clip text.
struct ClipError : std::runtime_error {
    ClipError(int lineNumber, const std::string& message) : std::runtime_error(message), line(lineNumber) {}
    int line;
};

using ClipConstants = std::map<std::string, std::string, std::less<>>;

/// One line of clip text with its constants filled in: plain words, and options of the form `name=value`.
/// Reading takes words and options out, so that `finish` can refuse what nobody asked for.
class ClipLine {
public:
    ClipLine(int number, std::string_view text, const ClipConstants& constants);

    static std::vector<std::string> split(std::string_view text, std::string_view separator);

    int number() const { return number_; }
    bool hasWord() const { return !words_.empty(); }
    std::string word(std::string_view meaning);
    /// Takes out this word wherever it stands.
    bool flag(std::string_view name);

    std::optional<std::string> option(std::string_view name);
    float number(std::string_view name, float fallback);
    /// "a,b", or one number for both.
    glm::vec2 pair(std::string_view name, glm::vec2 fallback);
    /// "low..high", or one number for both.
    glm::vec2 range(std::string_view name, glm::vec2 fallback);
    ClipConstants takeOptions() { return std::exchange(options_, {}); }

    float toNumber(std::string_view text) const;
    /// "#rrggbb".
    std::array<float, 3> toColor(std::string_view text) const;

    void finish() const;
    [[noreturn]] void fail(const std::string& message) const { throw ClipError(number_, message); }

private:
    std::string substitute(std::string text, const ClipConstants& constants) const;
    glm::vec2 twoNumbers(std::string_view name, std::string_view separator, glm::vec2 fallback);

    int number_;
    std::vector<std::string> words_;
    ClipConstants options_;
};

} // namespace zovav
