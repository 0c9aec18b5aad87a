/*
 * Declares a provider without fields: each line is built from the arguments of its own call. No
 * order of calls is needed, and the log shows what the game passed in, not the launch and level
 * that other providers add from memory.
 */
#pragma once

#include "tracking/IStatisticsProvider.h"

namespace zovav {

/// Writes every analytics call to the log, so that a tester can follow the stream in a debug build.
class Statistics2_Log : public IStatisticsProvider {
public:
    void setUserData(const StatisticsUserData& data) override;
    void logLevelUp(int newLevel) override;
    void logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logRealMoneyPaymentInitiated(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    // `extra` may be absent in the calls that take it; the log then says so instead of leaving a
    // gap.
    void logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& extra) override;
    void logFlowPoint(const std::string& category, const std::string& name) override;
    void logLevelWin(int level, const OptionalParameters& extra) override;
    void logLevelLose(int level, const OptionalParameters& extra) override;
    void logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs) override;
    void logEvent(const std::string& name, const OptionalParameters& extra) override;
    void logFirstSessionFinish(FirstSessionFinishReason reason, int lastId, const std::string& lastTitle) override;
    void logServiceEvent(const std::string& type) override;
    void logAhaMoment() override;
    // The value is printed with its type, so a number sent as text can be spotted.
    void setCustomValue(const std::string& key, const StatisticsParameters::Value& value) override;
};

} // namespace zovav
