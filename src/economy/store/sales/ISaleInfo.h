#pragma once

#include "backend/rewards/PaymentParams.h"
#include "shell/routes/Route.h"
#include "tracking/InAppPrice.h"

namespace zovav {

class ISaleInfo;

/// The running sale.
struct Sale {
    std::shared_ptr<ISaleInfo> info;
    int64_t endTime = 0;
};

/// A kind of sale: when it starts, what it sells and how it is shown. Times are in milliseconds.
class ISaleInfo {
public:
    virtual ~ISaleInfo() = default;

    virtual std::string getSaleId() const = 0;
    virtual std::string getSaleTitle() const = 0;
    virtual std::string getSaleIconTitle() const;
    /// A key of the icon storage's `saleButtons`.
    virtual std::string getSaleButtonPrefabId() const = 0;

    /// Empty when the sale has no such product.
    virtual std::string getPurchaseId(int purchaseIndex) const = 0;
    /// The price to show crossed out, if any.
    virtual std::optional<InAppPrice> getOldPrice(int /*purchaseIndex*/) const { return std::nullopt; }
    /// In percent.
    virtual int getDiscount(int purchaseIndex) const = 0;

    virtual bool getStartCondition() const = 0;
    virtual int64_t getDuration() const = 0;
    /// The least time from the kind's last planned end to its next start.
    virtual int64_t getSameSaleInterval() const { return 0; }
    virtual bool shouldFinishOnExpire() const { return true; }

    virtual void onSaleStart() {}
    /// However the sale ended.
    virtual void onSaleFinish() {}

    /// Calls back once the player has closed the pop-up or its purchase has ended.
    virtual void createPopUp(GameScene& scene, const Sale& sale, CallbackVoid callback) const = 0;
    /// The least time between two showings by the launch step.
    virtual int64_t getPopUpInterval() const { return 0; }
    /// A launch step that decides for itself when to show the sale.
    virtual MiniRoute getCustomRoute() const { return nullptr; }
};

} // namespace zovav
