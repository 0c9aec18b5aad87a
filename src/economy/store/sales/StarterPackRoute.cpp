/*
 * Decides whether to show the starter pack on the hub and leads the player through the offer and
 * the last-chance question. miniRoute goes by a flag kept in memory, the level stored at the last
 * showing and the sale's end time. From then on a Showing passes copies of itself to the callbacks
 * of each pop-up, and checks that the sale still runs before it opens the next one.
 */
#include "economy/store/sales/StarterPackRoute.h"

#include "backend/progress/PlayerProgress.h"
#include "economy/store/sales/SaleKinds.h"
#include "economy/store/sales/SaleManager.h"
#include "economy/store/sales/SalePopUps.h"
#include "framework/storage/KeyValue.h"
#include "framework/text/Translation.h"
#include "framework/util/EnumName.h"
#include "framework/util/TimeUtilsMS.h"
#include "shell/popups/MessagePopUp.h"

#include <cstdint>

namespace zovav {
namespace {

using State = StarterPackPopUp::StarterPackState;

constexpr const char* STORAGE_SHOWN_ON_LEVEL = "starter_pack.shown_on_level";
constexpr int SHOWN_EVERY_LEVEL = 3;

// A sale can run past its end time when its kind does not finish on expiry, and that is the last
// chance.
State getPopUpState(const Sale& sale) {
    return sale.endTime < TimeUtilsMS::Now() ? State::LastChance : State::Normal;
}

/// One showing. Each of its pop-ups holds a copy, and only one of them is waiting for the player at any time.
struct Showing {
    // Can become empty between pop-ups, so isOnOffer tests it before it is used.
    Handle<GameScene> scene;
    Sale sale;
    // Fixed when the route starts: if time runs out while the pop-up is open, closing it still
    // counts as Normal and asks nothing.
    State state;
    CallbackVoid callback;

    /// A restored purchase can finish the sale at any moment.
    bool isOnOffer() const {
        // Uses activeSale, since getActiveSale could finish this sale or start another during a
        // mere check.
        const std::optional<Sale>& active = SaleManager::Instance().activeSale();
        return scene && active && active->info->getSaleId() == sale.info->getSaleId();
    }

    void openPopUp() const {
        if (!isOnOffer()) {
            callIfSet(callback);
            return;
        }
        KeyValue::writeInt(STORAGE_SHOWN_ON_LEVEL, playerNextLevel());
        const SalePopUp::Params params{.sale = sale,
                                       .look = std::string(enumName(state)),
                                       .onClose = [*this] { onClose(); },
                                       .onPurchaseEnd = [*this](bool success) { onPurchaseEnd(success); }};
        PopUp::openPopUp<StarterPackPopUp>(*scene, "StarterPackPopUp", params).onDropped(callback);
    }

    void onPurchaseEnd(bool success) const {
        if (success) {
            callIfSet(callback);
        } else {
            // A failed purchase brings the offer back, unless the sale has ended meanwhile.
            openPopUp();
        }
    }

    void onClose() const {
        if (state != State::LastChance || !isOnOffer()) {
            callIfSet(callback);
            return;
        }
        // Closing the question counts as a no. A yes reopens the offer, and closing that asks
        // again.
        const CallbackVoid onNo = [*this] { decline(); };
        const MessagePopUp::Params question{
            .title = Translation::_("Last Chance"), .onClose = onNo, .onYes = [*this] { openPopUp(); }, .onNo = onNo};
        MessagePopUp::createPopUp(*scene, "SureStarterPackPopUp", question).onDropped(callback);
    }

    void decline() const {
        // The sale may have ended while the question was open, and another one must not be
        // finished in its place.
        if (isOnOffer()) {
            SaleManager::Instance().finishActiveSale();
        }
        callIfSet(callback);
    }
};

} // namespace

void StarterPackRoute::miniRoute(GameScene& scene, MiniRouteParams&, CallbackVoid next) {
    const std::function<GameScene*()>& activeHub = Instance().activeHub;
    const std::optional<Sale> sale =
        activeHub && activeHub() == &scene ? SaleManager::Instance().getActiveSale() : std::nullopt;
    // Outside the hub sale is empty without getActiveSale being called, so no sale starts or
    // finishes there.
    if (!sale || sale->info->getSaleId() != kStarterPackSaleId) {
        next();
        return;
    }
    // The flag is used up at the first arrival that finds the starter pack running, not by earlier
    // ones without it.
    const bool isFirstArrival = !std::exchange(Instance().onStartupAutoShown_, true);
    // Wide, as a damaged save may hold any number there.
    const std::int64_t shownOnLevel = KeyValue::readInt(STORAGE_SHOWN_ON_LEVEL, 1);
    // Shown at next level 10, the pack comes back at 13, as 12 - 10 is still below 3.
    const bool hasAdvanced = std::int64_t{playerNextLevel()} - shownOnLevel >= SHOWN_EVERY_LEVEL;
    if (isFirstArrival || hasAdvanced || getPopUpState(*sale) == State::LastChance) {
        startRoute(scene, *sale, std::move(next));
    } else {
        next();
    }
}

void StarterPackRoute::startRoute(GameScene& scene, const Sale& sale, CallbackVoid callback) {
    // This temporary may go at once, because the pop-up's callbacks hold copies of it.
    Showing{&scene, sale, getPopUpState(sale), std::move(callback)}.openPopUp();
}

} // namespace zovav
