/*
 * Declares a provider whose readiness is static and whose player data is per object. `onSdkReady`
 * opens the way for every instance at once, whereas `setUserData` must be called on each one. The
 * private helpers are const and build parameters from the stored launch and level, so the order of
 * calls decides what an event carries.
 */
#pragma once

#include "platform/ports/SocialPort.h"
#include "tracking/IStatisticsProvider.h"

namespace zovav {

/// Sends app events through the social network's SDK. Those that come before it is ready are dropped.
class Statistics2_Facebook : public IStatisticsProvider {
public:
    /// The social layer calls this when the SDK has finished initialising, successfully or not.
    static void onSdkReady();
    // Callers inside the class use this as a gate before they touch the social port; it may write
    // a warning, so it is more than a plain getter.
    static bool canSendEvents();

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

private:
    using Parameters = SocialPort::EventParameters;

    // `parameters` is taken by value because the extras and defaults are merged into it; the
    // caller's own map stays as it was and can be reused for another event.
    void logFacebookEvent(const std::string& name, Parameters parameters = {}, const OptionalParameters& extra = {},
                          std::optional<float> valueToSum = {}) const;
    void logPayment(const std::string& name, const RealMoneyPayment& payment, const OptionalParameters& extra) const;
    Parameters appendDefaultParameters(Parameters parameters) const;

    // -1 marks that `setUserData` has not supplied a value yet, and it is sent as it stands.
    int launch_ = -1;
    int currentLevel_ = -1;
};

} // namespace zovav
