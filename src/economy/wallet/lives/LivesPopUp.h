#pragma once

#include "shell/popups/PopUp.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// The lives, with the ways to get more. Each button raises its signal and closes the pop-up.
class LivesPopUp : public PopUp {
public:
    enum class Mode { Full, Unlimited, NotFullVideo, NotFullNoVideo };

    static PopUpRequest<LivesPopUp> createPopUp(GameScene& parent);
    static Mode getCurrentMode();

    void init(Mode mode);

    Signal<> signalAskLivesClick;
    Signal<> signalRefillLivesClick;
    Signal<> signalShowRewardedClick;
    Signal<> signalInviteFriendsClick;

    Bound<CandyButton> askFriendsButton{this, "askFriendsButton"};
    Bound<CandyButton> inviteFriendsButton{this, "inviteFriendsButton"};

private:
    void showRefill();

    Bound<CandyButton> refillButton_{this, "refillButton"};
    Bound<CandyButton> rewardButton_{this, "rewardButton"};
    Bound<StateLayout> stateLayout_{this, "mode"};
    Bound<Node> hearts_{this, "hearts"};
};

} // namespace zovav
