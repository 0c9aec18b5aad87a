/*
 * Draws a panel that follows the sale manager: a running sale is described and can be cancelled,
 * and otherwise a kind can be picked and started. Starting goes through `startSaleById`, which
 * also sets the flag that makes later draws show the warning about the duration. The backend's
 * active events are listed below in both cases.
 */
#include "devtools/widgets/SalesGameTest.h"

#include "backend/client/Api.h"
#include "economy/store/prices/ProductId.h"
#include "economy/store/sales/SaleKinds.h"
#include "economy/store/sales/SaleManager.h"
#include "events/backend/BackendEventsManager.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/util/TimeUtilsMS.h"
#include "hub/scene/ChooseLevelScene.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "services/adverts/RewardedAds.h"

namespace zovav {

namespace {

constexpr const char* kSaleIdKey = "Sales::saleId";

} // namespace

bool isHubReady(IUGUIParent& parent) {
    const auto* hub = dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
    return parent.isPlaying() && Api::existing() != nullptr && hub != nullptr && hub->isActive();
}

bool SalesGameTest::isActive() {
    return isHubReady(parent());
}

void SalesGameTest::drawWidget() {
    const std::optional<Sale> sale = SaleManager::Instance().getActiveSale();
    if (sale && sale->info) {
        const std::string purchaseId = sale->info->getPurchaseId(0);
        // An empty id is not looked up; the price label then stays blank.
        const std::optional<InAppPrice> price = purchaseId.empty() ? std::nullopt : ProductId::priceById(purchaseId);
        Label("Sale id: " + sale->info->getSaleId());
        Label("Purchase id: " + purchaseId);
        Label("Purchase price: " + (price ? price->toString() : ""));
        Label("Remaining time: " +
              TimeFormatMS::formatTime(std::max<std::int64_t>(sale->endTime - TimeUtilsMS::Now(), 0)));
        if (Button("Cancel")) {
            SaleManager::Instance().finishActiveSale();
            // The warning belongs to the sale just ended, so it must not outlast it.
            isSaleDurationOk = true;
        }
    } else {
        Label("No sale");
        // Read from storage on every draw, so the stored choice wins over the field; the callback
        // below therefore has to write both.
        currentSaleId = GetString(kSaleIdKey);
        std::vector<std::string> ids;
        for (const SaleKind& kind : saleKinds()) {
            ids.push_back(kind.id);
        }
        DropdownFormatted(
            "Sale id", currentSaleId, ids,
            [this](const std::string& id) {
                currentSaleId = id;
                SetString(kSaleIdKey, id);
            },
            true);
        // The button isn't even drawn until an id has been picked, since the first test cuts the
        // second off.
        if (!currentSaleId.empty() && Button("Start Sale")) {
            startSaleById(currentSaleId);
        }
    }
    if (!isSaleDurationOk) {
        HelpBoxWarning(
            "The sale was unable to start with original duration. Starting with TEST_SALE_DURATION instead.");
    }
    const BackendEventsManager& events = BackendEventsManager::Instance();
    for (const std::string& type : events.getActiveEventsTypes()) {
        const BackendEventPtr entry = events.getActiveEventByType(type);
        // Being listed by type is not enough: the entry must also be active at this moment before
        // its fields are read.
        if (!BackendEventData::isActive(entry.get(), TimeUtilsMS::Now())) {
            continue;
        }
        Label("Type: " + type);
        Label("Id: " + std::to_string(entry->id));
        Label("Start date: " + TimeUtilsMS::getDateAndTimeString(entry->startDate));
        Label("End date: " + TimeUtilsMS::getDateAndTimeString(BackendEventData::getEndTime(entry.get())));
    }
}

// Only a negative duration is replaced: with -1 at time 1,000,000 the sale ends at 87,400,000, a
// day later, and the flag brings up the warning. A duration of zero is kept. An unknown id changes
// nothing but shows a dialog.
void SalesGameTest::startSaleById(const std::string& saleId) {
    const std::shared_ptr<ISaleInfo> info = SaleManager::getSaleInfoById(saleId);
    if (!info) {
        DisplayDialog("Error", "Sale with id not found: " + saleId + " Reason: Highest check is max.", "OK");
        return;
    }
    const std::int64_t now = TimeUtilsMS::Now();
    std::int64_t end = now + info->getDuration();
    isSaleDurationOk = true;
    if (info->getDuration() < 0) {
        end = now + TEST_SALE_DURATION;
        isSaleDurationOk = false;
    }
    SaleManager::Instance().startNewSale(info, end);
    // The hub is opened afresh once the sale has started.
    LevelManager::openChooseLevelScene(HubParams{}, nullptr, LoadingStyle::Loading);
}

void AppLovinGameTest::drawWidget() {
    if (Button("Show MAX Debugger")) {
        Log::info("Show MAX Debugger");
        RewardedAds::enableDebug();
    }
}

} // namespace zovav
