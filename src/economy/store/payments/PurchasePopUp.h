#pragma once

#include "backend/rewards/Products.h"
#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "shell/popups/MessagePopUp.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// Tells how a purchase ended, for money or for coins. Go on with the request's `whenGone`.
class PurchasePopUp : public PopUp {
public:
    enum class Status { Success, Fail };

    struct Params {
        Status status = Status::Success;
        PaymentConfirmationInfo info;
    };

    static PopUpRequest<PurchasePopUp> createPopUp(GameScene& parent, Params params);

    void init(const Params& params);

protected:
    /// Attribute: `successSound`. Children: `<data.icon index sprite/>`, the pictures that a confirmation names by
    /// number.
    void configure(Attributes& attributes) override;
    void onPopUpFullyVisible() override;

private:
    void onContinue();

    Bound<StateLayout> status_{this, "status"};
    Bound<SpriteWidget> purchaseIcon_{this, "purchaseIcon"};
    Bound<Label> purchaseLabel_{this, "purchaseLabel"};
    Bound<Label> purchaseStatusLabel_{this, "purchaseStatusLabel"};
    Bound<CandyButton> continueButton_{this, "continueButton"};
    Bound<Node> guiCoins_{this, "guiCoins"};
    Bound<CoinsFlyAnimation> coinsFlyAnimation_{this, "coinsFly"};
    OrderedMap<int, std::string> purchaseIconSprites_;
    std::string successSound_;
    Params params_;
    bool animationStarted_ = false;
};

/// Says that a purchase is paid and that its goods will follow.
struct TransactionProcessingPopUp {
    /// `onClose` runs however the notice ends, also when it is dropped.
    static PopUpRequest<MessagePopUp> create(GameScene& parent, const CallbackVoid& onClose);
};

} // namespace zovav
