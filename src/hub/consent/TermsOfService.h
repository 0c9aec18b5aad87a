#pragma once

#include "framework/core/Singleton.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// Asks the player to accept the terms and the privacy policy. Only accepting closes it.
class TermsOfServicePopUp : public PopUp {
public:
    enum class Mode { Terms, Reconsider };

    static PopUpRequest<TermsOfServicePopUp> createPopUp(GameScene& parent);

    void init();

private:
    void onReject();

    Bound<StateLayout> stateLayout_{this, "stateLayout"};
    Bound<Label> labelReconsiderDescriptionEmail_{this, "labelReconsiderDescriptionEmail"};
};

/// The step of the start-up before which nothing about the player leaves the device.
class EnsureTermsOfServiceRoute : public Singleton<EnsureTermsOfServiceRoute> {
public:
    /// Ends at once if consent was given before, and otherwise when it has been.
    static LoadingTaskPtr showConsentLoadingTask();

    static bool hasConsent();

    Signal<> signalOnTermsApproved;

private:
    static void startRoute(const CallbackVoid& callback);
    static void saveConsent();
};

} // namespace zovav
