/*
 * Turns game events into plug-in messages for Adjust, sending an event only when the configuration
 * maps its name to a token. The constructor sends "Init" with the app token first and then stores
 * itself as the provider that `logDirectEvent` looks up, so a later provider takes over from an
 * earlier one. Events and payments alike end in `send`, which hands the message to the plug-in and
 * repeats it in the log in debug mode, with the arguments masked.
 */
#include "tracking/providers/Statistics2_Adjust.h"

#include "framework/core/Singleton.h"
#include "platform/Log.h"

namespace zovav {

using namespace AnalyticsUtilities;

namespace {

constexpr const char* EVENT_ID_REAL_PAYMENT = "adjust:real_payment";
constexpr const char* TOKEN_KEY = "token";

struct LastAdjust : Singleton<LastAdjust> {
    Handle<Statistics2_Adjust> provider;
};

} // namespace

Statistics2_Adjust::Statistics2_Adjust(Config config, AnalyticsPlugin plugin)
    : config_(std::move(config)), plugin_(plugin) {
    JSONObject arguments;
    arguments.set("appToken", config_.appToken);
    arguments.set("isDebug", config_.isDebug ? 1 : 0);
    send("Init", arguments);
    LastAdjust::Instance().provider = this;
}

void Statistics2_Adjust::send(const std::string& message, const JSONObject& arguments,
                              const OptionalParameters& list) const {
    plugin_.sendMessage(message, arguments, list);
    if (config_.isDebug) {
        Log::info("Adjust: {} {} params:{}", message, maskedText(arguments),
                  StatisticsParameters::convertToString(list));
    }
}

std::optional<std::string> Statistics2_Adjust::getTokenIdForEvent(const std::string& name) const {
    const auto found = config_.events.find(name);
    return found == config_.events.end() ? std::nullopt : std::optional(found->second.token);
}

void Statistics2_Adjust::logDirectEvent(const std::string& name, const OptionalParameters& parameters,
                                        JSONObject payload) {
    const Statistics2_Adjust* provider = LastAdjust::Instance().provider.get();
    // Without a provider, or for a name that has no token, the call ends here silently.
    if (const auto token = provider ? provider->getTokenIdForEvent(name) : std::nullopt) {
        payload.set(TOKEN_KEY, *token);
        provider->send("Event", payload, parameters);
    }
}

void Statistics2_Adjust::logEvent(const std::string& name, const OptionalParameters& extra) {
    if (const auto found = config_.events.find(name); found != config_.events.end()) {
        JSONObject arguments;
        arguments.set(TOKEN_KEY, found->second.token);
        // With `sendParameters` off the event itself still goes out, and only its list is held
        // back.
        send("Event", arguments, found->second.sendParameters ? extra : std::nullopt);
    }
}

void Statistics2_Adjust::logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters&) {
    // Payments have no token of their own in the configuration: they need an entry in `events`
    // under this fixed name. If the entry or the price is missing, the payment is not reported.
    const auto token = getTokenIdForEvent(EVENT_ID_REAL_PAYMENT);
    if (!token || !payment.price) {
        return;
    }
    JSONObject arguments;
    arguments.set(TOKEN_KEY, *token);
    arguments.set("transaction", payment.storeTransactionId);
    arguments.set("price", amountOf(*payment.price));
    arguments.set("productId", payment.productId);
    arguments.set("currency", payment.price->currency);
    send("RealPayment", arguments);
}

} // namespace zovav
