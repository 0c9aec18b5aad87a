#pragma once

#include "tracking/IStatisticsProvider.h"

#include <memory>

namespace zovav {

/// The analytics hub: every call goes at once to every provider, in the order in which they were added. A provider
/// that fails is logged, and the others still get the call. Main thread only.
class Statistics2 {
public:
    using UserData = StatisticsUserData;

    /// The parameter under which callers put a sub-action.
    static constexpr const char* SUB_ACTION_KEY = "action";

    static void addProvider(std::shared_ptr<IStatisticsProvider> provider);

    /// Marks the hub ready. Only the player context waits for that.
    static void init();

    static void setPlayerContext(UserData data);
    static const std::optional<UserData>& userData();

    /// The context's level, or 0 while there is none.
    static int currentLevel();

    /// Dropped unless it is above the context's level.
    static void logLevelUp(int newLevel);

    static void logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters& parameters = {});
    static void logRealMoneyPaymentInitiated(const RealMoneyPayment& payment,
                                             const OptionalParameters& parameters = {});
    static void logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& parameters = {});
    static void logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& parameters = {});
    static void logFlowPoint(const std::string& category, const std::string& name);
    static void logLevelWin(int level, const OptionalParameters& parameters = {});
    static void logLevelLose(int level, const OptionalParameters& parameters = {});
    static void logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs);
    static void logEvent(const std::string& name, const OptionalParameters& parameters = {});
    static void logFirstSessionFinish(FirstSessionFinishReason reason, int lastId, const std::string& lastTitle);
    static void logServiceEvent(const std::string& type);
    static void logAhaMoment();
    static void setCustomValue(const std::string& key, const StatisticsParameters::Value& value);
};

} // namespace zovav
