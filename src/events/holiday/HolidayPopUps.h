#pragma once

#include "backend/rewards/BonusGift.h"
#include "economy/store/widgets/ItemFlyAnimation.h"
#include "economy/store/widgets/SaleItemsView.h"
#include "economy/wallet/coins/CoinsQuantityAutoupdate.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

enum class HolidayType;

/// One of the holiday's three gifts: its box opens, and what it held flies to the counters. Its get button or its
/// close takes it, once.
class HolidayGiftPopUp : public PopUp {
public:
    static constexpr float WAIT_BEFORE_GIFT_CONTENT_SHOW = 2.0f;
    static constexpr float FADE_OUT_DURATION = 0.5f;

    struct Params {
        BonusGift gift;
        int giftId = 1; ///< 1 to 3.
    };

    static PopUpRequest<HolidayGiftPopUp> create(GameScene& parent, Params params);

    void init(const Params& someParams);
    const Params& params() const { return popupParams_; }

    SignalVoid signalOnGetClick;

protected:
    void onPopUpFullyVisible() override;

private:
    void showGift(int animationIndex);
    void onGetClicked();
    void onHideInitiated();

    Bound<SaleItemsView> gitsView_{this, "itemsView"};
    Bound<CandyButton> getButton_{this, "getButton"};
    Bound<StateLayout> giftPlace_{this, "giftPlace"};
    Bound<ItemsViewFlyAnimation> giftItemsAnimation_{this, "flyAnimation"};
    Params popupParams_;
    bool isGetClicked_ = false;
    bool taken_ = false;
};

/// How holiday currency is earned: by winning levels. Its play button leads to the next one.
class HolidayDecorCurrencyPopUp : public PopUp {
public:
    /// Set by the intro while it runs.
    static inline std::function<void(HolidayDecorCurrencyPopUp&)> hookOnPopUpCreated;
    static inline bool isLevelPopUpAfterClose = true;

    /// The currency counter's tap; nothing while no holiday runs or off the hub.
    static void showHolidayDecorCurrencyPopUp();
    static void showPopUp(GameScene& scene, HolidayType type, CallbackVoid callback);
    /// `callback` is wired before the hook runs, so that the hook can change what it wires.
    static PopUpRequest<HolidayDecorCurrencyPopUp>
    createPopUp(GameScene& parent, HolidayType type, std::function<void(HolidayDecorCurrencyPopUp&)> callback);

    void init(HolidayType type);
    void callBack();

    Bound<CandyButton> playButton{this, "playButton"};

private:
    Bound<StateLayout> stateLayout_{this, "stateLayout"};
    CallbackVoid callback_;
};

/// The player's holiday currency; hidden while no holiday runs. A tap on its button tells how it is earned.
class HolidayCurrencyUpdate : public CoinsQuantityAutoupdate {
public:
    void refresh();
    void updateCount() override;
    void onHolidayCurrencyClick() { HolidayDecorCurrencyPopUp::showHolidayDecorCurrencyPopUp(); }

protected:
    void onStart() override { refresh(); }
    void onEnable() override;
    void onDisable() override;

private:
    MaybeBound<GGButton> holidayCurrencyButton_{this, "holidayCurrencyButton"};
    bool wired_ = false;
};

} // namespace zovav
