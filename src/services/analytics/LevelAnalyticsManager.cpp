/*
 * Builds a report for each level event and posts it in the background, without waiting for an
 * answer. The public methods differ in where the level comes from: opens, wins and losses bring
 * their own, while payments and additional moves borrow the level and assistance remembered from
 * the last report. They all end in reportEvent(), which remembers the level before it decides
 * whether to send.
 */
#include "services/analytics/LevelAnalyticsManager.h"

#include "backend/client/Api.h"
#include "framework/config/GameConfig.h"
#include "framework/storage/SecuredKeyValue.h"
#include "platform/Environment.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/AnalyticsManager.h"
#include "tracking/Statistics2.h"
#include "tracking/providers/AnalyticsPlugin.h"

namespace zovav {

namespace {

constexpr const char* STORAGE_PLAYER_STATS = "analytics.stats.level";

} // namespace

Routine LevelAnalyticsManager::init() {
    // The level is stored so that a payment made after a restart, before any level is opened,
    // still has one to count against. The assistance is not stored.
    return SecuredKeyValue::readAsyncInto(STORAGE_PLAYER_STATS, this, &LevelAnalyticsManager::lastReportedLevel_);
}

void LevelAnalyticsManager::reportSimpleEvent(LevelAnalyticsEvent event, const AnalyticsLevel& level) {
    reportEvent(event, level.variant, level.assistanceLevel, createDefaultData());
    // An empty optional compares unequal to any value, so the first report of a run always sets
    // the custom value; later ones do so only on a change.
    if (std::exchange(lastReportedAssist_, level.assistanceLevel) != level.assistanceLevel) {
        Statistics2::setCustomValue("Assistance", static_cast<int>(level.assistanceLevel));
    }
}

void LevelAnalyticsManager::logRealMoneyPayment(const InAppPrice& price) {
    JSONObject data = createDefaultData();
    data.set("price", AnalyticsUtilities::amountOf(price)).set("currency", price.currency);
    // The argument is this object's own field. That is harmless, as updateLastReportedLevel()
    // finds it equal to itself and writes nothing.
    reportEvent(LevelAnalyticsEvent::Payment, lastReportedLevel_, getPlayerAssist(), data);
}

void LevelAnalyticsManager::logAdditionalMoves() {
    reportEvent(LevelAnalyticsEvent::LevelAdditionalMoves, lastReportedLevel_, getPlayerAssist(), createDefaultData());
}

AssistanceLevel LevelAnalyticsManager::getPlayerAssist() const {
    return lastReportedAssist_ ? *lastReportedAssist_ : AnalyticsLinks::Instance().playerAssistance();
}

JSONObject LevelAnalyticsManager::createDefaultData() const {
    JSONObject state;
    AnalyticsManager::Instance().appendLevelState(lastReportedLevel_.levelId, state);
    return JSONObject().set("state", state);
}

void LevelAnalyticsManager::reportEvent(LevelAnalyticsEvent event, const LevelVariantId& level,
                                        AssistanceLevel assistance, const JSONObject& data) {
    // Comes before the check below, so a level without a positive id or a version is remembered
    // too. A payment that follows it is then not sent either.
    updateLastReportedLevel(level);
    if (level.levelId <= 0 || level.version.value_or("").empty()) {
        return;
    }
    Api& api = Api::Instance();
    JSONObject report;
    report.set("payer", !api.currentPlayer().paymentHistory.empty());
    report.set("event", static_cast<int>(event));
    report.set("level", level.levelId);
    report.set("version", level.version);
    report.set("gameVersion", applicationVersion());
    report.set("platform", GameConfig::Platform);
    report.set("assist", static_cast<int>(assistance));
    report.set("data", data);
    api.apiAuthRequestExternal(Api::BACKGROUND_ACTION_TIMEOUT, GameConfig::levelAnalyticsApiUrl(), "/play/level-event/",
                               report, nullptr);
}

void LevelAnalyticsManager::updateLastReportedLevel(const LevelVariantId& level) {
    if (level.levelId != lastReportedLevel_.levelId || level.version != lastReportedLevel_.version) {
        lastReportedLevel_ = level;
        SecuredKeyValue::writeAsyncLater(STORAGE_PLAYER_STATS, level);
    }
}

} // namespace zovav
