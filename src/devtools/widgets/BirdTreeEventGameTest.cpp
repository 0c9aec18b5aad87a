/*
 * Shows the state of the bird tree event and lets a tester start it, hand out gifts and open its
 * pop-ups. Starting it passes a locally made backend entry to the events manager, then has the
 * event manager update and start from there.
 */
#include "devtools/widgets/BirdTreeEventGameTest.h"

#include "devtools/widgets/SalesGameTest.h"
#include "events/backend/BackendEventsManager.h"
#include "events/birdtree/BirdTreeEventManager.h"
#include "events/birdtree/BirdTreePopUps.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {
namespace {

constexpr int kTestEventId = 3;
// In milliseconds: 172,800,000 / 3,600,000 = 48 hours.
constexpr int64_t kTestDuration = 172'800'000;

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

} // namespace

bool BirdTreeEventGameTest::isActive() {
    return isHubReady(parent());
}

void BirdTreeEventGameTest::drawWidget() {
    BirdTreeEventManager& streak = BirdTreeEventManager::Instance();
    // Read once, so a gift given in this pass changes the texts and conditions below only in the
    // next one.
    const int step = streak.getCurrentGiftId();
    Label("Can start: " + yesNo(streak.canStartEvent()));
    Label("Is active: " + yesNo(streak.isEventActive()));
    Label("Time remaining: " + TimeFormatMS::formatTime(streak.getRemainingTime()));
    Label("Current gift: " + std::to_string(step));
    if (Button("Start event")) {
        const int64_t now = TimeUtilsMS::Now();
        auto entry = std::make_shared<BackendEventData>();
        entry->id = kTestEventId;
        entry->type = BackendEventsTypes::BirdTreeEvent;
        entry->startDate = now;
        entry->duration = kTestDuration;
        // The entry must be handed over before the streak updates its information and starts.
        BackendEventsManager::Instance().updateActiveEvents({entry}, now, now);
        streak.updateEventInfo();
        streak.startEvent();
    }
    // Steps 0 to 2 offer gifts 1 to 3; from step 3 on the button is not drawn.
    if (step <= 2 && Button("Give next Gift " + std::to_string(step + 1))) {
        streak.giveGift();
    }
    if (Button("Reset Gifts")) {
        streak.updateGift(0);
    }
    GameScene* scene = GameScene::activeScene();
    // The tests before `Button` keep it from being drawn at all, and `scene` from being
    // dereferenced when null.
    if (step > 0 && scene && Button("Congratulation PopUp")) {
        BirdTreeCongratulationPopUp::createPopUp(*scene);
    }
    if (scene && Button("BirdTree Event PopUp")) {
        BirdTreeEventPopUp::createPopUp(*scene);
    }
}

} // namespace zovav
