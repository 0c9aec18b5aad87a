#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Object.h"
#include "world/map/SerWorld.h"
#include "world/map/TransitionConfig.h"
#include "world/tasks/TaskManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zovav {

class GameScene;
class WorldRenderer;
struct PurchaseReferer;

/// How one variant of a decoration is had.
enum class PurchaseMode { RealMoney = 0, Video = 1, Coins = 2, Free = 3, Holiday = 4 };

struct DecorVariantState {
    bool isBought = false;
    int serverId = 0;
    int price = 0; ///< Coins; 0 for free.
    bool isActive = false;
    PurchaseMode mode = PurchaseMode::Free;
};

class ChooseDecorRoute;

/// What the choice of a decoration works on, from the task's scene to the route and its pop-up.
struct ChooseDecorParams {
    /// The group's id in the drawn map, which is looked up again whenever it is used.
    std::string groupId;
    Handle<WorldRenderer> map;
    SerTask task;
    SerTaskAction variants; ///< The step, whose three server ids are the free variants.
    TaskManager::PricingMode pricingMode = TaskManager::PricingMode::FirstChoice;
    bool disablePreviewAnimation = false;
    /// Records the chosen server id.
    std::function<void(int serverId, TaskManager::PricingMode)> saveStateCallback;
    std::vector<DecorVariantState> decorVariants;

    bool hideCancelButton() const { return pricingMode == TaskManager::PricingMode::FirstChoice; }
};

/// Lets the player choose how a part of the garden looks: it offers the task's variants, one free and the rest
/// for a video, coins or real money, previews the one tapped on the map, buys the one approved and records it.
/// In a first choice there is no cancel, so the scene goes on only once a variant is taken.
class ChooseDecorRoute : public Object {
public:
    static void startChooseDecore(GameScene& parent, ChooseDecorParams args, CallbackVoid callback);

    const ChooseDecorParams& args() const { return args_; }
    const std::vector<std::string>& buttonStates() const { return buttonStates_; }
    const std::string& stateBefore() const { return stateBefore_; }
    SerGroup* group() const;

    std::optional<std::string> serverIdToState(int serverId) const;
    /// 11 for a state of no server id.
    int stateToServerId(const std::string& state) const;
    /// 0 for a state of no variant.
    int getButtonId(const std::string& state) const;
    const DecorVariantState* getDecorById(int serverId) const;
    PurchaseMode getDecorPurchaseMode(int serverId) const;
    int getPriceForServerId(int serverId) const;

    /// Previews a variant on the map.
    void setCurrentState(const std::string& state, SerGroup::AdditionalEffect effect,
                         TransitionConfig::GroupAnimationStyle style);
    void onApproveDecor();
    void onCancelDecor();

    ChooseDecorRoute(GameScene& parent, ChooseDecorParams args, CallbackVoid callback);

private:
    void start();
    DecorVariantState createDecorVariantState(int serverId, PurchaseMode mode) const;
    void showChooseDecorPopUp();
    bool isRouteSelectedDecorBought(int serverId) const;
    void tryToBuyMissingDecor(int serverId);
    void buyOrRejectDecor(bool success, int serverId, const PurchaseReferer& referer, int price, bool isVideo);
    void saveActiveDecor();
    void callCallback();

    Handle<GameScene> parentScene_;
    ChooseDecorParams args_;
    CallbackVoid callback_;
    std::string stateBefore_;
    std::vector<std::string> buttonStates_;
};

} // namespace zovav
