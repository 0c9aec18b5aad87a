#pragma once

#include "economy/wallet/coins/CoinsQuantityAutoupdate.h"
#include "economy/wallet/daily/DailyBonusManager.h"
#include "economy/wallet/daily/Wheel.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// One won prize, which flies to its button of the hub when it is taken.
class DailyBonusPrize : public Component {
public:
    void setIcon(const Sprite* sprite, const std::string& text);
    void showFlyAnimation(float duration);

    Handle<Node> flyTo;

private:
    Bound<Label> quantity_{this, "quantity"};
    Bound<SpriteWidget> icon_{this, "icon"};
    Bound<SpriteWidget> iconFly_{this, "iconFly"};
};

/// One spin of the daily wheel, from the offer to the prize. The prize is drawn when the pop-up opens.
class DailyBonusPopUp : public PopUp {
public:
    struct Params {
        DailyBonusMode mode = DailyBonusMode::NotAvailable;
        int spinsUsed = 0;
        int sector = 0;
    };

    static PopUpRequest<DailyBonusPopUp> createPopUp(GameScene& parent, Params params);

    void init(Params params);

    /// Spins the wheel, once the video has been watched.
    void spin();

    Signal<> onGetVideoClick;
    /// The prize has been paid and has flown away; the pop-up is closing.
    Signal<> signalGetRewardClick;
    /// Raised when the spin starts, and again when its prize is taken.
    Signal<> signalOnGiftReceived;

protected:
    /// Attribute: `prizeSound`.
    void configure(Attributes& attributes) override;

private:
    enum class PopUpZoneState { Start = 1, OnlyWheel = 2, Prize = 3 };
    enum class TypePrizeState { Simple = 1, JackPot = 2, None = 3 };

    void showMode(const Params& params);
    void block();
    void onWatchVideoClick();
    void onWheelEnd();
    void showPrizes(const BonusGift& gift);
    void onGetRewardClick();

    Bound<StateLayout> popUpZoneStateLayout_{this, "zone"};
    Bound<StateLayout> gainBonusLayout_{this, "mode"};
    Bound<StateLayout> prizeHolder_{this, "prizeHolder"};
    Bound<Wheel> wheel_{this, "wheel"};
    Bound<Label> messageText_{this, "message"};
    Bound<Label> prizeTitle_{this, "prizeTitle"};
    Bound<CandyButton> startButton_{this, "startButton"};
    Bound<CandyButton> getVideoBtn_{this, "getVideoBtn"};
    Bound<CandyButton> getNoVideoBtn_{this, "getNoVideoBtn"};
    Bound<DailyBonusPrize> mainPrize_{this, "mainPrize"};
    Bound<Node> jackpotList_{this, "jackpotList"};
    Bound<Node> closeButton_{this, "closeButton"};
    MaybeBound<CoinsQuantityAutoupdate> coinsCounter_{this, "coins"};
    std::string soundOnPrize_;

    std::optional<BonusGift> gift_;
    std::vector<Handle<DailyBonusPrize>> prizes_;
    bool isVideoRequested_ = false;
    bool isRewardTaken_ = false;
};

} // namespace zovav
