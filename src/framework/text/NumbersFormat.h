#pragma once

#include <string>

namespace zovav::NumbersFormat {

/// The number with spaces between its groups of digits: "1 500 000".
std::string formatLongNumber(int number);

} // namespace zovav::NumbersFormat
