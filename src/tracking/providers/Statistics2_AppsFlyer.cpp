/*
 * Reports purchases, configured events and progress through the attribution port, and uses the
 * same port to open store pages and to create invite links. The constructor builds the table of
 * allowed event names, starts the port and then registers the object, which the static operations
 * look up at each call. Invite links and store openings are answered later through callbacks, so
 * the object keeps one waiting link callback and one flag for an opening in progress.
 */
#include "tracking/providers/Statistics2_AppsFlyer.h"

#include "framework/core/Singleton.h"
#include "framework/device/IsPackageInstalled.h"
#include "platform/Log.h"
#include "platform/ports/Ports.h"
#include "tracking/providers/AnalyticsPlugin.h"

#include <utility>

#include <fmt/ranges.h>

namespace zovav {

namespace {

struct LastAppsFlyer : Singleton<LastAppsFlyer> {
    Handle<Statistics2_AppsFlyer> provider;
};

Statistics2_AppsFlyer* lastInstance() {
    return LastAppsFlyer::Instance().provider.get();
}

} // namespace

Statistics2_AppsFlyer::Statistics2_AppsFlyer(Config config)
    : config_(std::move(config)), supportedEvents_(config_.renameEvents) {
    // The table starts with the renamed events, and `try_emplace` leaves existing entries alone,
    // so a rename wins over a plain listing. With the rename "a" to "b" and the events "a" and
    // "c", the table maps "a" to "b" and "c" to "c".
    for (const std::string& name : config_.events) {
        supportedEvents_.try_emplace(name, name);
    }
    guarded([&] { ports().attribution->start(config_.appToken, config_.appId, config_.isDebug); });
    if (config_.isDebug) {
        Log::info("AppsFlyer: Init appToken=*** appId={}", config_.appId);
    }
    LastAppsFlyer::Instance().provider = this;
    // The opener is a static function that looks up the last provider when called, so it is not
    // tied to this object.
    IsPackageInstalled::setCrossPromoOpener(&openCrossPromoPackage);
}

void Statistics2_AppsFlyer::sendEvent(const std::string& name, const AttributionPort::Values& values) const {
    guarded([&] { ports().attribution->sendEvent(name, values); });
    if (config_.isDebug) {
        Log::info("AppsFlyer: Event {}/{}", name, values);
    }
}

void Statistics2_AppsFlyer::sendNonVitalEvent(const std::string& name, const AttributionPort::Values& values) const {
    // Level-ups, in-game spending, tutorial steps and the aha moment pass through this switch.
    // Purchases, configured events, direct events and invites call `sendEvent` and are sent
    // regardless of it.
    if (!config_.disableNonVitalEvents) {
        sendEvent(name, values);
    }
}

void Statistics2_AppsFlyer::logDirectEvent(const std::string& name, const OptionalParameters& parameters) {
    if (const auto* provider = lastInstance()) {
        provider->sendEvent(name, parameters ? parameters->toStringDictionary() : AttributionPort::Values());
    }
}

void Statistics2_AppsFlyer::logLevelUp(int newLevel) {
    sendNonVitalEvent("af_level_achieved", {{"af_level", std::to_string(newLevel)}});
}

void Statistics2_AppsFlyer::logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters&) {
    if (payment.price) {
        sendEvent("af_purchase", {{"af_receipt_id", payment.storeTransactionId},
                                  {"af_content_type", payment.category},
                                  {"af_revenue", fmt::to_string(AnalyticsUtilities::amountOf(*payment.price))},
                                  {"af_content_id", payment.productId},
                                  {"af_currency", payment.price->currency}});
    }
}

void Statistics2_AppsFlyer::logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters&) {
    sendNonVitalEvent("af_spent_credits", {{"af_price", std::to_string(payment.price)},
                                           {"af_virtual_currency_name", payment.currency},
                                           {"af_content_id", payment.productId},
                                           {"af_content_type", payment.category},
                                           {"af_quantity", std::to_string(payment.quantity)}});
}

void Statistics2_AppsFlyer::logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t) {
    sendNonVitalEvent("Tutorial", {{"Step", std::to_string(stepId)}, {"Status", "finish"}, {"Name", stepName}});
}

void Statistics2_AppsFlyer::logEvent(const std::string& name, const OptionalParameters& extra) {
    // A name outside the table is dropped without a message. A known one is sent under its mapped
    // name.
    if (const auto found = supportedEvents_.find(name); found != supportedEvents_.end()) {
        sendEvent(found->second, extra ? extra->toStringDictionary() : AttributionPort::Values());
    }
}

void Statistics2_AppsFlyer::logAhaMoment() {
    sendNonVitalEvent("af_tutorial_completion", {});
}

bool Statistics2_AppsFlyer::isCrossPromoSupported() {
    // Without the plug-in the caller must open the page itself.
    return lastInstance() && ports().attribution->isPresent();
}

bool Statistics2_AppsFlyer::openCrossPromoPackage(const std::string& campaign, const ApplicationPackage& package) {
    if (!isCrossPromoSupported()) {
        return false;
    }
    guarded([&] { lastInstance()->openStore(campaign, package.androidPackage); });
    // True tells the caller that the opening is handled here. It is also returned when `openStore`
    // ignores the request because an earlier one is still running.
    return true;
}

void Statistics2_AppsFlyer::openStore(const std::string& campaign, const std::string& package) {
    // The exchange tests and sets the flag in one step, so repeated taps open the store only once.
    // The port's callback clears the flag and allows the next opening.
    if (!std::exchange(crossPromoClickActive_, true)) {
        ports().attribution->attributeAndOpenStore(package, campaign,
                                                   owned(this, [this] { crossPromoClickActive_ = false; }));
    }
}

void Statistics2_AppsFlyer::getInviteLink(const std::string& channel, const std::string& campaign,
                                          UrlCallback callback) {
    auto* provider = lastInstance();
    if (provider && !provider->config_.inviteTemplate.empty()) {
        provider->createInviteLink(channel, campaign, std::move(callback));
    } else if (callback) {
        // With no provider or no invite template, the caller gets its answer immediately, within
        // this call.
        callback(std::nullopt);
    }
}

void Statistics2_AppsFlyer::createInviteLink(const std::string& channel, const std::string& campaign,
                                             UrlCallback callback) {
    // Answers the callback of an unanswered earlier request with no link before it is replaced.
    // When none is waiting, this does nothing. The new callback is stored before the port is
    // asked, so an answer given during the call also finds it.
    deliverLink("");
    urlCallback_ = std::move(callback);
    const AttributionPort::Values request{{"channel", channel},
                                          {"campaign", campaign},
                                          {"referrerName", "referrer_name"},
                                          {"af_cost_value", "0"},
                                          {"af_cost_currency", "USD"}};
    const auto onAnswer = [this](const std::string& link, const std::string& error) {
        deliverLink(link);
        if (!error.empty()) {
            Log::error("{}", error);
        }
    };
    // An exception from the port is treated like an answer with an error, so the waiting callback
    // is still called. The invite event below is sent in either case.
    try {
        ports().attribution->generateUserInviteLink(request, owned(this, onAnswer));
    } catch (const std::exception& failure) {
        onAnswer("", failure.what());
    }
    sendEvent("af_invite", {{"af_channel", channel}, {"campaign", campaign}});
}

void Statistics2_AppsFlyer::deliverLink(const std::string& link) {
    // The field is emptied before the callback runs, so each callback is called at most once and
    // may itself ask for another link. An empty link is passed on as no value.
    if (const UrlCallback callback = std::exchange(urlCallback_, nullptr)) {
        Log::info("Receive AppsFlyer url: {}", link);
        callback(link.empty() ? std::nullopt : std::optional(link));
    }
}

} // namespace zovav
