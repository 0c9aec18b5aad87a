#pragma once

#include "tracking/InAppPrice.h"
#include "tracking/StatisticsParameters.h"

#include <cstdint>

namespace zovav {

/// Who is playing. Offline the id is the device identifier: never log it.
struct StatisticsUserData {
    std::string playerId;
    int launch = 1;
    int level = 0; ///< The player's next level.
};

/// A purchase for real money, at any of its stages.
struct RealMoneyPayment {
    std::string transactionId; ///< As the payment flow has it at that moment.
    std::string productId;
    std::optional<InAppPrice> price;
    std::string category;
    std::string storeTransactionId; ///< From the store's product; empty without one.
};

/// A spend of in-game currency.
struct InnerMoneyPayment {
    std::string productId;
    int quantity = 1;
    int price = 0;
    std::string currency;
    std::string category;
};

enum class FirstSessionFinishReason { Completed, Skipped };

/// One tracking service. It overrides the calls that it has a use for.
class IStatisticsProvider {
public:
    virtual ~IStatisticsProvider() = default;

    virtual void setUserData(const StatisticsUserData&) {}
    virtual void logLevelUp(int /*newLevel*/) {}
    virtual void logRealMoneyPaymentCancel(const RealMoneyPayment&, const OptionalParameters&) {}
    virtual void logRealMoneyPaymentInitiated(const RealMoneyPayment&, const OptionalParameters&) {}
    virtual void logRealMoneyPayment(const RealMoneyPayment&, const OptionalParameters&) {}
    virtual void logInnerMoneyPayment(const InnerMoneyPayment&, const OptionalParameters&) {}
    virtual void logFlowPoint(const std::string& /*category*/, const std::string& /*name*/) {}
    virtual void logLevelWin(int /*level*/, const OptionalParameters&) {}
    virtual void logLevelLose(int /*level*/, const OptionalParameters&) {}
    virtual void logFirstSessionStep(int /*stepId*/, const std::string& /*stepName*/, std::int64_t /*durationMs*/) {}
    virtual void logEvent(const std::string& /*name*/, const OptionalParameters&) {}
    virtual void logFirstSessionFinish(FirstSessionFinishReason, int /*lastId*/, const std::string& /*lastTitle*/) {}
    virtual void logServiceEvent(const std::string& /*type*/) {}
    virtual void logAhaMoment() {}
    virtual void setCustomValue(const std::string& /*key*/, const StatisticsParameters::Value&) {}
};

} // namespace zovav
