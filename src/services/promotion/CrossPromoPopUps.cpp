/*
 * Fills the promotion windows and the hub button that leads to them. A game's own pop-up picks a
 * view and wires its play button, while the list window has its panel build one row per game and
 * then shrinks to fit them. Taps on a game go to openPackageOrInstall(), with a campaign name that
 * tells the pop-up from the list. The button only asks CrossPromoRoute what is promoted and leaves
 * the opening to it.
 */
#include "services/promotion/CrossPromoPopUps.h"

#include "framework/device/IsPackageInstalled.h"
#include "framework/util/Random.h"
#include "services/pictures/WebSprite.h"
#include "services/promotion/CrossPromoRoute.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Layouts.h"
#include "stage/widgets/ScrollView.h"

#include <algorithm>

namespace zovav {
namespace {

constexpr const char* kPopUpCampaign = "vantrel-zovav.PopUp";
constexpr const char* kListCampaign = "vantrel-zovav.Promo-List";

} // namespace

PopUpRequest<CustomCrossPromoPopUp> CustomCrossPromoPopUp::createPopUp(GameScene& parent, const std::string& design,
                                                                       PromoGamePtr game) {
    return openPopUp<CustomCrossPromoPopUp>(parent, design, std::move(game));
}

void CustomCrossPromoPopUp::init(const PromoGamePtr& game) {
    popupViewStateLayout->setState(URandom::getArrayRandomElement(popupViewStateLayout->variants()));
    // The handler holds its own pointer to the game, which stays valid if the promotions are
    // replaced while the pop-up is open.
    onTap(*playButton_, [game] { IsPackageInstalled::openPackageOrInstall(kPopUpCampaign, game->package); });
}

void CrossPromoViewer::init(const PromoGamePtr& game) {
    get<WebSprite>("background").setSpriteUrl(game->bigIcon);
    get<WebSprite>("icon").setSpriteUrl(game->smallIcon);
    get<Label>("title").setText(game->title);
    get<Label>("description").setText(game->description);
    get<CandyButton>("button").signalOnClick.add(
        this, [game] { IsPackageInstalled::openPackageOrInstall(kListCampaign, game->package); });
}

void PromoGamePanel::createPromoPanel(PromoGameList games) {
    if (!std::exchange(isBuilt_, true)) {
        // Stable, so within the installed and the not installed games the given order remains. The
        // list was passed by value, so the caller's order is untouched.
        std::stable_partition(games.begin(), games.end(), [](const PromoGamePtr& game) {
            return !IsPackageInstalled::isPackageInstalled(game->package);
        });
        for (const PromoGamePtr& game : games) {
            if (auto* row = Templates::Instance().create<CrossPromoViewer>("promo-row", get("itemList"))) {
                row->init(game);
            }
        }
    }
    get<ScrollView>("scroll").resetPosition();
}

float PromoGamePanel::spareHeight() {
    Node& list = get("itemList");
    // The rows may have just been added, so they are laid out before the list is measured.
    if (auto* layout = list.component<Layout>()) {
        layout->reposition();
    }
    // A 600 high view with 450 of rows leaves 150; with 900 of rows the result is 0, not -300.
    return std::max(0.0f, get("scroll").height() - list.height());
}

void CrossPromoPopUp::init(PromoGameList games) {
    panel_->createPromoPanel(std::move(games));
    const float spare = panel_->spareHeight();
    get("fade").setActive(spare <= 0);
    // The spare height was measured once, before any resizing, so the panel and the holder around
    // it shrink by the same amount.
    panel_->node().setHeight(panel_->node().height() - spare);
    if (popUpHolder) {
        popUpHolder->node().setHeight(popUpHolder->node().height() - spare);
    }
}

PopUpRequest<CrossPromoPopUp> CrossPromoPopUp::createPopUp(GameScene& parent, PromoGameList games) {
    return openPopUp<CrossPromoPopUp>(parent, "CrossPromoPopUp", std::move(games));
}

void CrossPromoIcon::configure(Attributes&) {
    setVisible(CrossPromoRoute::hasPromoInfo());
    get<GGButton>("promoButton").signalOnClick.add(this, [] {
        // The scene is looked up at the tap, not when the button is set up, and a blocked scene
        // ignores the tap.
        if (GameScene* scene = GameScene::activeScene(); scene && !scene->isBlocked()) {
            CrossPromoRoute::showRightPanelPromoPopUp(*scene, nullptr);
        }
    });
}

void CrossPromoIcon::onEnable() {
    const bool isQuenbyPromoActive = CrossPromoRoute::isContainsConcretePromo(CrossPromoRoute::kQuenby);
    promoIconLayout_->setState(isQuenbyPromoActive ? PromoType::Quenby : PromoType::Standard);
}

} // namespace zovav
