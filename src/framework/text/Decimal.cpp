#include "framework/text/Decimal.h"

#include <cstdlib>

#include <fmt/core.h>

namespace zovav {

namespace {

// The largest number of 18 digits fits in int64_t, so parse() cannot overflow while it
// accumulates. Leading zeros count towards the limit.
constexpr int kMaxDigits = 18;

int64_t powerOfTen(int exponent) {
    int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

} // namespace

std::optional<Decimal> Decimal::parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);

    Decimal result;
    int digits = 0;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > kMaxDigits) {
            return std::nullopt;
        }
        result.units = result.units * 10 + (c - '0');
        result.decimals += afterPoint ? 1 : 0;
    }
    // Reached with no digits by "", "-" and ".", which pass the loop without an error.
    if (digits == 0) {
        return std::nullopt;
    }
    return Decimal{negative ? -result.units : result.units, result.decimals};
}

Decimal Decimal::rounded(int maxDecimals) const {
    if (decimals <= maxDecimals) {
        return *this;
    }
    const int64_t step = powerOfTen(decimals - maxDecimals);
    // Doubling the rest compares it with half a step without fractions. For 2.125 to two decimals,
    // step is 10 and the doubled rest is 10, a tie: 212 is even and stays, giving 2.12, whereas
    // 2.135 goes up to 2.14.
    const int64_t twiceRest = std::abs(units) % step * 2;
    int64_t magnitude = std::abs(units) / step;
    if (twiceRest > step || (twiceRest == step && magnitude % 2 == 1)) {
        ++magnitude;
    }
    return {units < 0 ? -magnitude : magnitude, maxDecimals};
}

std::string Decimal::toString(char separator) const {
    // Padding to one digit more than the decimals guarantees a digit before the separator: {5, 2}
    // becomes "005", then "0.05".
    std::string digits = fmt::format("{:0{}}", std::abs(units), decimals + 1);
    if (decimals > 0) {
        digits.insert(digits.end() - decimals, separator);
    }
    return units < 0 ? "-" + digits : digits;
}

double Decimal::toDouble() const {
    return static_cast<double>(units) / static_cast<double>(powerOfTen(decimals));
}

} // namespace zovav
