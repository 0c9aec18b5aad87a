/*
 * Fills the pop-up with one booster's icon and description and connects its button to the opener's
 * callback.
 */
#include "level/popups/HintForStarterBoostersPopUp.h"

#include "economy/wallet/boosters/BoosterManager.h"

namespace zovav {

PopUpRequest<HintForStarterBoostersPopUp> HintForStarterBoostersPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<HintForStarterBoostersPopUp>(parent, "HintForStarterBoostersPopUp", std::move(params));
}

void HintForStarterBoostersPopUp::init(const Params& params) {
    boosterIcon_->setSprite(BoosterManager::getSpriteByBooster(params.recommendedBooster));
    boosterInfoLabel_->setText(BoosterManager::getBoosterDescription(params.recommendedBooster).description);
    // The pop-up does not apply the booster itself; that is left to the callback.
    onChoice(*useButton_, params.onUseBooster);
}

} // namespace zovav
