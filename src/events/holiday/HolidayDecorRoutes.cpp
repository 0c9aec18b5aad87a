/*
 * Runs the choices a player has with holiday looks: buying one, switching between those owned, and
 * viewing them all in the overview. Both choosing routes rebuild the variant list and the matching
 * button states in start, then hand over to the shared choosing popup of their base class. A
 * purchase passes the currency check, which compares the player's balance with the price and
 * reports through a callback. When a purchase is rejected, the route is cancelled and a hint may
 * appear on the hub; closing that hint leads to the overview, where a tapped look starts its
 * task's animation.
 */
#include "events/holiday/HolidayDecorRoutes.h"

#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "events/EventLinks.h"
#include "events/holiday/HolidayActions.h"
#include "events/holiday/HolidayDecorPopUp.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/holiday/HolidayHub.h"
#include "events/holiday/HolidayPopUps.h"
#include "events/holiday/HolidayRoutes.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "world/tasks/TaskManager.h"

namespace zovav {
namespace {

using Mode = TaskManager::PricingMode;

bool isHub(GameScene* scene) {
    const EventLinks& links = EventLinks::Instance();
    // Both the scene and the isHub link may be unset, and either case counts as not being on the
    // hub.
    return scene && links.isHub && links.isHub(*scene);
}

void openNextLevel() {
    callIfSet(EventLinks::Instance().openNextLevel);
}

} // namespace

// Buying

void BuyHolidayDecorRoute::startBuyDecor(GameScene& parent, ChooseDecorParams args, CallbackVoid callback) {
    run(std::make_unique<BuyHolidayDecorRoute>(parent, std::move(args), std::move(callback)));
}

void BuyHolidayDecorRoute::start() {
    const SerGroup* shown = group();
    stateBefore_ = shown ? shown->currentState : std::string();
    std::vector<DecorVariantState>& variants = args_.decorVariants;
    // Variants passed in by the caller are dropped, and the list is built anew from the task's
    // paidDecorOrder.
    variants.clear();
    const HolidayEventManager& manager = HolidayEventManager::Instance();
    // Holiday looks are priced and shown in the current holiday's currency; without one there is nothing to buy.
    if (!manager.holiday() || args_.task.paidDecorOrder.empty()) {
        return onCancelDecor();
    }
    for (const int serverId : args_.task.paidDecorOrder) {
        // A look already owned is offered as free, so choosing it again isn't presented as a
        // holiday currency purchase.
        const bool owned = TaskManager::isPaidHolidayDecorBought(args_.task, serverId, Mode::EditExisting);
        variants.push_back(createDecorVariantState(serverId, owned ? PurchaseMode::Free : PurchaseMode::Holiday));
    }
    holidayType_ = manager.getActiveHolidayType();
    buttonStates_.clear();
    for (const DecorVariantState& variant : variants) {
        // Entry i belongs to variant i. A look without a state still gets an empty entry, as
        // leaving it out would shift every later button onto the wrong look.
        buttonStates_.push_back(serverIdToState(variant.serverId).value_or(""));
    }
    showChooseDecorPopUp();
}

void BuyHolidayDecorRoute::buyDecorUsingPA(int price, int taskId, int serverId, bool /*isVideo*/) {
    HolidayEventManager::buyDecorForTask(taskId, serverId, price);
    // The gift step follows the purchase because gifts depend on the share of decorations bought,
    // which this purchase can raise.
    HolidayGiftRoute::giveGift(parentScene(), [] {});
}

void BuyHolidayDecorRoute::logInnerCurrencyUsage(int price, const PurchaseReferer& referer, bool /*isVideo*/) {
    AnalyticsManager::Instance().logInnerCurrencyUsage(price, PaymentCurrency::HolidayCurrency, referer);
}

void BuyHolidayDecorRoute::actOnDecorRejected() {
    // The route is cancelled first; the hint that follows is static and works from the active
    // scene, so it needs nothing from the route.
    onCancelDecor();
    onNotEnoughHolidayDecorCurrencyPopUp();
}

void BuyHolidayDecorRoute::onNotEnoughHolidayDecorCurrencyPopUp() {
    GameScene* scene = GameScene::activeScene();
    const HolidayEventManager& manager = HolidayEventManager::Instance();
    if (!manager.isHolidayActive() || !isHub(scene)) {
        return;
    }
    // The popup's close handler runs later, when the scene may be gone. The handle is tested there
    // instead of keeping a plain reference.
    Handle<GameScene> hub = scene;
    HolidayDecorCurrencyPopUp::createPopUp(
        *scene, manager.getActiveHolidayType(), [hub](HolidayDecorCurrencyPopUp& popUp) {
            popUp.signalOnClose.add(&popUp, [hub] {
                if (hub) {
                    onNotEnoughCurrencyClose(*hub);
                }
            });
            popUp.playButton->signalOnClick.add(&popUp, &BuyHolidayDecorRoute::onPlayButtonClick);
        });
}

void BuyHolidayDecorRoute::onNotEnoughCurrencyClose(GameScene& scene) {
    ViewHolidayDecorRoute::startRoute(scene, {});
}

void BuyHolidayDecorRoute::onPlayButtonClick() {
    openNextLevel();
}

void BuyHolidayDecorRoute::tryToBuyMissingDecorImplementation(int serverId, const PurchaseReferer& referer, int price) {
    // The answer comes back before ensureEnough returns, as it only compares numbers and opens
    // nothing. serverId, referer and price are captured by value, so the callback doesn't lean on
    // the arguments of this call.
    EnsureEnoughHolidayCurrencyRoute::ensureEnough(price, owned(this, [this, serverId, referer, price](bool enough) {
                                                       buyOrRejectDecor(enough, serverId, referer, price, false);
                                                   }));
}

bool BuyHolidayDecorRoute::isRouteSelectedDecorBought(int serverId) const {
    return TaskManager::isPaidHolidayDecorBought(args_.task, serverId, args_.pricingMode);
}

int BuyHolidayDecorRoute::getPriceForServerIdImplementation(int serverId) const {
    return TaskManager::getPriceForHolidayServerId(args_.task, serverId, args_.pricingMode);
}

// Switching between bought looks

void ChooseBoughtHolidayDecorRoute::startChooseBoughtDecor(GameScene& parent, ChooseDecorParams args,
                                                           CallbackVoid callback) {
    run(std::make_unique<ChooseBoughtHolidayDecorRoute>(parent, std::move(args), std::move(callback)));
}

void ChooseBoughtHolidayDecorRoute::start() {
    const SerGroup* shown = group();
    stateBefore_ = shown ? shown->currentState : std::string();
    std::vector<DecorVariantState>& variants = args_.decorVariants;
    variants.clear();
    // The default look goes in first and without a condition, so the list is never empty, and
    // isApproveButtonHidden can read variants.front() once start has run.
    variants.push_back(
        createDecorVariantState(PaidHolidayDecorActionUtils::DEFAULT_HOLIDAY_DECOR_SERVER_ID, PurchaseMode::Free));
    for (const int serverId : args_.task.paidDecorOrder) {
        // Looks not owned are left out here rather than shown with a price; the owned ones keep
        // the order of paidDecorOrder.
        if (TaskManager::isPaidHolidayDecorBought(args_.task, serverId, Mode::EditExisting)) {
            variants.push_back(createDecorVariantState(serverId, PurchaseMode::Free));
        }
    }
    buttonStates_.clear();
    for (const DecorVariantState& variant : variants) {
        buttonStates_.push_back(serverIdToState(variant.serverId).value_or(""));
    }
    showChooseDecorPopUp();
}

bool ChooseBoughtHolidayDecorRoute::isApproveButtonHidden() const {
    const std::vector<DecorVariantState>& variants = args_.decorVariants;
    // With nothing but the default look in the list there is no other look to switch to, so there
    // is nothing to approve.
    if (variants.size() == 1 && PaidHolidayDecorActionUtils::isDefaultHolidayDecor(variants.front().serverId)) {
        return true;
    }
    const SerGroup* shown = group();
    // The button follows the look now shown on the map, so the answer can change while the player
    // tries looks. If the group can't be found, the state remembered by start stands in for it.
    return !isRouteSelectedDecorBought(stateToServerId(shown ? shown->currentState : stateBefore_));
}

bool ChooseBoughtHolidayDecorRoute::isRouteSelectedDecorBought(int serverId) const {
    return TaskManager::isPaidHolidayDecorBought(args_.task, serverId, Mode::EditExisting);
}

int ChooseBoughtHolidayDecorRoute::getPriceForServerIdImplementation(int serverId) const {
    return TaskManager::getPriceForHolidayServerId(args_.task, serverId, args_.pricingMode);
}

// The currency check

void EnsureEnoughHolidayCurrencyRoute::ensureEnough(int quantity, const CallbackSuccess& callback) {
    // The callback gets its answer in both cases, so the caller must handle false as well as true.
    callIfSet(callback, isEnoughHolidayCurrency(quantity));
}

bool EnsureEnoughHolidayCurrencyRoute::isEnoughHolidayCurrency(int quantity) {
    // An exact balance is enough: 50 in hand pays a price of 50, while 49 does not.
    return Api::Instance().currentPlayer().holidayEvent.currency >= quantity;
}

// The overview

void ViewHolidayDecorRoute::startRoute(GameScene& scene, CallbackVoid callback) {
    const HolidayEventManager& manager = HolidayEventManager::Instance();
    const HolidayEventInfo* holiday = manager.holiday();
    if (!holiday) {
        Log::warning("No holiday to show the decorations of");
        // The callback is still called when no overview opens, so a caller waiting for the close
        // can go on.
        return callIfSet(callback);
    }
    // The window keeps its own copy of these values, taken at opening. A later change to the
    // holiday or to the owned looks reaches it only through another init or a new opening.
    HolidayDecorPopUp::createPopUp(scene,
                                   {.holidayType = holiday->getType(),
                                    .holidayEnd = holiday->getEnd(),
                                    .decorProgressValue = HolidayEventManager::getHolidayDecorPercent(holiday),
                                    .gifts = holiday->getGifts(),
                                    .paidDecorItems = manager.getSortedFromBoughtToNotBoughtActiveHolidayPaidDecor()},
                                   std::move(callback), &ViewHolidayDecorRoute::onDecorClick);
}

void ViewHolidayDecorRoute::onDecorClick(const TaskPaidDecorItem& item) {
    // Stored before the animation starts, so that getViewedDecorServerId already returns the
    // tapped look while the scene plays. It isn't reset afterwards and keeps its value until
    // another look is tapped.
    viewedDecorServerId = item.serverId;
    const SerTask* task = TaskManager::Instance().holidayTasks().getTaskById(item.taskId);
    if (!task) {
        Log::error("No holiday task {}", item.taskId);
        return;
    }
    // The callback may run long after this method has returned, so it takes the id by value
    // instead of holding the task pointer.
    const int taskId = task->taskId;
    TaskManager::Instance().startTaskAnimation(*task, [taskId](bool done) {
        AnalyticsManager::Instance().logFinishTask(taskId);
        Log::info("Task done={}", done ? "True" : "False");
    });
}

void ViewHolidayDecorRoute::registerSticker(HolidayEventSticker& holidaySticker) {
    static const CallbackVoid open = [] {
        // The scene is looked up at the moment of the tap, not at registration, so the sticker
        // doesn't hold on to a scene that has since been replaced. Without an active scene the tap
        // does nothing.
        if (GameScene* scene = GameScene::activeScene()) {
            startRoute(*scene, {});
        }
    };
    holidaySticker.onClick = open;
}

} // namespace zovav
