#pragma once

#include "framework/core/Object.h"
#include "tracking/IStatisticsProvider.h"

#include <functional>

namespace zovav {

/// Sends events and payments to AppMetrica, each store transaction only once. This game does not register it.
class Statistics2_AppMetrica : public IStatisticsProvider, public Object {
public:
    struct Config {
        std::string apiKey;
        bool isDebug = false;
        std::function<void(StatisticsParameters&)> extraDataWriter; ///< May add to the list of every event.
    };

    /// Goes through the provider made last.
    static void logDirectEvent(const std::string& name, const OptionalParameters& parameters = {});

    explicit Statistics2_AppMetrica(Config config);

    void logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logRealMoneyPaymentInitiated(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& extra) override;
    void logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs) override;
    void logEvent(const std::string& name, const OptionalParameters& extra) override;
    void logAhaMoment() override;

private:
    void send(const std::string& message, const JSONObject& arguments, const OptionalParameters& list = {}) const;

    Config config_;
};

} // namespace zovav
