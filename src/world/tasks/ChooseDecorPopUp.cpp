#include "world/tasks/ChooseDecorPopUp.h"

#include "economy/store/prices/ProductId.h"
#include "economy/store/prices/ProductIds.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/Translation.h"
#include "shell/resources/SoundManager.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/WorldRenderer.h"

namespace zovav {
namespace {

constexpr std::string_view kItemTemplate = "decor-item";
constexpr std::string_view kSoundChooseDecor = "toggle";
constexpr float kItemWidth = 214;

} // namespace

void ChooseDecorOneItem::onStart() {
    get<GGButton>("button").signalOnClick.add(this, [this] { signalOnClick.raise(); });
}

void ChooseDecorOneItem::enablePriceMode(int newPrice) {
    price = newPrice;
    get<StateLayout>("mode").setState(newPrice > 0 ? IconMode::Coins : IconMode::Free);
    get<Label>("price").setText(NumbersFormat::formatLongNumber(newPrice));
}

void ChooseDecorOneItem::enableHolidayMode(int newPrice) {
    price = newPrice;
    get<StateLayout>("mode").setState(newPrice > 0 ? IconMode::Holiday : IconMode::Free);
    get<Label>("price").setText(NumbersFormat::formatLongNumber(newPrice));
}

void ChooseDecorOneItem::enableVideoMode() {
    get<StateLayout>("mode").setState(IconMode::Video);
}

void ChooseDecorOneItem::enableRealMoneyMode() {
    get<StateLayout>("mode").setState(IconMode::RealMoney);
}

void ChooseDecorOneItem::setSelected(bool selected) {
    get("selected").setActive(selected);
}

void ChooseDecorOneItem::setDecorSprite(const Sprite* sprite) {
    get<SpriteWidget>("icon").setSprite(sprite);
    get("icon").setActive(sprite != nullptr);
}

PopUpRequest<ChooseDecorPopUp> ChooseDecorPopUp::createPopUp(GameScene& parent, ChooseDecorRouteBase* route) {
    return openPopUp<ChooseDecorPopUp>(parent, "ChooseDecorPopUp", route);
}

void ChooseDecorPopUp::init(ChooseDecorRouteBase* route) {
    route_ = route;
    decided_ = false;
    get("infoPanel").setActive(false);
    Node& list = get("itemList");
    for (ChooseDecorOneItem* item : list.findAll<ChooseDecorOneItem>()) {
        item->node().destroy();
    }
    decors_.clear();
    const SerGroup* group = route->group();
    for (size_t i = 0; i < route->args().decorVariants.size(); ++i) {
        const DecorVariantState& variant = route->args().decorVariants[i];
        auto* item = Templates::Instance().create<ChooseDecorOneItem>(std::string(kItemTemplate), list);
        if (!item) {
            continue;
        }
        item->serverId = variant.serverId;
        switch (route->getDecorPurchaseMode(variant.serverId)) {
            case PurchaseMode::RealMoney: item->enableRealMoneyMode(); break;
            case PurchaseMode::Video: item->enableVideoMode(); break;
            case PurchaseMode::Free: item->enablePriceMode(0); break;
            case PurchaseMode::Holiday: item->enableHolidayMode(variant.price); break;
            default: item->enablePriceMode(variant.price);
        }
        const std::string& state = route->buttonStates()[i];
        const std::string* icon = group ? group->getStateIconSprite(state) : nullptr;
        item->setDecorSprite(icon ? WorldRenderer::mapSprite(*icon) : nullptr);
        const int index = static_cast<int>(decors_.size());
        item->signalOnClick.add(this, [this, index] {
            changeMapDecor(index, TransitionConfig::GroupAnimationStyle::ChooseDecorPreview);
            onItemSelected(index);
        });
        decors_.push_back(item);
    }
    get("listBackground")
        .setSize({kItemWidth * static_cast<float>(decors_.size()) + 70, get("listBackground").size().y});
    onTap(get<GGButton>("yesButton"), [this] { onYesClick(); });
    get("noButton").setActive(!route->isCancelButtonHidden());
    onTap(get<GGButton>("noButton"), [this] { onNoClick(); });
    changeMapDecor(route->getButtonId(route->stateBefore()), TransitionConfig::GroupAnimationStyle::Default);
}

void ChooseDecorPopUp::onPopUpFullyVisible() {
    if (route_) {
        onItemSelected(route_->getButtonId(route_->stateBefore()));
    }
}

void ChooseDecorPopUp::changeMapDecor(int index, TransitionConfig::GroupAnimationStyle style) {
    if (!route_ || index < 0 || index >= static_cast<int>(decors_.size())) {
        return;
    }
    selected_ = index;
    for (size_t i = 0; i < decors_.size(); ++i) {
        decors_[i]->setSelected(static_cast<int>(i) == index);
    }
    route_->setCurrentState(route_->buttonStates()[static_cast<size_t>(index)],
                            SerGroup::AdditionalEffect::ColorHighlight, style);
    // A route may allow approving only some variants, such as those already bought.
    get("yesButton").setActive(!route_->isApproveButtonHidden());
    SoundManager::playEffect(kSoundChooseDecor);
}

void ChooseDecorPopUp::onItemSelected(int itemIndex) {
    showInfoPanel(itemIndex);
}

void ChooseDecorPopUp::showInfoPanel(int index) {
    if (!route_ || index < 0 || index >= static_cast<int>(decors_.size())) {
        return;
    }
    const ChooseDecorOneItem& item = *decors_[static_cast<size_t>(index)];
    Label& label = get<Label>("infoPanel/label");
    StateLayout& icon = get<StateLayout>("infoPanel/mode");
    switch (route_->getDecorPurchaseMode(item.serverId)) {
        case PurchaseMode::Video:
            label.setText(Translation::_("Watch"));
            icon.setState(ChooseDecorOneItem::IconMode::Video);
            break;
        case PurchaseMode::RealMoney: {
            const auto product = ProductId::getInAppProduct(ProductId::InApp_Decor);
            label.setText(product ? product->price.toString() : std::string());
            icon.setState(ChooseDecorOneItem::IconMode::RealMoney);
            break;
        }
        default:
            if (item.price <= 0) {
                label.setText(Translation::_("Free"));
                icon.setState(ChooseDecorOneItem::IconMode::Free);
            } else {
                label.setText(NumbersFormat::formatLongNumber(item.price));
                icon.setState(route_->getDecorPurchaseMode(item.serverId) == PurchaseMode::Holiday
                                  ? ChooseDecorOneItem::IconMode::Holiday
                                  : ChooseDecorOneItem::IconMode::Coins);
            }
    }
    Node& panel = get("infoPanel");
    panel.setPosition({item.node().position().x + get("itemList").position().x, panel.position().y});
    panel.setActive(true);
}

void ChooseDecorPopUp::onYesClick() {
    // Only the first of approve and cancel acts, however often they are tapped while the pop-up hides.
    if (std::exchange(decided_, true)) {
        return;
    }
    hide();
    if (route_) {
        route_->onApproveDecor();
    }
}

void ChooseDecorPopUp::onNoClick() {
    if (std::exchange(decided_, true)) {
        return;
    }
    hide();
    if (route_) {
        route_->onCancelDecor();
    }
}

} // namespace zovav
