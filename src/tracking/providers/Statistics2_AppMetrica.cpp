/*
 * Sends named events with their lists to AppMetrica and reports a priced purchase once per store
 * transaction, using a list of transaction ids kept in storage. Nearly all reports are funnelled
 * through `logEvent`, which lets the configured writer extend the list before `send` passes it on.
 * The exceptions are "Init" and "RealPayment", which go straight to `send`. The constructor sends
 * "Init" before it registers the object for `logDirectEvent`.
 */
#include "tracking/providers/Statistics2_AppMetrica.h"

#include "framework/core/Singleton.h"
#include "framework/storage/KeyValue.h"
#include "platform/Log.h"
#include "tracking/providers/AnalyticsPlugin.h"

namespace zovav {

using namespace AnalyticsUtilities;

namespace {

constexpr const char* kTransactionsKey = "ombrel.appmetrica.transactions";

struct LastAppMetrica : Singleton<LastAppMetrica> {
    Handle<Statistics2_AppMetrica> provider;
};

/// False when the transaction was recorded before, in this run or an earlier one.
bool recordTransaction(const std::string& id) {
    // The stored text is a comma-separated list of ids. Both the list and the id are wrapped in
    // commas so that only whole ids match: with "12,345" stored, ",34," is not found in
    // ",12,345,", while a plain search for "34" would hit.
    const std::string reported = KeyValue::readString(kTransactionsKey);
    if (!reported.empty() && ("," + reported + ",").find("," + id + ",") != std::string::npos) {
        return false;
    }
    KeyValue::writeString(kTransactionsKey, reported.empty() ? id : reported + "," + id);
    // Flushed at once, because the next run relies on this record to recognise the transaction.
    KeyValue::flush();
    return true;
}

} // namespace

Statistics2_AppMetrica::Statistics2_AppMetrica(Config config) : config_(std::move(config)) {
    JSONObject arguments;
    arguments.set("apiKey", config_.apiKey);
    send("Init", arguments);
    LastAppMetrica::Instance().provider = this;
}

void Statistics2_AppMetrica::send(const std::string& message, const JSONObject& arguments,
                                  const OptionalParameters& list) const {
    kAppMetricaPlugin.sendMessage(message, arguments, list);
    if (config_.isDebug) {
        Log::info("AppMetrica: {} {}/{}", message, maskedText(arguments), StatisticsParameters::convertToString(list));
    }
}

void Statistics2_AppMetrica::logDirectEvent(const std::string& name, const OptionalParameters& parameters) {
    if (Statistics2_AppMetrica* provider = LastAppMetrica::Instance().provider.get()) {
        provider->logEvent(name, parameters);
    }
}

void Statistics2_AppMetrica::logEvent(const std::string& name, const OptionalParameters& extra) {
    // Works on a copy, so the writer can change the list without touching the caller's. A missing
    // list starts out empty.
    StatisticsParameters list = extra.value_or(StatisticsParameters());
    if (config_.extraDataWriter) {
        config_.extraDataWriter(list);
    }
    send("Event", createEvent(name), list);
}

void Statistics2_AppMetrica::logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters&) {
    logEvent("Purchase Canceled", describe(payment));
}

void Statistics2_AppMetrica::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment, const OptionalParameters&) {
    logEvent("Purchase Initiated", describe(payment));
}

void Statistics2_AppMetrica::logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) {
    // The price is checked first: a payment without one is not recorded, so the same transaction
    // can still be reported later with a price. Recording comes before sending, so a run that ends
    // in between does not report the purchase again.
    if (!payment.price || !recordTransaction(payment.storeTransactionId)) {
        return;
    }
    JSONObject arguments = createEvent("Purchase");
    arguments.set("transaction", payment.storeTransactionId);
    arguments.set("category", payment.category);
    arguments.set("price", amountOf(*payment.price));
    arguments.set("productId", payment.productId);
    arguments.set("currency", payment.price->currency);
    send("RealPayment", arguments);

    // The same purchase also goes out as an ordinary event. Here the price is text, both alone and
    // joined with the currency, and the caller's extra entries are included, which the
    // "RealPayment" message above leaves out.
    StatisticsParameters list;
    list.append(extra);
    list.setString("inapp_id", payment.productId);
    list.setString("currency", payment.price->currency);
    list.setString("price", payment.price->amount.toString());
    list.setString("price_full", priceText(*payment.price));
    list.setString("inapp_type", payment.category);
    list.setString("transaction", payment.storeTransactionId);
    logEvent("payment_succeed", list);
}

void Statistics2_AppMetrica::logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters&) {
    logEvent("inner_currency_transaction", describe(payment, "currency"));
}

void Statistics2_AppMetrica::logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs) {
    // Step 3 named "Merge" is sent as "3_Merge". The duration is narrowed to int, which holds
    // about 24 days of milliseconds.
    logEvent("tutorial", StatisticsParameters{{"step_number", stepId},
                                              {"step", std::to_string(stepId) + "_" + stepName},
                                              {"step_duration", static_cast<int>(durationMs)}});
}

void Statistics2_AppMetrica::logAhaMoment() {
    logEvent("tutorial_finish", std::nullopt);
}

} // namespace zovav
