#include "tracking/Statistics2.h"

#include "framework/core/Singleton.h"
#include "platform/Log.h"

#include <utility>

namespace zovav {

namespace {

struct Hub : Singleton<Hub> {
    std::vector<std::shared_ptr<IStatisticsProvider>> providers;
    std::optional<StatisticsUserData> userData;
    bool isReady = false;
};

template <class Operation, class... Arguments>
void fanOut(Operation operation, const Arguments&... arguments) {
    for (const auto& provider : Hub::Instance().providers) {
        guarded([&] { (provider.get()->*operation)(arguments...); });
    }
}

} // namespace

void Statistics2::addProvider(std::shared_ptr<IStatisticsProvider> provider) {
    Hub::Instance().providers.push_back(std::move(provider));
}

void Statistics2::init() {
    Hub& hub = Hub::Instance();
    if (!std::exchange(hub.isReady, true) && hub.userData) {
        fanOut(&IStatisticsProvider::setUserData, *hub.userData);
    }
}

void Statistics2::setPlayerContext(UserData data) {
    Hub& hub = Hub::Instance();
    hub.userData = std::move(data);
    if (hub.isReady) {
        fanOut(&IStatisticsProvider::setUserData, *hub.userData);
    }
}

const std::optional<Statistics2::UserData>& Statistics2::userData() {
    return Hub::Instance().userData;
}

int Statistics2::currentLevel() {
    return userData() ? userData()->level : 0;
}

void Statistics2::logLevelUp(int newLevel) {
    auto& context = Hub::Instance().userData;
    if (context && newLevel > context->level) {
        context->level = newLevel;
        fanOut(&IStatisticsProvider::logLevelUp, newLevel);
    }
}

void Statistics2::logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters& parameters) {
    fanOut(&IStatisticsProvider::logRealMoneyPaymentCancel, payment, parameters);
}

void Statistics2::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment, const OptionalParameters& parameters) {
    fanOut(&IStatisticsProvider::logRealMoneyPaymentInitiated, payment, parameters);
}

void Statistics2::logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& parameters) {
    fanOut(&IStatisticsProvider::logRealMoneyPayment, payment, parameters);
}

void Statistics2::logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& parameters) {
    fanOut(&IStatisticsProvider::logInnerMoneyPayment, payment, parameters);
}

void Statistics2::logFlowPoint(const std::string& category, const std::string& name) {
    fanOut(&IStatisticsProvider::logFlowPoint, category, name);
}

void Statistics2::logLevelWin(int level, const OptionalParameters& parameters) {
    fanOut(&IStatisticsProvider::logLevelWin, level, parameters);
}

void Statistics2::logLevelLose(int level, const OptionalParameters& parameters) {
    fanOut(&IStatisticsProvider::logLevelLose, level, parameters);
}

void Statistics2::logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs) {
    fanOut(&IStatisticsProvider::logFirstSessionStep, stepId, stepName, durationMs);
}

void Statistics2::logEvent(const std::string& name, const OptionalParameters& parameters) {
    fanOut(&IStatisticsProvider::logEvent, name, parameters);
}

void Statistics2::logFirstSessionFinish(FirstSessionFinishReason reason, int lastId, const std::string& lastTitle) {
    fanOut(&IStatisticsProvider::logFirstSessionFinish, reason, lastId, lastTitle);
}

void Statistics2::logServiceEvent(const std::string& type) {
    fanOut(&IStatisticsProvider::logServiceEvent, type);
}

void Statistics2::logAhaMoment() {
    fanOut(&IStatisticsProvider::logAhaMoment);
}

void Statistics2::setCustomValue(const std::string& key, const StatisticsParameters::Value& value) {
    fanOut(&IStatisticsProvider::setCustomValue, key, value);
}

} // namespace zovav
