/*
 * Sends a narrow set of events to the Kochava plugin, through `send`, which also echoes them to
 * the log in debug mode. Ordinary events must be listed in the configuration; payments, wins and
 * the aha moment are not checked against that list. The extras of payments and wins are ignored.
 */
#include "tracking/providers/Statistics2_Kochava.h"

#include "platform/Log.h"
#include "tracking/providers/AnalyticsPlugin.h"

namespace zovav {

using namespace AnalyticsUtilities;

// The parameter has been moved from by the time the body runs, so the arguments must be read from
// `config_`. `send` needs `config_` as well, for the debug flag.
Statistics2_Kochava::Statistics2_Kochava(Config config) : config_(std::move(config)) {
    JSONObject arguments;
    arguments.set("appToken", config_.appToken);
    arguments.set("isDebug", config_.isDebug ? 1 : 0);
    send("Init", arguments);
}

void Statistics2_Kochava::send(const std::string& message, const JSONObject& arguments,
                               const OptionalParameters& list) const {
    kKochavaPlugin.sendMessage(message, arguments, list);
    if (config_.isDebug) {
        // The arguments are logged through `maskedText`, since they include the app token and
        // transaction ids; the parameter list is not part of the line.
        Log::info("Kochava: {} {}", message, maskedText(arguments));
    }
}

void Statistics2_Kochava::logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters&) {
    // Without a price there is no amount or currency to report, so the payment is skipped
    // altogether.
    if (!payment.price) {
        return;
    }
    JSONObject arguments = createEvent("Purchase");
    arguments.set("transaction", payment.storeTransactionId);
    arguments.set("price", amountOf(*payment.price));
    arguments.set("productId", payment.productId);
    arguments.set("currency", payment.price->currency);
    send("RealPayment", arguments);
}

void Statistics2_Kochava::logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters&) {
    send("Event", createEvent("Inner Purchase"), describe(payment));
}

void Statistics2_Kochava::logLevelWin(int level, const OptionalParameters&) {
    send("Event", createEvent("Level Win"), StatisticsParameters{{"level", level}});
}

void Statistics2_Kochava::logEvent(const std::string& name, const OptionalParameters& extra) {
    // The match is exact and case-sensitive: with "Tutorial End" listed, "tutorial end" is
    // dropped.
    if (config_.events.contains(name)) {
        send("Event", createEvent(name), extra);
    }
}

void Statistics2_Kochava::logAhaMoment() {
    send("Event", createEvent("Aha Moment"));
}

} // namespace zovav
