/*
 * Keeps the provider's latest answer and passes it to callers, either at once or through a signal
 * when it arrives. The provider's signal leads to onTokenArrived, which stores the token and then
 * wakes those waiting.
 */
#include "framework/native/PushNotifications.h"

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"

namespace zovav {

namespace {

struct PushTokenState : Singleton<PushTokenState> {
    std::unique_ptr<IPushNotificationProvider> provider;
    PushToken token;
    // Kept apart from the token, because an answer without a token is still an answer.
    bool hasAnswer = false;
    SignalVoid signalOnTokenReceived;

    void onTokenArrived(const PushToken& newToken) {
        // State is set before the signal is raised, so a listener that asks again is served at
        // once.
        hasAnswer = true;
        token = newToken;
        signalOnTokenReceived.raise();
    }

    void deliver(PushNotifications::TokenCallback& callback) const {
        // An empty token counts as a failure, like an absent one.
        const bool success = token && !token->empty();
        takeAndCall(callback, success, success ? token : std::nullopt);
    }
};

} // namespace

void PushNotifications::init(std::unique_ptr<IPushNotificationProvider> provider) {
    PushTokenState& state = PushTokenState::Instance();
    state.provider = std::move(provider);
    if (state.provider) {
        // Connected before init, so an answer given during that call is not lost.
        state.provider->signalOnToken.add(&state, &PushTokenState::onTokenArrived);
        state.provider->init();
    }
}

void PushNotifications::onPushNotificationTokenReady(TokenCallback callback) {
    PushTokenState& state = PushTokenState::Instance();
    if (state.hasAnswer) {
        state.deliver(callback);
    } else {
        state.signalOnTokenReceived.add(&state, [&state, callback]() mutable { state.deliver(callback); });
    }
}

PushToken PushNotifications::getCurrentToken() {
    return PushTokenState::Instance().token;
}

Signal<>& PushNotifications::signalOnTokenReceived() {
    return PushTokenState::Instance().signalOnTokenReceived;
}

} // namespace zovav
