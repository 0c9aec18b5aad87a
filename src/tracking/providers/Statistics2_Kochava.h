/*
 * Declares a provider that is configured once, at construction, and keeps no player data, so
 * events do not depend on an earlier `setUserData`.
 */
#pragma once

#include "tracking/IStatisticsProvider.h"

#include <set>

namespace zovav {

/// Sends wins, payments and the allowed events to Kochava. This game does not register it.
class Statistics2_Kochava : public IStatisticsProvider {
public:
    struct Config {
        bool isDebug = false;
        std::string appToken;
        // Names that `logEvent` lets through. Left empty, it blocks all of them, while payments,
        // wins and the aha moment still go out.
        std::set<std::string> events;
    };

    explicit Statistics2_Kochava(Config config);

    void logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& extra) override;
    void logLevelWin(int level, const OptionalParameters& extra) override;
    void logEvent(const std::string& name, const OptionalParameters& extra) override;
    void logAhaMoment() override;

private:
    // `arguments` describe the message itself and `list` holds the event's parameters; the default
    // suits messages that have none.
    void send(const std::string& message, const JSONObject& arguments, const OptionalParameters& list = {}) const;

    Config config_;
};

} // namespace zovav
