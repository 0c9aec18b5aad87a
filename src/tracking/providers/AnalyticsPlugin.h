#pragma once

#include "tracking/IStatisticsProvider.h"

#include <string_view>

namespace zovav {

/// A tracking service's native plug-in, which takes its messages as parcels.
struct AnalyticsPlugin {
    /// Empty for a service that has no plug-in in this game: its messages are dropped.
    std::string_view className;

    /// Never throws. The list's summed value is not sent.
    void sendMessage(const std::string& message, const std::optional<JSONObject>& arguments = {},
                     const OptionalParameters& parameters = {}) const;
};

inline constexpr AnalyticsPlugin kDevToDevPlugin{"com/revoraz/analytics/devtodev/UDevToDev"};
inline constexpr AnalyticsPlugin kFirebasePlugin{"com/revoraz/analytics/firebase/UFirebaseAnalytics"};
inline constexpr AnalyticsPlugin kAppMetricaPlugin{"com/revoraz/analytics/appmetrica/UAppMetrica"};
inline constexpr AnalyticsPlugin kKochavaPlugin{"com/revoraz/analytics/kochava/UKochava"};
inline constexpr AnalyticsPlugin kAdjustPlugin{};
inline constexpr AnalyticsPlugin kSoomlaPlugin{};

/// The pieces that several providers' messages share.
namespace AnalyticsUtilities {

/// {"event": name}
JSONObject createEvent(const std::string& name);

/// The amount directly followed by the currency: "4.99USD".
std::string priceText(const InAppPrice& price);

/// The payment's price, or 0 in "XXX", the code for no currency.
InAppPrice priceOrNothing(const RealMoneyPayment& payment);

/// The amount in single precision, as the services take it.
float amountOf(const InAppPrice& price);

/// productId, category and, when there is one, price.
StatisticsParameters describe(const RealMoneyPayment& payment);

/// productId, category, price, quantity, and the currency under `currencyKey`.
StatisticsParameters describe(const InnerMoneyPayment& payment, const std::string& currencyKey = "type");

/// The arguments' JSON text for a debug log, with the service's key masked.
std::string maskedText(const JSONObject& arguments);

} // namespace AnalyticsUtilities

} // namespace zovav
