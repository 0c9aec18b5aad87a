#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zovav {

/// An exact decimal number that keeps the digits it was given: 2.00 is {200, 2}.
struct Decimal {
    int64_t units = 0;
    int decimals = 0;

    /// Reads "4.99" or "-120"; nothing for any other form, or for more than 18 digits.
    static std::optional<Decimal> parse(std::string_view text);

    /// Rounds halves to the even neighbour, and never adds digits.
    Decimal rounded(int maxDecimals) const;

    std::string toString(char separator = '.') const;
    double toDouble() const;

    bool operator==(const Decimal&) const = default;
};

} // namespace zovav
