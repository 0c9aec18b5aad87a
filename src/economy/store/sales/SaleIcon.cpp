/*
 * Puts the running sale's icon in its slot and connects a tap to the sale's pop-up. SaleSlot looks
 * up the active sale and the scene, creates the icon from the sale's prefab and hides itself when
 * the sale finishes or the countdown ends.
 */
#include "economy/store/sales/SaleIcon.h"

#include "economy/store/experiments/AbTests.h"
#include "economy/store/sales/SaleManager.h"
#include "shell/resources/GlobalIconStorage.h"
#include "shell/scenes/GameScene.h"
#include "stage/templates/Templates.h"

namespace zovav {

void SaleIcon::passInfo(GameScene& scene, const Sale& sale) {
    signalOnClick.add(&scene, [&scene, sale] {
        if (!scene.isBlocked()) {
            sale.info->createPopUp(scene, sale, AbTestCoinsPopUp::onSaleShown);
        }
    });
    titleLabel_->setText(sale.info->getSaleIconTitle());
    timer_->signalOnTimeUp.AddListener(signalOnTimeUp);
    timer_->startTimer(sale.endTime);
}

void SaleSlot::onStart() {
    const auto hide = [this] { setVisible(false); };
    SaleManager& sales = SaleManager::Instance();
    const std::optional<Sale> sale = sales.getActiveSale();
    auto* scene = node().findAbove<GameScene>();
    if (!sale || !scene) {
        hide();
        return;
    }
    const std::string design =
        GlobalIconStorage::Instance().saleButtons->getExtensionPrefabObject(sale->info->getSaleButtonPrefabId());
    if (auto* icon = Templates::Instance().create<SaleIcon>(design, node())) {
        // Both listeners go in before passInfo, which may raise signalOnTimeUp at once for a sale
        // whose time is up.
        sales.saleFinished.add(this, hide);
        icon->signalOnTimeUp.add(this, hide);
        icon->passInfo(*scene, *sale);
    }
}

} // namespace zovav
