#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// The characters that a set of font files can draw between them.
class FontCoverage {
public:
    explicit FontCoverage(const std::vector<std::filesystem::path>& fonts);

    /// The first character of a UTF-8 text that no font has, named for a message: "한 (U+D55C)".
    std::optional<std::string> firstMissing(std::string_view text) const;

private:
    std::set<char32_t> characters_{U'\n'};
};

} // namespace zovav
