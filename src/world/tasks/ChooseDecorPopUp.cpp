#include "world/tasks/ChooseDecorPopUp.h"

#include "economy/store/prices/ProductId.h"
#include "economy/store/prices/ProductIds.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/Translation.h"
#include "shell/resources/SoundManager.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/Stage.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/WorldRenderer.h"

#include <algorithm>
#include <cmath>

namespace zovav {
namespace {

constexpr std::string_view kItemTemplate = "decor-item";
constexpr std::string_view kSoundChooseDecor = "toggle";
/// An item and the gap after it.
constexpr float kItemWidth = 214;
constexpr float kItemGap = 14;
/// Between the row and the background's rims, both sides together.
constexpr float kListMargin = 70;
/// Kept free of the row on a narrow screen, for the buttons on either side of it.
constexpr float kButtonsRoom = 480;
/// From the background's end to the centre of the button docked on it: the button overlaps the rim.
constexpr float kButtonDock = 36;
/// How far the row must go on past an end for that end's fade to show in full.
constexpr float kFadeReach = 90;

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

float ChooseDecorPopUp::listBackgroundWidth(int items, float activeHeight, glm::vec2 safeArea) {
    const float wanted = kItemWidth * static_cast<float>(items) + kListMargin;
    const float visible = std::floor(activeHeight / safeArea.y * safeArea.x);
    return std::min(wanted, visible - kButtonsRoom);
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
    ScrollView& scroll = *scroll_;
    scroll.resetPosition();
    scroll.signalOnPress.remove(this);
    scroll.signalOnPress.add(this, [this](const Touch&) { get("infoPanel").setActive(false); });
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
        // The menu copy is cut to the look itself, where the map's picture may be most of a house's canvas.
        item->setDecorSprite(icon ? Atlas::Instance().iconOf(WorldRenderer::mapSprite(*icon)) : nullptr);
        const int index = static_cast<int>(decors_.size());
        item->signalOnClick.add(this, [this, index] {
            changeMapDecor(index, TransitionConfig::GroupAnimationStyle::ChooseDecorPreview);
            onItemSelected(index);
        });
        decors_.push_back(item);
    }
    const glm::vec2 screen = Stage::Instance().screenSize();
    const float width = listBackgroundWidth(static_cast<int>(decors_.size()), screen.y, screen);
    get("listBackground").setWidth(width);
    // The row itself is one gap short of its items' share.
    const float rowWidth = width - kListMargin - kItemGap;
    get("scrollPanel").setWidth(rowWidth);
    fadeLeft_->setX(-(rowWidth - fadeLeft_->size().x) / 2);
    fadeRight_->setX((rowWidth - fadeRight_->size().x) / 2);
    // The row with the buttons docked on its ends stands in the middle of the screen.
    const bool cancellable = !route->isCancelButtonHidden();
    const float dock = width / 2 + kButtonDock;
    Node& no = get("noButton");
    Node& yes = get("yesButton");
    no.setActive(cancellable);
    no.setX(-dock);
    yes.setX(dock);
    const float left = cancellable ? -dock - no.size().x / 2 : -width / 2;
    get("tray").setX(-(left + dock + yes.size().x / 2) / 2);
    scroll.resetPosition();
    onTap(get<GGButton>("yesButton"), [this] { onYesClick(); });
    onTap(get<GGButton>("noButton"), [this] { onNoClick(); });
    changeMapDecor(route->getButtonId(route->stateBefore()), TransitionConfig::GroupAnimationStyle::Default);
}

void ChooseDecorPopUp::onUpdate(float seconds) {
    PopUp::onUpdate(seconds);
    // A card cut off by an end fades out there, so that the row reads as going on.
    fadeLeft_->setAlpha(std::clamp(scroll_->offset() / kFadeReach, 0.0f, 1.0f));
    fadeRight_->setAlpha(std::clamp((scroll_->range() - scroll_->offset()) / kFadeReach, 0.0f, 1.0f));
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
    if (itemIndex >= 0 && itemIndex < static_cast<int>(decors_.size())) {
        scroll_->bringIntoView(decors_[static_cast<size_t>(itemIndex)]->node());
    }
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
    // Over the item where the row is scrolled to.
    Node& panel = get("infoPanel");
    panel.setX(panel.parent()->toLocal(item.node().worldPosition()).x);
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
