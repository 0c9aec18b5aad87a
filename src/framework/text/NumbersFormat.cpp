/*
 * Groups the digits of an integer with spaces, using the group size of the device's culture.
 */
#include "framework/text/NumbersFormat.h"

#include "framework/text/Culture.h"

namespace zovav::NumbersFormat {

std::string formatLongNumber(int number) {
    constexpr int kLastGroupSize = 3;
    const int groupSize = Culture::current().leadingGroupSize;
    const int firstDigit = number < 0 ? 1 : 0;

    std::string text = std::to_string(number);
    // Going from right to left keeps the remaining gap positions valid after each insertion.
    // 1500000 has gaps at 4 and 1, or at 4 and 2 with groups of two: "15 00 000". Stopping at
    // firstDigit keeps a space from following the minus sign.
    for (int gap = static_cast<int>(text.size()) - kLastGroupSize; gap > firstDigit; gap -= groupSize) {
        text.insert(text.begin() + gap, ' ');
    }
    return text;
}

} // namespace zovav::NumbersFormat
