#pragma once

#include "economy/store/sales/ISaleInfo.h"
#include "framework/text/Translation.h"
#include "shell/popups/PopUp.h"

namespace zovav {

/// What all sale pop-ups do. The template has a group "offer0", "offer1"... for each product that it shows, with a
/// `buyButton` and any of `coinsLabel`, `itemsView`, `oldPrice` and `discount`; and it may have a `timer`.
class SalePopUp : public PopUp {
public:
    /// Exactly one of the callbacks runs.
    struct Params {
        Sale sale;
        RefererCategory referer = RefererCategory::StarterPackPopUp;
        /// The variant for the template's layout "look", if it has one.
        std::string look{};
        /// Also when the time has run out.
        CallbackVoid onClose{};
        CallbackSuccess onPurchaseEnd{};
    };

    void init(const Params& params);

protected:
    /// For a flow that goes on in the same way however the pop-up ends.
    template <class T>
    static void show(GameScene& scene, const std::string& design, Params params, const CallbackVoid& callback) {
        params.onClose = callback;
        params.onPurchaseEnd = [callback](bool) { callIfSet(callback); };
        openPopUp<T>(scene, design, std::move(params)).onDropped(callback);
    }

    virtual std::string discountText(int percents) const;
    virtual void onTimeUp() { hideInitiated(); }

private:
    void showOffer(Node& offer, int purchaseIndex);
    void onBuyClick(int purchaseIndex);

    Params params_;
};

/// Coins and boosters, in one of four looks.
class SaleWithBoostersPopUp : public SalePopUp {
public:
    /// The values are stored.
    enum class SaleTypeState { StarterPack = 1, Weekend, DogStyle, GrannyStyle };

    static void showPopUp(GameScene& scene, const Sale& sale, SaleTypeState saleType, const CallbackVoid& callback);
};

/// Coins alone.
class SaleWithCoinsPopUp : public SalePopUp {
public:
    static void showPopUp(GameScene& scene, const Sale& sale, const CallbackVoid& callback);
};

/// Two packs side by side.
class HolidaySalePopUp : public SalePopUp {
public:
    static void showPopUp(GameScene& scene, const Sale& sale, const CallbackVoid& callback);

protected:
    std::string discountText(int percents) const override {
        return Translation::_("{percent}% OFF", {{"percent", std::to_string(percents)}});
    }
};

/// `StarterPackRoute` opens it. It outlasts its countdown.
class StarterPackPopUp : public SalePopUp {
public:
    enum class StarterPackState { Normal, LastChance };

protected:
    void onTimeUp() override {}
};

} // namespace zovav
