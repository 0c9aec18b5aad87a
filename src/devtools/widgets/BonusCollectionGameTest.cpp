/*
 * Shows the state of the bonus collection and lets a tester start an event, pass or lose its
 * levels, use gifts and refill lives. The start goes through a locally made backend entry, as a
 * real event would, and the other buttons call the manager directly. While no event is active,
 * only the labels and the start button are drawn.
 */
#include "devtools/widgets/BonusCollectionGameTest.h"

#include "backend/client/Api.h"
#include "devtools/widgets/SalesGameTest.h"
#include "events/backend/BackendEventsManager.h"
#include "events/campaign/BonusCollectionManager.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"

namespace zovav {
namespace {

BonusCollectionManager& campaign() {
    return BonusCollectionManager::Instance();
}

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

// One of each kind; a kind named twice still counts as one.
BonusGift boosters(std::initializer_list<Booster> kinds) {
    BonusGift gift;
    for (const Booster booster : kinds) {
        gift.boosters[booster] = 1;
    }
    return gift;
}

} // namespace

bool BonusCollectionGameTest::isActive() {
    return isHubReady(parent());
}

void BonusCollectionGameTest::startTestEvent(int64_t refillDuration) {
    using enum Booster;
    BonusCollectionEventData data{
        .refillPrice = 50, .refillDuration = refillDuration, .levels = {10, 20, 30, 40, 50, 60, 70, 80}};
    data.prizes = {boosters({Stripes, Start_Super, Start_Moves5}),
                   boosters({Stripes, Start_BombStripe, Start_Super, Start_Moves5}),
                   boosters({Start_BombStripe, Start_Super, Start_Moves5, Stripes, Bomb})};
    // The extras go to the last of the three prizes, so the list must be filled before this.
    data.prizes.back().coins = 500;
    data.prizes.back().unlimitedLivesTime = 18'000'000;
    const int64_t now = TimeUtilsMS::Now();
    auto entry = std::make_shared<BackendEventData>();
    // One above the recorded id, so the new event differs from the one the player already has.
    entry->id = campaign().getBonusCollection().eventId + 1;
    entry->type = BackendEventsTypes::BonusCollection;
    // Starts in the past, with the event partly over: 172,800,000 - 82,400,000 leaves 90,400,000
    // ms, a little over 25 hours.
    entry->startDate = now - 82'400'000;
    entry->duration = 172'800'000;
    // Taken once the prizes are complete, since later changes to `data` would not reach the entry.
    entry->data = data.toJSON();
    // Now as the server's time too, so the start is not moved by the age of the record.
    BackendEventsManager::Instance().updateActiveEvents({entry}, now, now);
    campaign().updateEventInfo();
    campaign().startEvent();
}

void BonusCollectionGameTest::drawWidget() {
    BonusCollectionManager& manager = campaign();
    const PlayerBonusCollection& record = manager.getBonusCollection();
    const bool active = manager.isEventActive();
    Label("Can start: " + yesNo(manager.canStartEvent()));
    Label("Is active: " + yesNo(active));
    Label("Time remaining: " + TimeFormatMS::formatTime(manager.getRemainingTime()));
    Label("Event id: " + std::to_string(record.eventId));
    Label("Levels passed: " + std::to_string(record.levels));
    Label("Lives remaining: " + std::to_string(manager.getRemainingLives()));
    Label("Gifts received: " + std::to_string(record.gifts));
    // Values below 1 are shown as the bare number, the rest as a date.
    Label("Last lose: " +
          (record.lastLose < 1 ? std::to_string(record.lastLose) : TimeUtilsMS::getDateAndTimeString(record.lastLose)));
    if (!active) {
        if (Button("Start event")) {
            startTestEvent();
            LevelManager::openChooseLevelScene({}, nullptr, LoadingStyle::Loading);
        }
        // `active` was read before the button, so the pass that starts the event ends here too.
        return;
    }
    // With 0 to 7 levels passed, the button offers levels 1 to 8, the eight that the test event
    // holds. After the eighth, both buttons go.
    if (record.levels <= 7) {
        if (Button("Pass Level " + std::to_string(record.levels + 1))) {
            manager.markLevelAsPassed(record.levels + 1, URandom::generator().range(50, 100));
        }
        if (Button("Lose Level")) {
            manager.markLevelAsLost();
        }
    }
    // An id of 0 means no gift is available, and then no button is drawn.
    if (const int giftId = manager.getNextAvailableGiftId();
        giftId != 0 && Button("Use Gift " + std::to_string(giftId))) {
        manager.useGift(giftId);
    }
    const bool refill = manager.isRefillAvailable();
    Label("Is refill available: " + yesNo(refill));
    if (refill) {
        // Read once, so that the label, the button's text and the action chosen agree even if the
        // time runs out meanwhile.
        const int64_t left = manager.getRefillRemainingTime();
        Label("Refill time remaining: " + TimeFormatMS::formatTime(left));
        // Draws just one of the two buttons: paid while time remains, free from 0 down.
        if (left > 0 ? Button("Paid Lives Refill") : Button("Free Lives Refill")) {
            if (left > 0) {
                manager.refillForCoins();
            } else {
                manager.refillIfCan();
            }
        }
    }
}

} // namespace zovav
