#pragma once

#include "backend/rewards/Products.h"
#include "framework/core/Callbacks.h"

namespace zovav {

/// Buys a product for coins over the active scene, by way of the coin shop if they are short.
struct BuyInnerProductRoute {
    struct Params {
        RefererCategory referer = RefererCategory::Unknown;
        std::string refererId{};
        /// No pop-up reports the result.
        bool immediateTransaction = false;
        /// Asked just before the coins are taken. If it says no, nothing is bought and the answer is true.
        std::function<bool()> isStillNeeded{};
        /// Hands over goods that are kept on the device. They are stored in one step with the charge.
        CallbackVoid deliver{};
    };

    /// Answers true when the coins were spent and the goods queued.
    static void startBuyInnerProductRoute(const InnerProduct& product, const Params& args,
                                          const CallbackSuccess& callback);
};

} // namespace zovav
