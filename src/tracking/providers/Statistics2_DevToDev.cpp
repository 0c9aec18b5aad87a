/*
 * Translates the game's statistics calls into messages for the DevToDev plug-in and, in a second
 * class, fetches the push token through the same plug-in. Custom events and tutorial steps each
 * have a helper, while payments and user data build their own messages. `setUserData` has to come
 * first: it supplies the launch count that later events carry, and its first call also sends
 * "Initialize". The last player id is kept in storage, so a change of player is noticed across
 * runs.
 */
#include "tracking/providers/Statistics2_DevToDev.h"

#include "framework/native/SdkCallbacks.h"
#include "framework/storage/KeyValue.h"
#include "platform/Log.h"
#include "platform/files/Preferences.h"
#include "tracking/Statistics2.h"
#include "tracking/providers/AnalyticsPlugin.h"

#include <utility>

namespace zovav {

using namespace AnalyticsUtilities;

namespace {

constexpr const char* KEY_LAST_ID = "devtodevId";
constexpr std::size_t kMaxTransactionLength = 60;
// These three values travel in the same "step" field as the ids of real tutorial steps.
constexpr int DevToDevTutorialState_Start = -1;
constexpr int DevToDevTutorialState_Finish = -2;
constexpr int DevToDevTutorialState_Skipped = 0;
constexpr const char* EVENT_ID_AHA_MOMENT = "Aha Moment";
constexpr const char* EVENT_ID_INNER_PURCHASE = "Inner Purchase";
constexpr const char* EVENT_ID_LEVEL_WIN = "Level Win";

void logCustomEvent(const std::string& name, const StatisticsParameters& list) {
    kDevToDevPlugin.sendMessage("CustomEvent", createEvent(name), list);
}

void logTutorialStep(int step, JSONObject arguments = {}, const OptionalParameters& list = {}) {
    arguments.set("step", step);
    kDevToDevPlugin.sendMessage("Tutorial", arguments, list);
}

} // namespace

Statistics2_DevToDev::Statistics2_DevToDev(std::string appId, std::string appSecret)
    : appId_(std::move(appId)), appSecret_(std::move(appSecret)) {
    // Reads the id that `setUserData` stored. With nothing stored, `lastUserId_` stays empty and
    // no replacement is reported.
    if (const auto stored = KeyValue::raw().getText(KEY_LAST_ID)) {
        lastUserId_ = stored->get();
    }
}

StatisticsParameters Statistics2_DevToDev::withLevel(int level, const OptionalParameters& list,
                                                     const OptionalParameters& extra) const {
    StatisticsParameters result{{"launch", launch_}, {"level", level}};
    result.append(list);
    result.append(extra);
    return result;
}

void Statistics2_DevToDev::setUserData(const StatisticsUserData& data) {
    launch_ = data.launch;
    JSONObject user;
    // If "A" was the last id and the player is now "B", the message carries "A" as `userId` and
    // "B" as `newUserId`. On a first run, or with an unchanged id, only `userId` is sent.
    if (!lastUserId_.empty() && lastUserId_ != data.playerId) {
        user.set("userId", lastUserId_);
        user.set("newUserId", data.playerId);
        Log::info("[DevToDev] Replace UserID=*** to ***");
    } else {
        user.set("userId", data.playerId);
    }
    user.set("level", data.level);
    kDevToDevPlugin.sendMessage("InitialUserData", user);

    // The old id may be overwritten only now, since the message above needed it. The exchange
    // returns that old id, so storage is written only when the id has changed.
    if (std::exchange(lastUserId_, data.playerId) != data.playerId) {
        KeyValue::raw().setText(KEY_LAST_ID, data.playerId);
    }
    // The user data goes out before "Initialize", which is sent once per provider. Later calls
    // update only the user data.
    if (!std::exchange(isInitMade_, true)) {
        JSONObject application;
        application.set("appId", appId_);
        application.set("appSecret", appSecret_);
        kDevToDevPlugin.sendMessage("Initialize", application);
    }
}

void Statistics2_DevToDev::logLevelUp(int newLevel) {
    JSONObject arguments;
    arguments.set("level", newLevel);
    kDevToDevPlugin.sendMessage("LevelUp", arguments);
}

void Statistics2_DevToDev::logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters& extra) {
    logCustomEvent("Purchase Canceled", withLevel(Statistics2::currentLevel(), describe(payment), extra));
}

void Statistics2_DevToDev::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment,
                                                        const OptionalParameters& extra) {
    logCustomEvent("Purchase Initiated", withLevel(Statistics2::currentLevel(), describe(payment), extra));
}

void Statistics2_DevToDev::logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) {
    // A payment without a price is still reported, with the amount 0 and the currency "XXX". The
    // list from `describe` then simply has no price.
    const InAppPrice price = priceOrNothing(payment);
    JSONObject arguments;
    // Longer ids are cut to their first 60 bytes, and shorter ones pass unchanged.
    arguments.set("transaction", payment.storeTransactionId.substr(0, kMaxTransactionLength));
    arguments.set("price", amountOf(price));
    arguments.set("productId", payment.productId);
    arguments.set("currency", price.currency);
    arguments.set("event", "Purchase Finished");
    kDevToDevPlugin.sendMessage("RealPayment", arguments,
                                withLevel(Statistics2::currentLevel(), describe(payment), extra));
}

void Statistics2_DevToDev::logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& extra) {
    JSONObject arguments;
    arguments.set("id", payment.productId);
    arguments.set("type", payment.category);
    arguments.set("amount", payment.quantity);
    arguments.set("price", payment.price);
    arguments.set("currency", payment.currency);
    arguments.set("event", EVENT_ID_INNER_PURCHASE);
    kDevToDevPlugin.sendMessage("InAppPurchase", arguments,
                                withLevel(Statistics2::currentLevel(), describe(payment), extra));
}

void Statistics2_DevToDev::logFlowPoint(const std::string& category, const std::string& name) {
    logCustomEvent("Flow Point",
                   {{"launch", launch_}, {"category", category}, {"name", name}, {"id", category + " - " + name}});
}

void Statistics2_DevToDev::logLevelWin(int level, const OptionalParameters& extra) {
    // Uses the level passed in, not the current one, so the event names the level that was played
    // even if the two differ.
    logCustomEvent(EVENT_ID_LEVEL_WIN, withLevel(level, extra));
}

void Statistics2_DevToDev::logLevelLose(int level, const OptionalParameters& extra) {
    logCustomEvent("Level Lose", withLevel(level, extra));
}

void Statistics2_DevToDev::logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs) {
    // Step 1 produces two messages: the start marker -1, then the step itself. A sequence that
    // begins at a later step sends no start marker.
    if (stepId == 1) {
        logTutorialStep(DevToDevTutorialState_Start);
    }
    const StatisticsParameters list{{"launch", launch_},
                                    {"stepId", stepId},
                                    {"stepName", stepName},
                                    {"stepDuration", static_cast<int>(durationMs)}};
    logTutorialStep(stepId, createEvent("First Session Step"), list);
}

void Statistics2_DevToDev::logEvent(const std::string& name, const OptionalParameters& extra) {
    logCustomEvent(name, withLevel(Statistics2::currentLevel(), extra));
}

void Statistics2_DevToDev::logFirstSessionFinish(FirstSessionFinishReason reason, int, const std::string&) {
    // Every reason other than `Completed` is reported as skipped, with the step value 0. The last
    // step's id and title are not sent.
    logTutorialStep(reason == FirstSessionFinishReason::Completed ? DevToDevTutorialState_Finish
                                                                  : DevToDevTutorialState_Skipped);
}

void Statistics2_DevToDev::logServiceEvent(const std::string& type) {
    logCustomEvent("Service Event", {{"launch", launch_}, {"type", type}});
}

void Statistics2_DevToDev::logAhaMoment() {
    logCustomEvent(EVENT_ID_AHA_MOMENT, {{"launch", launch_}});
}

void Statistics2_DevToDev::setCustomValue(const std::string& key, const StatisticsParameters::Value& value) {
    kDevToDevPlugin.sendMessage("SetUserData", StatisticsParameters::Pair{key, value}.toJSON());
}

void PushNotificationsProviderDevToDev::init() {
    // Registration comes first because the message must carry the callback's number, by which the
    // plug-in's answer finds its way back. An answer without arguments or without a token is
    // handled as an empty token.
    const int callback = SdkCallbacks::registerCallback(owned(this, [this](const SdkParcel& answer) {
        onPushToken(answer.arguments ? answer.arguments->getString("token").value_or("") : "");
    }));
    JSONObject arguments;
    arguments.set("callback", callback);
    arguments.set("forcedMode", useNoDevToDevMode_ ? 1 : 0);
    kDevToDevPlugin.sendMessage("SetPushTokenCallback", arguments);
}

void PushNotificationsProviderDevToDev::onPushToken(const std::string& token) {
    Log::info("Receive push token: {}", token.empty() ? "" : "***");
    Log::info("DevToDev push token: {}", token.empty() ? "False" : "True");
    // Listeners are told even when no token came: they then receive a default-made `PushToken`
    // instead of an empty text.
    signalOnToken.raise(token.empty() ? PushToken() : token);
}

} // namespace zovav
