/*
 * Forwards a selection of the game's statistics to the engine's analytics port as custom events.
 * Most go through `sendWithLevel`, which adds the level as text, while flow points carry no
 * parameters. The extra lists that callers pass are ignored throughout.
 */
#include "tracking/providers/Statistics2_EngineAnalytics.h"

#include "platform/ports/AnalyticsPorts.h"
#include "platform/ports/Ports.h"
#include "tracking/Statistics2.h"

#include <fmt/format.h>

namespace zovav {

namespace {

void sendWithLevel(const std::string& name, int level, EngineAnalyticsPort::Parameters parameters = {}) {
    // Level 7 becomes "0007" and level 12 "0012", which sort in numeric order, while "12" would
    // come before "7". Four digits is a minimum width, so 12345 is sent in full.
    parameters["level"] = fmt::format("{:04}", level); // Padded, because the service sorts texts.
    ports().engineAnalytics->customEvent(name, parameters);
}

void sendPayment(const std::string& name, const RealMoneyPayment& payment) {
    // Only the category and product are sent with the level, so neither the price nor the store
    // transaction reaches this service.
    sendWithLevel(name, Statistics2::currentLevel(),
                  {{"category", payment.category}, {"productId", payment.productId}});
}

} // namespace

void Statistics2_EngineAnalytics::setUserData(const StatisticsUserData& data) {
    ports().engineAnalytics->setUserId(data.playerId);
}

void Statistics2_EngineAnalytics::logLevelUp(int newLevel) {
    sendWithLevel("LevelUp", newLevel);
}

void Statistics2_EngineAnalytics::logRealMoneyPaymentCancel(const RealMoneyPayment& payment,
                                                            const OptionalParameters&) {
    sendPayment("Payment.Cancel", payment);
}

void Statistics2_EngineAnalytics::logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters&) {
    sendPayment("Payment.Success", payment);
}

void Statistics2_EngineAnalytics::logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters&) {
    sendWithLevel("InnerPayment", Statistics2::currentLevel(),
                  {{"category", payment.category}, {"productId", payment.productId}, {"price", payment.price}});
}

void Statistics2_EngineAnalytics::logFlowPoint(const std::string& category, const std::string& name) {
    // The category and name form the event's own name, so each pair counts as a separate event,
    // such as "Shop - Open".
    ports().engineAnalytics->customEvent(category + " - " + name, {});
}

void Statistics2_EngineAnalytics::logLevelWin(int level, const OptionalParameters&) {
    sendWithLevel("LevelWin", level);
}

void Statistics2_EngineAnalytics::logLevelLose(int level, const OptionalParameters&) {
    sendWithLevel("LevelLose", level);
}

} // namespace zovav
