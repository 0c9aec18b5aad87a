/*
 * Turns statistics calls into app events for the social port, behind a gate that opens once the
 * SDK has reported itself initialised. The gate's two flags live in one singleton shared by all
 * provider objects, while launch and level belong to each object. Events pass through
 * `logFacebookEvent`, which checks the gate, lays the caller's extras over the event's own
 * parameters and fills in the defaults last. The exception is `logPurchase`, which goes straight
 * to the port and so relies on its caller's check. Until `setUserData` has run, events carry a
 * launch of -1.
 */
#include "tracking/providers/Statistics2_Facebook.h"

#include "framework/core/Singleton.h"
#include "platform/Log.h"
#include "platform/ports/Ports.h"
#include "tracking/providers/AnalyticsPlugin.h"

#include <algorithm>

namespace zovav {

using namespace AnalyticsUtilities;

namespace {

// The two flags differ when initialisation fails: `isReady` says the SDK has reported back,
// `isUsable` that it may be sent events.
struct FacebookSdkState : Singleton<FacebookSdkState> {
    bool isReady = false;
    bool isUsable = false;
};

// The payment's price is optional, so the currency is read through `priceOrNothing` and not from
// the price directly. The category goes out under two keys.
SocialPort::EventParameters contentOf(const RealMoneyPayment& payment) {
    return {{"fb_content_id", payment.productId},
            {"fb_currency", priceOrNothing(payment).currency},
            {"fb_content_type", payment.category},
            {"category", payment.category}};
}

} // namespace

// `isReady` is set before the port is asked, so it holds whatever the answer is. `isUsable` only
// ever goes from false to true: a repeated call cannot close a gate that is already open, and then
// does not even query the port.
void Statistics2_Facebook::onSdkReady() {
    FacebookSdkState& sdk = FacebookSdkState::Instance();
    sdk.isReady = true;
    guarded([&] { sdk.isUsable = sdk.isUsable || ports().social->isInitialized(); });
}

// The answer is `isUsable` alone. The warning covers events that come too early on a platform that
// has the SDK; after a failed initialisation, or where the SDK is absent, events are dropped
// silently.
bool Statistics2_Facebook::canSendEvents() {
    const FacebookSdkState& sdk = FacebookSdkState::Instance();
    if (!sdk.isReady && ports().social->isPresent()) {
        Log::warning("Trying to send FB events while SDK is not ready");
    }
    return sdk.isUsable;
}

// `insert` keeps keys that are already there, so defaults never replace what an event has set.
// With `currentLevel_` at 9, a win of level 7 still goes out with level 7 and gains just the
// launch.
Statistics2_Facebook::Parameters Statistics2_Facebook::appendDefaultParameters(Parameters parameters) const {
    parameters.insert({{"launch", launch_}, {"level", currentLevel_}, {"fb_level", currentLevel_}});
    return parameters;
}

void Statistics2_Facebook::logFacebookEvent(const std::string& name, Parameters parameters,
                                            const OptionalParameters& extra, std::optional<float> valueToSum) const {
    if (!canSendEvents()) {
        return;
    }
    // An explicit `valueToSum` wins over the accumulated value of the extras. Only an int can be
    // summed; a text value is reported in the log and the event goes out without a sum.
    if (extra && extra->accumulatedValue && !valueToSum) {
        if (const int* sum = std::get_if<int>(&*extra->accumulatedValue)) {
            valueToSum = static_cast<float>(*sum);
        } else {
            Log::warning("Can't sum value of type String");
        }
    }
    if (extra) {
        // Assignment through `[]` lets an extra replace an event parameter of the same key. Since
        // this runs before the defaults are added, an extra named "launch" or "level" also wins
        // over the default.
        for (const StatisticsParameters::Pair& pair : extra->values()) {
            std::visit([&](const auto& value) { parameters[pair.key] = value; }, pair.value);
        }
    }
    ports().social->logAppEvent(name, valueToSum, appendDefaultParameters(std::move(parameters)));
}

void Statistics2_Facebook::logPayment(const std::string& name, const RealMoneyPayment& payment,
                                      const OptionalParameters& extra) const {
    logFacebookEvent(name, contentOf(payment), extra, amountOf(priceOrNothing(payment)));
}

void Statistics2_Facebook::setUserData(const StatisticsUserData& data) {
    launch_ = data.launch;
    currentLevel_ = data.level;
    logFacebookEvent("fb_mobile_activate_app");
}

void Statistics2_Facebook::logLevelUp(int newLevel) {
    // The stored level does not drop here, but the event reports the level it was given. With 12
    // stored, a call with 10 sends "fb_level" as the text "10" and the default "level" as 12.
    currentLevel_ = std::max(currentLevel_, newLevel);
    logFacebookEvent("fb_mobile_level_achieved", {{"fb_level", std::to_string(newLevel)}});
}

void Statistics2_Facebook::logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters& extra) {
    logPayment("Purchase Canceled", payment, extra);
}

void Statistics2_Facebook::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment,
                                                        const OptionalParameters& extra) {
    // One payment makes two events. Checking once up front means that an SDK that is not ready is
    // warned about once, not for each event.
    if (canSendEvents()) {
        logPayment("Purchase Initiated", payment, extra);
        logPayment("fb_mobile_initiated_checkout", payment, extra);
    }
}

void Statistics2_Facebook::logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) {
    if (canSendEvents()) {
        logPayment("Purchase Finished", payment, extra);
        const InAppPrice price = priceOrNothing(payment);
        // This call bypasses `logFacebookEvent`, so the check above is what keeps it from an
        // unusable SDK, and the defaults have to be added by hand. The caller's extras go with
        // "Purchase Finished" only.
        ports().social->logPurchase(amountOf(price), price.currency, appendDefaultParameters(contentOf(payment)));
    }
}

void Statistics2_Facebook::logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& extra) {
    if (!canSendEvents()) {
        return;
    }
    const Parameters parameters{{"fb_content_id", payment.productId},
                                {"fb_content_type", payment.currency},
                                {"price", payment.price},
                                {"quantity", payment.quantity},
                                {"category", payment.category}};
    // The same parameters go out under two names, with the price as the value to sum.
    // "fb_content_type" holds the in-game currency here, whereas real payments put the category
    // there.
    for (const char* name : {"Inner Purchase", "fb_mobile_spent_credits"}) {
        logFacebookEvent(name, parameters, extra, static_cast<float>(payment.price));
    }
}

void Statistics2_Facebook::logFlowPoint(const std::string& category, const std::string& name) {
    // The two parts are also joined into one id: category "map" and name "open" give "map - open".
    logFacebookEvent("Flow Point",
                     {{"category", category}, {"name", name}, {"fb_content_id", category + " - " + name}});
}

void Statistics2_Facebook::logLevelWin(int level, const OptionalParameters& extra) {
    logFacebookEvent("Level Win", {{"level", level}, {"fb_level", level}}, extra);
}

void Statistics2_Facebook::logLevelLose(int level, const OptionalParameters& extra) {
    logFacebookEvent("Level Lose", {{"level", level}, {"fb_level", level}}, extra);
}

void Statistics2_Facebook::logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs) {
    logFacebookEvent("First Session Step", {{"stepId", stepId}, {"stepName", stepName}, {"stepDuration", durationMs}});
}

void Statistics2_Facebook::logEvent(const std::string& name, const OptionalParameters& extra) {
    logFacebookEvent(name, {}, extra);
}

void Statistics2_Facebook::logFirstSessionFinish(FirstSessionFinishReason reason, int lastId,
                                                 const std::string& lastTitle) {
    // Any reason other than `Completed` is sent as skipped.
    const bool completed = reason == FirstSessionFinishReason::Completed;
    logFacebookEvent(completed ? "First Session Completed" : "First Session Skipped",
                     {{"stepId", lastId}, {"stepName", lastTitle}});
}

void Statistics2_Facebook::logServiceEvent(const std::string& type) {
    logFacebookEvent("Service Event", {{"type", type}});
}

void Statistics2_Facebook::logAhaMoment() {
    logFacebookEvent("Aha Moment");
    logFacebookEvent("fb_mobile_tutorial_completion", {{"fb_content_id", "aha-moment"}, {"fb_success", 1}});
}

} // namespace zovav
