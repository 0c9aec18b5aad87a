#pragma once

#include "framework/core/Object.h"
#include "tracking/providers/AnalyticsPlugin.h"

namespace zovav {

/// Sends the events that have a token to Adjust. This game does not register it.
class Statistics2_Adjust : public IStatisticsProvider, public Object {
public:
    struct EventConfig {
        std::string token;
        bool sendParameters = false;
    };

    struct Config {
        bool isDebug = false;
        std::string appToken;
        std::map<std::string, EventConfig> events;
    };

    /// Goes through the provider made last, with the list whatever the event's configuration says.
    static void logDirectEvent(const std::string& name, const OptionalParameters& parameters = {},
                               JSONObject payload = {});

    explicit Statistics2_Adjust(Config config, AnalyticsPlugin plugin = kAdjustPlugin);

    std::optional<std::string> getTokenIdForEvent(const std::string& name) const;

    void logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logEvent(const std::string& name, const OptionalParameters& extra) override;

private:
    void send(const std::string& message, const JSONObject& arguments, const OptionalParameters& list = {}) const;

    Config config_;
    AnalyticsPlugin plugin_;
};

} // namespace zovav
