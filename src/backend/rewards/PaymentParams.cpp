/*
 * Turns both enumerations into text, so renaming an enumerator changes what analytics receives.
 */
#include "backend/rewards/PaymentParams.h"

#include "framework/util/EnumName.h"

namespace zovav {

std::string toString(RefererCategory category) {
    return std::string(enumName(category));
}

std::string toString(PaymentCategory category) {
    return std::string(enumName(category));
}

} // namespace zovav
