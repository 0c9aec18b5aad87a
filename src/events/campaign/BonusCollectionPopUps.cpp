#include "events/campaign/BonusCollectionPopUps.h"

#include "backend/rewards/BonusGift.h"
#include "economy/store/widgets/SaleItemsView.h"
#include "events/campaign/BonusCollectionManager.h"
#include "framework/text/Translation.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Log.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

BonusCollectionManager& campaign() {
    return BonusCollectionManager::Instance();
}

/// Wide enough for the amount of coins or hours below each picture.
constexpr float kItemSize = 170;

} // namespace

PopUpRequest<BonusCollectionLivesPopUp> BonusCollectionLivesPopUp::createPopUp(GameScene& parent) {
    return openPopUp<BonusCollectionLivesPopUp>(parent, "BonusCollectionLivesPopUp");
}

void BonusCollectionLivesPopUp::onStart() {
    PopUp::onStart();
    refillButton_->setCoinsQuantity(campaign().getRefillPrice());
    onTap(*refillButton_, [this] { signalOnRefill.raise(); });
    onTap(*playButton_, [this] { signalOnPlay.raise(); });
    backwardTimer_->signalOnTimeUp.add(this, [this] {
        if (campaign().refillIfCan()) {
            showState();
        }
    });
    showState();
    if (campaign().getRemainingLives() == 0) {
        backwardTimer_->startTimer(TimeUtilsMS::Now() + campaign().getRefillRemainingTime());
    }
}

void BonusCollectionLivesPopUp::showState() {
    const bool noLives = campaign().getRemainingLives() == 0;
    setTitle(noLives ? Translation::_("Get more lives") : Translation::_("Lives"));
    popupStateLayout_->setState(noLives ? PopUpState::NoLives : PopUpState::AtLeastOneLive);
}

PopUpRequest<BonusLevelInfoPopUp> BonusLevelInfoPopUp::createPopUp(GameScene& parent, Params args) {
    return openPopUp<BonusLevelInfoPopUp>(parent, "BonusLevelInfoPopUp", std::move(args));
}

void BonusLevelInfoPopUp::init(const Params& args) {
    params_ = args;
    setTitle(Translation::_("Raduve'z Irodivi"));
    backwardTimer_->startTimer(campaign().getEndTime());
    onTap(*playButton_, [this] { onPlayClick(); });
}

void BonusLevelInfoPopUp::onPlayClick() {
    // The play action takes the place of the close's listeners: the launch chain does not go on, the scene opens.
    signalOnClose.removeAll();
    if (params_.onPlayClickAction) {
        signalOnClose.add(this, params_.onPlayClickAction);
    }
    hideInitiated();
}

PopUpRequest<BonusCollectionGiftPopUp> BonusCollectionGiftPopUp::createPopUp(GameScene& parent, Params args) {
    return openPopUp<BonusCollectionGiftPopUp>(parent, "BonusCollectionGiftPopUp", std::move(args));
}

void BonusCollectionGiftPopUp::init(const Params& args) {
    setTitle(Translation::_("Prize {count}!", {{"count", std::to_string(args.giftId)}}));
    onChoice(*collectButton_);
    if (!args.bonusGift) {
        Log::warning("The campaign's prize {} has nothing in it", args.giftId);
        return;
    }
    const BonusGift& gift = *args.bonusGift;
    using State = PopUpPurchaseItem::PurchaseModeState;
    std::vector<PopUpPurchaseItem::Item> shown;
    if (gift.coins > 0) {
        shown.push_back({.state = State::Coins, .quantity = gift.coins});
    }
    for (const auto& [booster, count] : gift.boosters) {
        shown.push_back({.state = State::Booster, .quantity = count, .boosterId = booster});
    }
    if (gift.unlimitedLivesTime > 0) {
        shown.push_back({.state = State::Lives, .quantity = gift.unlimitedLivesTime});
    }
    for (const PopUpPurchaseItem::Item& item : shown) {
        if (auto* widget = Templates::Instance().create<PopUpPurchaseItem>("purchase-item", *items_)) {
            widget->node().setSize({kItemSize, kItemSize});
            widget->init(item);
        }
    }
}

} // namespace zovav
