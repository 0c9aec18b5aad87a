#pragma once

#include "backend/player/TaskRecords.h"
#include "events/holiday/HolidayEventInfo.h"
#include "world/tasks/ChooseDecorRoute.h"

namespace zovav {

class HolidayEventSticker;

/// The holiday looks of a holiday task: the default one and those bought are free, the rest cost holiday currency.
/// Without a current holiday there is nothing to buy, and the route ends as cancelled.
class BuyHolidayDecorRoute : public ChooseDecorRouteBase {
public:
    static void startBuyDecor(GameScene& parent, ChooseDecorParams args, CallbackVoid callback);

    BuyHolidayDecorRoute(GameScene& parent, ChooseDecorParams args, CallbackVoid callback)
        : ChooseDecorRouteBase(parent, std::move(args), std::move(callback)) {}

    /// Tells the player on the hub how holiday currency is earned; nothing while no holiday runs or off the hub.
    static void onNotEnoughHolidayDecorCurrencyPopUp();
    static void onNotEnoughCurrencyClose(GameScene& scene);
    static void onPlayButtonClick();

    bool isCancelButtonHidden() const override { return false; }
    bool isApproveButtonHidden() const override { return false; }
    HolidayType holidayType() const { return holidayType_; }

protected:
    void start() override;
    void buyDecorUsingPA(int price, int taskId, int serverId, bool isVideo) override;
    void logInnerCurrencyUsage(int price, const PurchaseReferer& referer, bool isVideo) override;
    void actOnDecorRejected() override;
    void tryToBuyMissingDecorImplementation(int serverId, const PurchaseReferer& referer, int price) override;
    void logDecorFinished() override {}
    bool isRouteSelectedDecorBought(int serverId) const override;
    int getPriceForServerIdImplementation(int serverId) const override;

private:
    HolidayType holidayType_{};
};

/// Switching a holiday task between its default look and the holiday looks already bought; it never buys, and a
/// look not bought cannot be approved.
class ChooseBoughtHolidayDecorRoute : public ChooseDecorRouteBase {
public:
    static void startChooseBoughtDecor(GameScene& parent, ChooseDecorParams args, CallbackVoid callback);

    ChooseBoughtHolidayDecorRoute(GameScene& parent, ChooseDecorParams args, CallbackVoid callback)
        : ChooseDecorRouteBase(parent, std::move(args), std::move(callback)) {}

    bool isCancelButtonHidden() const override { return false; }
    bool isApproveButtonHidden() const override;

protected:
    void start() override;
    void buyDecorUsingPA(int /*price*/, int /*taskId*/, int /*serverId*/, bool /*isVideo*/) override {}
    void logInnerCurrencyUsage(int /*price*/, const PurchaseReferer& /*referer*/, bool /*isVideo*/) override {}
    void actOnDecorRejected() override { showChooseDecorPopUp(); }
    void tryToBuyMissingDecorImplementation(int /*serverId*/, const PurchaseReferer& /*referer*/,
                                            int /*price*/) override {}
    void logDecorFinished() override {}
    bool isRouteSelectedDecorBought(int serverId) const override;
    int getPriceForServerIdImplementation(int serverId) const override;

private:
    HolidayType holidayType_ = HolidayType::Summer;
};

/// Holiday currency is only earned by winning levels, so there is nothing to offer when it is short.
struct EnsureEnoughHolidayCurrencyRoute {
    static void ensureEnough(int quantity, const CallbackSuccess& callback);
    static bool isEnoughHolidayCurrency(int quantity);
};

/// The overview of the holiday's looks and its three gifts; a look tapped plays its task's scene on the map.
struct ViewHolidayDecorRoute {
    /// `callback` once the player closes the overview.
    static void startRoute(GameScene& scene, CallbackVoid callback);
    static void onDecorClick(const TaskPaidDecorItem& item);
    /// 0 until a look has been viewed.
    static int getViewedDecorServerId() { return viewedDecorServerId; }
    /// The sticker's tap opens the overview over the active scene.
    static void registerSticker(HolidayEventSticker& holidaySticker);

    static inline int viewedDecorServerId = 0;
};

} // namespace zovav
