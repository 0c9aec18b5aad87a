#pragma once

#include <string>
#include <string_view>

#include "framework/text/Decimal.h"

namespace zovav::CurrencyFormat {

/// A store price with the symbol of its ISO currency: "$4.99", "4,99kr". An unknown code is its own symbol.
std::string format(Decimal amount, std::string_view currency);

} // namespace zovav::CurrencyFormat
