#include "tracking/providers/AnalyticsPlugin.h"

#include "framework/native/SdkParcel.h"

namespace zovav {

void AnalyticsPlugin::sendMessage(const std::string& message, const std::optional<JSONObject>& arguments,
                                  const OptionalParameters& parameters) const {
    SdkParcel parcel{message, arguments, std::nullopt};
    if (parameters) {
        parcel.data.emplace().set("list", parameters->toJsonArray());
    }
    SdkParcelAndroid::sendParcel(className, "processParcel", parcel);
}

namespace AnalyticsUtilities {

JSONObject createEvent(const std::string& name) {
    JSONObject event;
    event.set("event", name);
    return event;
}

std::string priceText(const InAppPrice& price) {
    return price.amount.toString() + price.currency;
}

InAppPrice priceOrNothing(const RealMoneyPayment& payment) {
    return payment.price.value_or(InAppPrice{Decimal(), "XXX"});
}

float amountOf(const InAppPrice& price) {
    return static_cast<float>(price.amount.toDouble());
}

StatisticsParameters describe(const RealMoneyPayment& payment) {
    StatisticsParameters list{{"productId", payment.productId}, {"category", payment.category}};
    if (payment.price) {
        list.setString("price", priceText(*payment.price));
    }
    return list;
}

StatisticsParameters describe(const InnerMoneyPayment& payment, const std::string& currencyKey) {
    return {{"productId", payment.productId},
            {"category", payment.category},
            {"price", payment.price},
            {"quantity", payment.quantity},
            {currencyKey, payment.currency}};
}

std::string maskedText(const JSONObject& arguments) {
    JSONObject copy = arguments.clone();
    for (const char* secret : {"appToken", "apiKey", "token"}) {
        if (copy.hasKey(secret)) {
            copy.set(secret, "***");
        }
    }
    return copy.ToString();
}

} // namespace AnalyticsUtilities

} // namespace zovav
