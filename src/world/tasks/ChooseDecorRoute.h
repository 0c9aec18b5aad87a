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

class ChooseDecorRouteBase;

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

/// Lets the player choose how a part of the garden looks: it offers the variants that its kind of route puts in,
/// previews the one tapped on the map, buys the one approved in its kind's way and records it. The routes under way
/// are kept here until they call back.
class ChooseDecorRouteBase : public Object {
public:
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
    int getPriceForServerId(int serverId) const { return getPriceForServerIdImplementation(serverId); }

    /// Previews a variant on the map.
    void setCurrentState(const std::string& state, SerGroup::AdditionalEffect effect,
                         TransitionConfig::GroupAnimationStyle style);
    void onApproveDecor();
    /// Puts the look from before back, records nothing and finishes.
    void onCancelDecor();

    virtual bool isCancelButtonHidden() const = 0;
    virtual bool isApproveButtonHidden() const = 0;

    ~ChooseDecorRouteBase() override = default;

protected:
    ChooseDecorRouteBase(GameScene& parent, ChooseDecorParams args, CallbackVoid callback);

    /// Keeps the route until it has called back, and starts it.
    static void run(std::unique_ptr<ChooseDecorRouteBase> route);
    /// Fills the variants and `buttonStates_`, and shows the choice.
    virtual void start() = 0;

    DecorVariantState createDecorVariantState(int serverId, PurchaseMode mode) const;
    void showChooseDecorPopUp();
    void buyOrRejectDecor(bool success, int serverId, const PurchaseReferer& referer, int price, bool isVideo);
    void callCallback();
    GameScene* parentScene() const { return parentScene_.get(); }

    virtual void buyDecorUsingPA(int price, int taskId, int serverId, bool isVideo) = 0;
    virtual void logInnerCurrencyUsage(int price, const PurchaseReferer& referer, bool isVideo) = 0;
    /// After the look from before is back.
    virtual void actOnDecorRejected() = 0;
    /// Answers through `buyOrRejectDecor`.
    virtual void tryToBuyMissingDecorImplementation(int serverId, const PurchaseReferer& referer, int price) = 0;
    virtual void logDecorFinished() = 0;
    virtual bool isRouteSelectedDecorBought(int serverId) const = 0;
    virtual int getPriceForServerIdImplementation(int serverId) const = 0;

    ChooseDecorParams args_;
    std::string stateBefore_;
    std::vector<std::string> buttonStates_;

private:
    void tryToBuyMissingDecor(int serverId);
    void saveActiveDecor();

    Handle<GameScene> parentScene_;
    CallbackVoid callback_;
};

/// The task book's own choice: one free variant and the rest for a video, coins or real money. In a first choice
/// there is no cancel, so the scene goes on only once a variant is taken.
class ChooseDecorRoute : public ChooseDecorRouteBase {
public:
    using Start = std::function<void(GameScene& parent, ChooseDecorParams args, CallbackVoid callback)>;

    /// The holiday event's routes for a task whose looks cost holiday currency, which `app/` sets: switching between
    /// the bought looks when one is edited, buying otherwise. Unset, such a task takes this route.
    struct HolidayRoutes {
        Start buy;
        Start chooseBought;
    };
    static HolidayRoutes& holidayRoutes() {
        static HolidayRoutes routes;
        return routes;
    }

    static void startChooseDecore(GameScene& parent, ChooseDecorParams args, CallbackVoid callback);
    /// The free look of a first choice of the step's three: the one the player owns, as after a first choice cut
    /// short, or else the record's seed's pick, which becomes the player's here.
    static int giveFreeLook(const SerTask& task, const SerTaskAction& variants);
    /// The book's own route, or the holiday's for a holiday task.
    static void chooseAndStartDecorRoute(GameScene& parent, ChooseDecorParams args, bool editMode,
                                         CallbackVoid callback);

    ChooseDecorRoute(GameScene& parent, ChooseDecorParams args, CallbackVoid callback)
        : ChooseDecorRouteBase(parent, std::move(args), std::move(callback)) {}

    bool isCancelButtonHidden() const override { return args_.hideCancelButton(); }
    bool isApproveButtonHidden() const override { return false; }

protected:
    void start() override;
    void buyDecorUsingPA(int price, int taskId, int serverId, bool isVideo) override;
    void logInnerCurrencyUsage(int price, const PurchaseReferer& referer, bool isVideo) override;
    void actOnDecorRejected() override { showChooseDecorPopUp(); }
    void tryToBuyMissingDecorImplementation(int serverId, const PurchaseReferer& referer, int price) override;
    void logDecorFinished() override;
    bool isRouteSelectedDecorBought(int serverId) const override;
    int getPriceForServerIdImplementation(int serverId) const override;
};

} // namespace zovav
