#pragma once

#include "framework/text/CurrencyFormat.h"
#include "framework/text/Decimal.h"

#include <string>

namespace zovav {

/// A price in real money.
struct InAppPrice {
    Decimal amount;
    std::string currency; ///< An ISO 4217 code.

    /// As the player sees it: "$4.99".
    std::string toString() const { return CurrencyFormat::format(amount, currency); }

    bool operator==(const InAppPrice&) const = default;
};

} // namespace zovav
