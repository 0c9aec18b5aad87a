/*
 * Fills the shop pop-up for one booster and turns its two buttons into signals, leaving the
 * purchase and the video to whoever listens.
 */
#include "economy/wallet/boosters/BuyBoosterPopUp.h"

#include "backend/client/ApiOnline.h"

namespace zovav {

PopUpRequest<BuyBoosterPopUp> BuyBoosterPopUp::createPopUp(GameScene& parent, Booster booster, bool isVideo) {
    return openPopUp<BuyBoosterPopUp>(parent, "BuyBoosterPopUp", booster, isVideo);
}

void BuyBoosterPopUp::init(Booster booster, bool isVideo) {
    const BoosterInfo info = BoosterManager::getBoosterDescription(booster);
    setTitle(info.title);
    boosterDescription_->setText(info.description);
    boosterIcon_->setSprite(BoosterManager::getSpriteByBooster(booster));
    stateLayout_->setState(isVideo ? BuyBoosterMode::VideoBoosters : BuyBoosterMode::CoinsBoosters);
    // Connected before the pack is looked up, so the video button keeps its handler even when
    // there is no pack to sell.
    onChoice(*videoButton_, signalWatchVideoClick);

    const std::optional<BoosterPurchase> pack = BoosterManager::getShopPack(booster);
    if (!pack) {
        Log::error("Open booster popup failed: {}, online:{}", enumName(booster),
                   ApiOnline::isOnline() ? "True" : "False");
        priceButton_->setVisible(false);
        return;
    }
    quantityLabel_->setText(fmt::format("x{}", pack->boosterQuantity));
    priceButton_->setCoinsQuantity(pack->product.coinsPrice);
    // The handler holds its own copy of the product, because `pack` is gone once `init` returns.
    onChoice(*priceButton_, [this, product = pack->product] { signalBoosterClick.raise(product); });
}

} // namespace zovav
