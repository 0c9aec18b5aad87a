/*
 * Fills the two log-in pop-ups and turns their buttons into signals for the opener. In the merge
 * pop-up a tap travels from a profile's viewer through choose to the pop-up's own signal.
 */
#include "social/login/LogInPopUps.h"

#include "framework/text/NumbersFormat.h"

namespace zovav {

void MergeProfileInfoViewer::init(const MergeProfileDiff& diff) {
    labelLevels_->setText(NumbersFormat::formatLongNumber(diff.level));
    labelCoins_->setText(NumbersFormat::formatLongNumber(diff.coins));
    labelCrystals_->setText(NumbersFormat::formatLongNumber(diff.crystals));
    // `diff` is captured by value because the click comes long after init has returned.
    buttonLoad_->signalOnClick.add(this, [this, diff] { signalOnLoadClick.raise(diff); });
}

PopUpRequest<MergeProfilesPopUp> MergeProfilesPopUp::createPopUp(GameScene& parent, MergeProfileResult result) {
    return openPopUp<MergeProfilesPopUp>(parent, "MergeProfilesPopUp", std::move(result));
}

// value() throws on an empty optional, so the opener has to check both profiles first, as the
// merge route does in onChecked.
void MergeProfilesPopUp::init(const MergeProfileResult& result) {
    currentPlayer_->init(result.currentPlayer.value());
    previousPlayer_->init(result.previousPlayer.value());
    currentPlayer_->signalOnLoadClick.add(this, &MergeProfilesPopUp::choose);
    previousPlayer_->signalOnLoadClick.add(this, &MergeProfilesPopUp::choose);
}

void MergeProfilesPopUp::choose(const MergeProfileDiff& profile) {
    // Once hiding has started, further taps are ignored, so a quick tap on the other profile
    // cannot send a second choice.
    if (!hideStarted()) {
        signalOnLoadClick.raise(profile);
        hide();
    }
}

PopUpRequest<SocialLogInPopUp> SocialLogInPopUp::createPopUp(GameScene& parent) {
    return openPopUp<SocialLogInPopUp>(parent, "SocialLogIn");
}

void SocialLogInPopUp::onStart() {
    signalOnClose.AddListener(signalSkip);
    onChoice(*logInButton_, signalLogIn);
    // Both of these buttons are optional, so a layout may lack either; logInButton_ is
    // dereferenced without a check.
    if (skipButton_) {
        onChoice(*skipButton_, signalSkip);
    }
    if (okButton_) {
        onTap(*okButton_, [this] { hideInitiated(); });
    }
}

} // namespace zovav
