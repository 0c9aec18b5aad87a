#pragma once

#include "economy/store/widgets/BackwardTimer.h"
#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "economy/wallet/coins/CoinsQuantityAutoupdate.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/ProgressBar.h"

namespace zovav {

/// A label that follows the piggy bank's count, as the coin counters follow the balance.
class PiggyCoinsQuantityAutoupdate : public CoinsQuantityAutoupdate {
public:
    void updateCount() override;

protected:
    void onEnable() override;
    void onDisable() override;
};

/// A mark on the bank's bar: 7,000 coins, from which it can be bought, and 12,000, a full bank.
class PiggyEventGoal : public Component {
public:
    enum class EventGoalState { ToAchieve = 1, Achieved };

    void setState(EventGoalState state) { eventGoalStateLayout_->setState(state); }

private:
    Bound<StateLayout> eventGoalStateLayout_{this, "goalState"};
};

class PiggyEventBar : public Component {
public:
    void init();

private:
    Bound<ProgressBar> progressRunner_{this, "progress"};
    Bound<PiggyEventGoal> minGoal_{this, "minGoal"};
    Bound<PiggyEventGoal> maxGoal_{this, "maxGoal"};
};

/// The one pop-up of the piggy bank: filling, ready to buy, full, and the coins of a bought bank flying home.
class PiggyEventPopUp : public PopUp {
public:
    enum class Mode {
        InitialMode = 0,
        CanBuyMode,
        FullMode,
        RewardMode,
        AdditionalMode,
        AdditionalRewardedMode,
    };

    static PopUpRequest<PiggyEventPopUp> createPopUp(GameScene& parent);
    static Mode getCurrentMode();

    void init();

    /// The purchase button: the pop-up hides without `signalOnClose`.
    SignalVoid signalPurchasePiggyBankClick;

protected:
    void onStart() override;
    void onPopUpFullyVisible() override;

private:
    void setMode(Mode mode);
    void setTimer();
    void updatePurchaseLabel();
    void updatePiggyCoins(int amount);
    void launchCoinsFlyAnimation();
    void onCoinsAdded(int amount);
    void onCoinsFlyAnimationEnd();
    void onOkClick();
    void onPurchaseClick();

    Mode mode_ = Mode::InitialMode;
    int scoreToAddDuringAnimation_ = 0;
    Bound<StateLayout> stateLayout_{this, "modeState"};
    Bound<PiggyEventBar> piggyEventBar_{this, "piggyEventBar"};
    Bound<BackwardTimer> timerLabel_{this, "timer"};
    Bound<Label> coinsLabel_{this, "bankCoins"};
    Bound<CandyButton> okButton_{this, "okButton"};
    Bound<CandyButton> purchaseButton_{this, "purchaseButton"};
    Bound<Node> guiCoins_{this, "guiCoins"};
    Bound<CoinsFlyAnimation> coinsFlyAnimation_{this, "coinsFly"};
};

/// The bank's button on the hub, with its countdown; it hides while no bank runs.
class PiggyEventSticker : public Component {
public:
    void init();
    void show();
    void hide();
    void setTimer();
    static void onPiggyBankClick();

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    Bound<GGButton> piggyButton_{this, "piggyButton"};
    Bound<BackwardTimer> piggyBackwardTimer_{this, "piggyTimer"};
};

} // namespace zovav
