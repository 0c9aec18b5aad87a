#pragma once

#include "backend/social/SocialAuthData.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/Buttons.h"
#include "stage/widgets/Label.h"

namespace zovav {

/// One of the two profiles to choose from.
class MergeProfileInfoViewer : public Component {
public:
    void init(const MergeProfileDiff& diff);

    Signal<MergeProfileDiff> signalOnLoadClick;

private:
    Bound<Label> labelLevels_{this, "levels/value"};
    Bound<Label> labelCoins_{this, "coins/value"};
    Bound<Label> labelCrystals_{this, "crystals/value"};
    Bound<CandyButton> buttonLoad_{this, "buttonLoad"};
};

/// Asks which profile to keep when the social account already belongs to another.
class MergeProfilesPopUp : public PopUp {
public:
    /// `result` must hold both profiles.
    static PopUpRequest<MergeProfilesPopUp> createPopUp(GameScene& parent, MergeProfileResult result);
    void init(const MergeProfileResult& result);

    Signal<MergeProfileDiff> signalOnLoadClick;

private:
    void choose(const MergeProfileDiff& profile);

    Bound<MergeProfileInfoViewer> currentPlayer_{this, "currentPlayer"};
    Bound<MergeProfileInfoViewer> previousPlayer_{this, "previousPlayer"};
};

/// A prompt to log in. Its opener listens to the two signals; closing it counts as skipping.
class SocialLogInPopUp : public PopUp {
public:
    static PopUpRequest<SocialLogInPopUp> createPopUp(GameScene& parent);

    SignalVoid signalLogIn;
    SignalVoid signalSkip;

protected:
    void onStart() override;

private:
    Bound<CandyButton> logInButton_{this, "logInButton"};
    MaybeBound<CandyButton> skipButton_{this, "skipButton"};
    MaybeBound<CandyButton> okButton_{this, "okButton"};
};

} // namespace zovav
