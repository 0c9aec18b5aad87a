/*
 * Declares two independent users of the DevToDev plug-in: one sends statistics, the other asks for
 * the push token and raises it as a signal. The statistics provider depends on `setUserData` being
 * called before anything else is logged, because that call sets the launch count and initializes
 * the service.
 */
#pragma once

#include "framework/native/PushNotifications.h"
#include "tracking/IStatisticsProvider.h"

namespace zovav {

/// Sends everything to the DevToDev plug-in, with the launch count and mostly the current level.
class Statistics2_DevToDev : public IStatisticsProvider {
public:
    // Loads the last player id but sends nothing. The id and secret given here wait for the first
    // `setUserData`.
    Statistics2_DevToDev(std::string appId, std::string appSecret);

    void setUserData(const StatisticsUserData& data) override;
    void logLevelUp(int newLevel) override;
    void logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logRealMoneyPaymentInitiated(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& extra) override;
    void logFlowPoint(const std::string& category, const std::string& name) override;
    void logLevelWin(int level, const OptionalParameters& extra) override;
    void logLevelLose(int level, const OptionalParameters& extra) override;
    void logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs) override;
    void logEvent(const std::string& name, const OptionalParameters& extra) override;
    void logFirstSessionFinish(FirstSessionFinishReason reason, int lastId, const std::string& lastTitle) override;
    void logServiceEvent(const std::string& type) override;
    void logAhaMoment() override;
    void setCustomValue(const std::string& key, const StatisticsParameters::Value& value) override;

private:
    /// The launch count and the level, then the entries of both lists.
    StatisticsParameters withLevel(int level, const OptionalParameters& list,
                                   const OptionalParameters& extra = {}) const;

    std::string appId_;
    std::string appSecret_;
    // The player id reported last, possibly in an earlier run, or empty if there was none. It is
    // compared with the new id to detect a change of player.
    std::string lastUserId_;
    // Stays -1 until `setUserData` delivers the real count, so events logged earlier carry -1.
    int launch_ = -1;
    // Set by the first `setUserData`, so that "Initialize" is not sent twice.
    bool isInitMade_ = false;
};

/// Gets the push token from the DevToDev plug-in.
class PushNotificationsProviderDevToDev : public IPushNotificationProvider, public Object {
public:
    explicit PushNotificationsProviderDevToDev(bool useNoDevToDevMode) : useNoDevToDevMode_(useNoDevToDevMode) {}

    void init() override;

private:
    void onPushToken(const std::string& token);

    // Passed to the plug-in by `init` as "forcedMode", 1 for true and 0 for false.
    bool useNoDevToDevMode_;
};

} // namespace zovav
