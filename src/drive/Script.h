#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// A script is wrong, or the game did not do what it expected.
struct ScriptFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a script's line. The getters throw `ScriptFailure` for a word that is missing or of the wrong kind.
class Arguments {
public:
    /// Splits at spaces. Double quotes keep a text together, `\"` and `\n` work inside them, and `#` starts a comment.
    static Arguments parse(std::string_view line);

    std::size_t size() const { return words_.size(); }
    const std::string& text(std::size_t index) const;
    int integer(std::size_t index) const;
    float number(std::size_t index) const;

    /// "on" or "off".
    bool flag(std::size_t index) const;

    /// Milliseconds, from "1.5" (seconds), "30s", "20m", "4h" or "2d".
    std::int64_t duration(std::size_t index) const;

    /// The words from `index` on.
    Arguments from(std::size_t index) const;

private:
    std::vector<std::string> words_;
};

} // namespace zovav
