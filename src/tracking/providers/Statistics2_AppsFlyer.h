#pragma once

#include "framework/config/GameConfig.h"
#include "framework/core/Object.h"
#include "platform/ports/AnalyticsPorts.h"
#include "tracking/IStatisticsProvider.h"

namespace zovav {

/// Tells the attribution plug-in what matters for attribution, and opens store pages and invites through it.
/// The static operations reach the provider made last, and do nothing without one.
class Statistics2_AppsFlyer : public IStatisticsProvider, public Object {
public:
    using Config = GameConfig::AppsFlyerConfig;

    /// Receives no link on failure.
    using UrlCallback = std::function<void(const std::optional<std::string>& url)>;

    /// Bypasses the hub and the allow-list.
    static void logDirectEvent(const std::string& name, const OptionalParameters& parameters = {});

    static bool isCrossPromoSupported();
    static bool openCrossPromoPackage(const std::string& campaign, const ApplicationPackage& package);

    /// A request that is still unanswered fails when the next one is made.
    static void getInviteLink(const std::string& channel, const std::string& campaign, UrlCallback callback);

    explicit Statistics2_AppsFlyer(Config config);

    void logLevelUp(int newLevel) override;
    void logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& extra) override;
    void logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs) override;
    void logEvent(const std::string& name, const OptionalParameters& extra) override;
    void logAhaMoment() override;

private:
    void sendEvent(const std::string& name, const AttributionPort::Values& values) const;
    void sendNonVitalEvent(const std::string& name, const AttributionPort::Values& values) const;
    void openStore(const std::string& campaign, const std::string& package);
    void createInviteLink(const std::string& channel, const std::string& campaign, UrlCallback callback);
    void deliverLink(const std::string& link);

    Config config_;
    std::map<std::string, std::string> supportedEvents_;
    UrlCallback urlCallback_;
    bool crossPromoClickActive_ = false;
};

} // namespace zovav
