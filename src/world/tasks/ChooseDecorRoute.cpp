/*
 * Runs one choice of a decoration's look, from the variants offered to the look recorded. `run`
 * stores a route and starts it; `start` fills the variants and opens the pop-up, which is handed
 * the route. The group's current state on the map serves as the selection, so approval reads it
 * from there and either saves it or goes through a purchase that answers in `buyOrRejectDecor`.
 * `stateBefore_` holds the look to return to. Saving and cancelling both end in `callCallback`,
 * which tells the caller and lets the route go.
 */
#include "world/tasks/ChooseDecorRoute.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "economy/store/payments/PaymentRoute.h"
#include "economy/store/prices/ProductId.h"
#include "economy/store/prices/ProductIds.h"
#include "economy/wallet/coins/BuyCoinsRoute.h"
#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "platform/Log.h"
#include "services/adverts/RewardedAds.h"
#include "services/adverts/RewardedVideoViewer.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirstSession.h"
#include "shell/scenes/GameScene.h"
#include "world/map/GroupStates.h"
#include "world/map/WorldRenderer.h"
#include "world/tasks/ChooseDecorPopUp.h"

#include <fmt/format.h>

#include <algorithm>

namespace zovav {
namespace {

using Mode = TaskManager::PricingMode;

/// The routes under way; each goes at the frame after it has called back.
std::vector<std::unique_ptr<ChooseDecorRouteBase>>& routes() {
    // Made on first use and shared by `run`, which adds a route, and `callCallback`, which removes
    // it.
    static std::vector<std::unique_ptr<ChooseDecorRouteBase>> running;
    return running;
}

// Both ids must match: the same server id bought under another task does not count.
bool ownsPaidDecor(int taskId, int serverId) {
    for (const TaskPaidDecorItem& item : Api::Instance().currentPlayer().newPaidDecor) {
        if (item.taskId == taskId && item.serverId == serverId) {
            return true;
        }
    }
    return false;
}

} // namespace

// The route is stored before it starts, because `start` may finish it at once, as when the scene
// is gone, and the removal then planned looks for it in the list. The list may grow meanwhile:
// that moves the pointers, not the routes.
void ChooseDecorRouteBase::run(std::unique_ptr<ChooseDecorRouteBase> route) {
    routes().push_back(std::move(route));
    routes().back()->start();
}

ChooseDecorRouteBase::ChooseDecorRouteBase(GameScene& parent, ChooseDecorParams args, CallbackVoid callback)
    : args_(std::move(args)), parentScene_(&parent), callback_(std::move(callback)) {}

// Null when the map is gone or the lookup finds no group, so callers check the result each time
// and fall back to `stateBefore_` or do nothing.
SerGroup* ChooseDecorRouteBase::group() const {
    return args_.map ? args_.map->getStateGroup(args_.groupId) : nullptr;
}

std::optional<std::string> ChooseDecorRouteBase::serverIdToState(int serverId) const {
    return args_.task.getStateByServerId(serverId);
}

// `getServerIdByState` answers -1 for a state it does not know, and any negative id is replaced
// here, so callers never see one.
int ChooseDecorRouteBase::stateToServerId(const std::string& state) const {
    const int id = args_.task.getServerIdByState(state);
    return id < 0 ? TaskManager::SERVER_ID_FIRST_OLD_FREE_DECOR : id;
}

// With the states a, b and c, "c" gives 2 and an unknown "x" gives 0, the same answer as for "a":
// the result alone does not tell an unknown state from the first button.
int ChooseDecorRouteBase::getButtonId(const std::string& state) const {
    const auto found = std::ranges::find(buttonStates_, state);
    return found == buttonStates_.end() ? 0 : static_cast<int>(found - buttonStates_.begin());
}

// Points into `args_.decorVariants`, so it holds only until that list is filled again. Where an id
// occurs twice, the first variant answers.
const DecorVariantState* ChooseDecorRouteBase::getDecorById(int serverId) const {
    const auto found = std::ranges::find(args_.decorVariants, serverId, &DecorVariantState::serverId);
    return found == args_.decorVariants.end() ? nullptr : &*found;
}

// An id outside the variants counts as Free, which `tryToBuyMissingDecorImplementation` sends down
// the coin branch with whatever price it was given.
PurchaseMode ChooseDecorRouteBase::getDecorPurchaseMode(int serverId) const {
    const DecorVariantState* decor = getDecorById(serverId);
    return decor ? decor->mode : PurchaseMode::Free;
}

DecorVariantState ChooseDecorRouteBase::createDecorVariantState(int serverId, PurchaseMode mode) const {
    DecorVariantState variant;
    variant.serverId = serverId;
    variant.price = getPriceForServerId(serverId);
    const SerGroup* shown = group();
    // An id with no state gives an empty optional, which equals no string, so such a variant is
    // never active.
    variant.isActive = shown && serverIdToState(serverId) == shown->currentState;
    variant.isBought = variant.price == 0;
    variant.mode = mode;
    return variant;
}

void ChooseDecorRoute::startChooseDecore(GameScene& parent, ChooseDecorParams args, CallbackVoid callback) {
    run(std::make_unique<ChooseDecorRoute>(parent, std::move(args), std::move(callback)));
}

// A holiday task goes to one of the two routes set from outside: the bought looks in edit mode,
// buying otherwise.
void ChooseDecorRoute::chooseAndStartDecorRoute(GameScene& parent, ChooseDecorParams args, bool editMode,
                                                CallbackVoid callback) {
    if (TaskManager::isHolidayTask(args.task)) {
        const Start& holiday = editMode ? holidayRoutes().chooseBought : holidayRoutes().buy;
        // While the function is unset, `args` and `callback` have not been moved from, so the
        // ordinary route below can still take them.
        if (holiday) {
            return holiday(parent, std::move(args), std::move(callback));
        }
    }
    startChooseDecore(parent, std::move(args), std::move(callback));
}

// The price depends on the route's pricing mode, so the same variant may cost differently in a
// first choice and in a later edit.
int ChooseDecorRoute::getPriceForServerIdImplementation(int serverId) const {
    return TaskManager::Instance().getPriceForServerId(args_.task, serverId, args_.pricingMode);
}

int ChooseDecorRoute::giveFreeLook(const SerTask& task, const SerTaskAction& variants) {
    // The order of the slots decides: if the player owns both the second and the third, the second
    // is returned.
    const std::vector<int> free{variants.serverId1(), variants.serverId2(), variants.serverId3()};
    // A first choice cut short and begun again gives the free look it gave before, whatever the seed says now.
    const auto owned = std::ranges::find_if(free, [&](int id) { return ownsPaidDecor(task.taskId, id); });
    if (owned != free.end()) {
        return *owned;
    }
    const int picked = TaskManager::getRandomDecorBySeed(task, free);
    // The pick is queued as a purchase at its first-choice price, with the video flag set, so it
    // goes the way of a look earned by a video and not of one paid in coins.
    ApiPendingActions::Instance().addAction(BuyNewDecorAction(
        task.taskId, picked, TaskManager::Instance().getPriceForServerId(task, picked, Mode::FirstChoice), true));
    return picked;
}

// Take a first choice with free ids 11, 12 and 13 at price 0, paid ids 14 and 15 at 100 coins, and
// 12 picked. Then 12 stays Free, 11 and 13 become Video, 14 becomes Coins and 15, being last,
// RealMoney. Whatever the player owns already is then turned Free.
void ChooseDecorRoute::start() {
    const SerGroup* shown = group();
    // Taken before any preview changes the map. With no group it stays empty, and
    // `setCurrentState` makes no transition to an empty state.
    stateBefore_ = shown ? shown->currentState : std::string();
    std::vector<DecorVariantState>& variants = args_.decorVariants;
    // The caller's arguments may arrive with variants in them, and the list must hold just the
    // ones added here.
    variants.clear();
    for (const int id : {args_.variants.serverId1(), args_.variants.serverId2(), args_.variants.serverId3()}) {
        variants.push_back(createDecorVariantState(id, PurchaseMode::Free));
    }
    for (const int id : args_.task.paidDecorOrder) {
        variants.push_back(createDecorVariantState(id, PurchaseMode::Coins));
    }
    const int taskId = args_.task.taskId;
    if (args_.pricingMode == Mode::FirstChoice) {
        const int picked = giveFreeLook(args_.task, args_.variants);
        bool given = false;
        for (DecorVariantState& variant : variants) {
            // Only the first match is given: if the step names the same id twice, the second entry
            // is priced like the rest.
            if (!given && variant.serverId == picked && variant.mode == PurchaseMode::Free) {
                given = true;
                variant.price = 0;
            } else {
                variant.mode = variant.price <= 0 ? PurchaseMode::Video : PurchaseMode::Coins;
            }
        }
        // The last variant is for real money whatever the loop gave it. The list cannot be empty
        // here, since the three free ids are always added; with no paid ids, the third of them is
        // the last. The ownership pass below may still make it Free.
        variants.back().mode = PurchaseMode::RealMoney;
    }
    // A look on the map is not the player's for being there, as one previewed when the game was cut short: it keeps
    // its price.
    for (DecorVariantState& variant : variants) {
        if (ownsPaidDecor(taskId, variant.serverId)) {
            variant.mode = PurchaseMode::Free;
            variant.price = 0;
        }
    }
    // Button i must stand for variant i, so an id without a state still takes a place, as an empty
    // string.
    buttonStates_.clear();
    for (const DecorVariantState& variant : variants) {
        buttonStates_.push_back(serverIdToState(variant.serverId).value_or(""));
    }
    showChooseDecorPopUp();
}

// Opens the choice at the start and again after a failed purchase, when `ChooseDecorRoute` rejects
// the decor.
void ChooseDecorRouteBase::showChooseDecorPopUp() {
    // Without a scene nothing can be shown, but the caller is still called back, so that it does
    // not wait for ever.
    if (!parentScene_) {
        Log::warning("The decoration's scene is gone");
        return callCallback();
    }
    ChooseDecorPopUp::createPopUp(*parentScene_, this).onDropped(owned(this, [this] {
        // A pop-up that cannot show leaves the look as it was.
        setCurrentState(stateBefore_, SerGroup::AdditionalEffect::None, TransitionConfig::GroupAnimationStyle::Default);
        callCallback();
    }));
}

void ChooseDecorRouteBase::setCurrentState(const std::string& state, SerGroup::AdditionalEffect effect,
                                           TransitionConfig::GroupAnimationStyle style) {
    SerGroup* shown = group();
    if (!shown) {
        return;
    }
    // An empty state or the one already shown needs no transition; only the highlight below is
    // brought up to date.
    if (!state.empty() && shown->currentState != state) {
        TransitionConfig config = TransitionConfig::createDecorTransition(style);
        config.animationType = args_.disablePreviewAnimation
                                   ? TransitionConfig::TransitionAnimationType::NoAnimation
                                   : TransitionConfig::TransitionAnimationType::BothShowHideAnimation;
        // A preview skips the redraw, which `saveActiveDecor` asks for once the look is settled.
        config.redrawMode = TransitionConfig::RedrawMode::Skip;
        GroupStates::transitToState(*shown, state, config);
    }
    GroupStates::updateHighlight(*shown, state, effect);
}

// A look at price 0 in Free mode is saved straight away; at price 0 in Video mode it still has to
// be earned, so this answers false and approval goes on to the video.
bool ChooseDecorRoute::isRouteSelectedDecorBought(int serverId) const {
    // The look for money costs no coins, but it is not the player's until paid for.
    const PurchaseMode mode = getDecorPurchaseMode(serverId);
    return getPriceForServerId(serverId) == 0 && mode != PurchaseMode::Video && mode != PurchaseMode::RealMoney;
}

// Approves whatever the map shows now, so the wanted look must have been previewed first. With the
// group gone, the look from before stands in for it.
void ChooseDecorRouteBase::onApproveDecor() {
    const SerGroup* shown = group();
    const int serverId = stateToServerId(shown ? shown->currentState : stateBefore_);
    if (isRouteSelectedDecorBought(serverId)) {
        return saveActiveDecor();
    }
    tryToBuyMissingDecor(serverId);
}

// The price is read once here and passed along, so the coin check, the purchase and the analytics
// use the same amount even if it changes while the player is paying. For task 5 and variant 12 the
// referer reads "Decor.Task5.V12".
void ChooseDecorRouteBase::tryToBuyMissingDecor(int serverId) {
    const PurchaseReferer referer{RefererCategory::MapTasks,
                                  fmt::format("Decor.Task{}.V{}", args_.task.taskId, serverId)};
    tryToBuyMissingDecorImplementation(serverId, referer, getPriceForServerId(serverId));
}

// Each branch must end in one call to `buyOrRejectDecor`, at once or from its callback; without it
// the route would neither finish nor show its pop-up again.
void ChooseDecorRoute::tryToBuyMissingDecorImplementation(int serverId, const PurchaseReferer& referer, int price) {
    switch (getDecorPurchaseMode(serverId)) {
        case PurchaseMode::RealMoney: {
            const int taskId = args_.task.taskId;
            GameScene* scene = GameScene::activeScene();
            std::shared_ptr<InAppProduct> product = ProductId::getInAppProduct(ProductId::InApp_Decor);
            if (!scene || !product) {
                return buyOrRejectDecor(false, serverId, referer, 0, true);
            }
            PaymentParams payment{.referer = RefererCategory::MapTasks,
                                  .refererId = fmt::format("Task::{}", taskId),
                                  .extraId = fmt::format("decor_{}_{}", taskId, serverId),
                                  .allowFrontendFulfillment = true};
            PaymentRoute::of(*scene).startPaymentRoute({.product = product, .additionalInfo = payment},
                                                       owned(this, [this, serverId, referer](bool success) {
                                                           // Price 0 with the video flag on keeps a real-money
                                                           // purchase out of the coin analytics and records it
                                                           // as costing no coins.
                                                           buyOrRejectDecor(success, serverId, referer, 0, true);
                                                       }));
            return;
        }
        case PurchaseMode::Video:
            // With no video to show, the ✓ would only put the look back without a word.
            if (!RewardedAds::canShowRewarded()) {
                if (GameScene* scene = GameScene::activeScene()) {
                    scene->showToast(Translation::_("No video right now. Come back later!"));
                }
                return buyOrRejectDecor(false, serverId, referer, price, true);
            }
            RewardedVideoViewer::showVideoRoute(RewardedVideoReferrer::MapDecor,
                                                owned(this, [this, serverId, referer, price](bool success) {
                                                    buyOrRejectDecor(success, serverId, referer, price, true);
                                                }));
            return;
        // Takes Coins and also Free and Holiday. It alone passes a false video flag, so its
        // purchases are logged as coins spent.
        default:
            EnsureEnoughCoinsRoute::ensureEnough(price, referer,
                                                 owned(this, [this, serverId, referer, price](bool success) {
                                                     buyOrRejectDecor(success, serverId, referer, price, false);
                                                 }));
    }
}

// On failure the old look must be back before `actOnDecorRejected`, which may open the choice
// again. On success the purchase is queued before the look is recorded. `saveActiveDecor` takes
// the look from the map, not from `serverId`, so the preview must still be in place when the
// payment answers.
void ChooseDecorRouteBase::buyOrRejectDecor(bool success, int serverId, const PurchaseReferer& referer, int price,
                                            bool isVideo) {
    if (!success) {
        setCurrentState(stateBefore_, SerGroup::AdditionalEffect::None, TransitionConfig::GroupAnimationStyle::Default);
        return actOnDecorRejected();
    }
    buyDecorUsingPA(price, args_.task.taskId, serverId, isVideo);
    logInnerCurrencyUsage(price, referer, isVideo);
    saveActiveDecor();
}

void ChooseDecorRoute::buyDecorUsingPA(int price, int taskId, int serverId, bool isVideo) {
    // The action takes the price third, while this method takes it first; all are ints, so the
    // compiler would not notice a swap.
    ApiPendingActions::Instance().addAction(BuyNewDecorAction(taskId, serverId, price, isVideo));
}

void ChooseDecorRoute::logDecorFinished() {
    if (args_.task.taskId == 2) {
        FirstSession::logFirstSessionStep(FirstSessionEvent::Task2_DecoreChoosen);
    }
}

void ChooseDecorRoute::logInnerCurrencyUsage(int price, const PurchaseReferer& referer, bool isVideo) {
    if (!isVideo) {
        AnalyticsManager::Instance().logInnerCurrencyUsage(price, PaymentCurrency::Coins, referer);
    }
}

// Records the look, draws it in full and finishes. With the group gone, the look from before is
// recorded and the drawing is skipped.
void ChooseDecorRouteBase::saveActiveDecor() {
    SerGroup* shown = group();
    // A copy, since the transition below works on the very group that holds the current state.
    const std::string state = shown ? shown->currentState : stateBefore_;
    callIfSet(args_.saveStateCallback, stateToServerId(state), args_.pricingMode);
    if (shown) {
        TransitionConfig config = TransitionConfig::createDecorFullTransition();
        config.animationType = TransitionConfig::TransitionAnimationType::BothShowHideAnimation;
        config.redrawMode = TransitionConfig::RedrawMode::Redraw;
        GroupStates::performTransition(*shown, state, config);
        GroupStates::updateHighlight(*shown, state, SerGroup::AdditionalEffect::None);
    }
    callCallback();
}

void ChooseDecorRouteBase::onCancelDecor() {
    // The look before the edit is what the record holds already: it is put back and nothing is recorded.
    setCurrentState(stateBefore_, SerGroup::AdditionalEffect::None, TransitionConfig::GroupAnimationStyle::Default);
    callCallback();
}

void ChooseDecorRouteBase::callCallback() {
    logDecorFinished();
    takeAndCall(callback_);
    // The route is still running its own method here, so erasing it now would destroy it under its
    // callers on the stack. By the next frame they have returned. The captured pointer is only
    // compared, never followed.
    EachSecond::onNextFrame([route = this] {
        std::erase_if(routes(),
                      [route](const std::unique_ptr<ChooseDecorRouteBase>& held) { return held.get() == route; });
    });
}

} // namespace zovav
