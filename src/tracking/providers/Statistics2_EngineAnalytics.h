/*
 * Declares a provider that holds no fields of its own and overrides just part of the statistics
 * interface. Calls it leaves out, such as `logEvent`, `logAhaMoment` or
 * `logRealMoneyPaymentInitiated`, fall through to whatever the base class does with them, so a new
 * event needs an override here.
 */
#pragma once

#include "tracking/IStatisticsProvider.h"

namespace zovav {

/// Sends a few custom events, without the callers' parameters, to the engine's analytics service.
class Statistics2_EngineAnalytics : public IStatisticsProvider {
public:
    void setUserData(const StatisticsUserData& data) override;
    void logLevelUp(int newLevel) override;
    void logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& extra) override;
    void logFlowPoint(const std::string& category, const std::string& name) override;
    void logLevelWin(int level, const OptionalParameters& extra) override;
    void logLevelLose(int level, const OptionalParameters& extra) override;
};

} // namespace zovav
