#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/holiday/HolidayLevelFeature.h"
#include "events/holiday/HolidayRoutes.h"
#include "level/LevelManager.h"
#include "level/popups/LoseLevelPopUp.h"
#include "shell/routes/Route.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

class HolidayScreensTest : public testing::Test {
protected:
    void SetUp() override { driver.run("profile regular"); }
    void TearDown() override { driver.finish(); }

    static HolidayEventManager& manager() { return HolidayEventManager::Instance(); }
    static size_t actionCount() { return ApiPendingActions::Instance().getPendingActions().size(); }

    Camera camera;
    Driver driver{{.profileDir = sourceDir() / "tests/game/profiles"}, camera};
};

TEST_F(HolidayScreensTest, SwitchedOffTheHubStepsPassAtOnce) {
    MiniRouteParams args;
    const size_t actions = actionCount();
    int called = 0;
    HolidayGiftRoute::miniRoute(driver.scene(), args, [&called] { ++called; });
    HolidayStartRoute::miniRoute(driver.scene(), args, [&called] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_EQ(actionCount(), actions);
    driver.run("wait 1\nexpect-no HolidayGiftPopUp");
}

TEST_F(HolidayScreensTest, TheCurrencyCounterHidesWhileOffAndFollowsTheBalanceWhileOn) {
    auto* hidden =
        Templates::Instance().create<HolidayCurrencyUpdate>("holiday-currency-summer", driver.scene().node());
    ASSERT_NE(hidden, nullptr);
    driver.run("wait 0.5");
    EXPECT_FALSE(hidden->node().isActive());

    manager().overrideSwitchForTesting(true);
    manager().setHoliday(manager().definition(HolidayType::Summer));
    Api::Instance().currentPlayer().holidayEvent.currency = 12;
    auto* counter =
        Templates::Instance().create<HolidayCurrencyUpdate>("holiday-currency-summer", driver.scene().node());
    ASSERT_NE(counter, nullptr);
    driver.run("wait 0.5");
    EXPECT_TRUE(counter->node().isActive());
    const Label& value = *counter->node().find<Label>("value");
    EXPECT_EQ(value.text(), "12");
    HolidayLevelSceneDecorator().onLevelWin(150);
    driver.run("wait 0.5");
    EXPECT_EQ(value.text(), "72");
}

TEST_F(HolidayScreensTest, AGiftIsTakenOnceByItsButtonOrItsClose) {
    manager().overrideSwitchForTesting(true);
    manager().setHoliday(manager().definition(HolidayType::Summer));
    for (const char* way : {"tap HolidayGiftPopUp/closeButton", "tap HolidayGiftPopUp/getButton"}) {
        SCOPED_TRACE(way);
        Api::Instance().currentPlayer().holidayEvent.gift = 0;
        const size_t actions = actionCount();
        HolidayGiftRoute::showHolidayGiftPopUp(driver.scene(), {.gift = *manager().getNextGift(1), .giftId = 1}, {});
        driver.run(std::string("expect-screen HolidayGiftPopUp\n") + way + "\nwait 3\nexpect-no HolidayGiftPopUp");
        EXPECT_EQ(actionCount(), actions + 1);
        EXPECT_EQ(Api::Instance().currentPlayer().holidayEvent.gift, 1);
    }
}

TEST_F(HolidayScreensTest, TheLosePopUpRemindsOnceBeforeGivingUp) {
    driver.run("play-level 12\nwait-board");
    manager().overrideSwitchForTesting(true);
    manager().setHoliday(manager().definition(HolidayType::Summer));
    LoseLevelPopUp::createPopUp(driver.scene(), {.level = LevelManager::Instance().getMainLevelInfo(12)});
    driver.run("expect-screen LoseLevelPopUp");
    auto& popUp = *Screen::find("LoseLevelPopUp").back()->component<LoseLevelPopUp>();
    HolidayEventLoseLevelPopUpDecorator decorator;
    decorator.initLoseLevelPopUp(popUp);
    auto* component = popUp.featureComponents().getComponent<HolidayEventLoseLevelPopUpComponent>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->amountText(), "20");
    EXPECT_EQ(component->mode(), "Standard");
    EXPECT_FALSE(decorator.onCloseClick(popUp));
    EXPECT_EQ(component->mode(), "Message");
    EXPECT_TRUE(decorator.onCloseClick(popUp));
}

} // namespace
} // namespace zovav
