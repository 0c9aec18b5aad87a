/*
 * Runs the holiday decoration routes on a small task book of its own: choosing a look for the
 * bench, switching between owned looks, and the overview of all looks. A choice goes from
 * ChooseDecorRoute to its pop-up and comes back through two callbacks, which the fixture records
 * as saved server ids and a count of route ends. What a player owns, the flowers and the gifts
 * taken are all in the player's holiday record, which tests set before they open a route.
 * Purchases and gifts are checked by the number of queued actions.
 */
#include "events/holiday/HolidayDecorRoutes.h"

#include "autoplay/Screen.h"
#include "backend/player/Player.h"
#include "events/campaign/BonusCollectionScene.h"
#include "events/holiday/HolidayDecorPopUp.h"
#include "events/holiday/HolidayEventManager.h"
#include "shell/widgets/StateLayout.h"
#include "world/tasks/ChooseDecorPopUp.h"
#include "world/tasks/TasksFixture.h"

namespace zovav {
namespace {

using Mode = TaskManager::PricingMode;

/// The bench of the front lawn as a holiday task: wood is its free default, sky and red cost 20 and 30 flowers. The
/// arch's task names a group that the map lacks.
constexpr std::string_view kHolidayBook = R"({"d": [{"di": 1, "t": [
    {"ti": 701, "gi": "bench", "pdo": [10, 1001, 1002], "pdp": [{"se": 1001, "pr": 20}, {"se": 1002, "pr": 30}],
     "si": [{"st": "wood", "se": 10}, {"st": "sky", "se": 1001}, {"st": "red", "se": 1002}],
     "a": [{"t": 9, "i1": 10, "i2": 1001, "i3": 1002}]},
    {"ti": 702, "gi": "no-such-arch", "pdo": [1003], "pdp": [{"se": 1003, "pr": 5}],
     "si": [{"st": "gold", "se": 1003}]}]}]})";

// Holds the routes' results for the test bodies. Tests that go through a route more than once
// reset these themselves where they need to.
class HolidayDecorTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        // The book is in place before the holiday is switched on and set, so nothing reads the
        // tasks of another book in between.
        useHolidayBook(kHolidayBook);
        holiday().overrideSwitchForTesting(true);
        holiday().setHoliday(holiday().definition(HolidayType::Summer));
        // Sets the bench to its free default, so that a cancelled choice has a known state to
        // return to.
        map().getStateGroup("bench")->currentState = "wood";
        // The arch's group is absent on purpose, so this message may turn up in any test; the
        // overview test goes further and expects it.
        driver.allowError("Failed to find group for decor: (TaskID) = 702");
    }

    static HolidayEventManager& holiday() { return HolidayEventManager::Instance(); }
    static void useHolidayBook(std::string_view json) {
        auto book = std::make_unique<SerAllTasks>();
        book->fromJSON(JSONObject(json));
        // WorldHolder takes ownership, and the former book is destroyed. Pointers to tasks of the
        // old book must not be kept over this call.
        WorldHolder::Instance().holidayTasks = std::move(book);
    }
    static PlayerHolidayEvent& record() { return player().holidayEvent; }

    /// The task book's own choice of route for the bench.
    ChooseDecorPopUp* start(bool editMode) {
        ChooseDecorParams params;
        params.groupId = "bench";
        params.map = &map();
        params.task = *manager().holidayTasks().getTaskById(701);
        // Read from the task copied into params just above, so the task has to be set first.
        params.variants = params.task.actions[0];
        // Edit mode switches among looks already owned and is free; otherwise the route treats the
        // choice as a first one, with prices.
        params.pricingMode = editMode ? Mode::FreeEditExisting : Mode::FirstChoice;
        params.saveStateCallback = [this](int serverId, Mode) { saved.push_back(serverId); };
        ChooseDecorRoute::chooseAndStartDecorRoute(scene(), params, editMode, [this] { ++ends; });
        driver.runSeconds(1);
        // Null when the top pop-up is of another kind or there is none, which is how a test sees
        // that the route ended without offering a choice.
        return dynamic_cast<ChooseDecorPopUp*>(scene().topPopUp());
    }

    static std::vector<std::string> offered(const ChooseDecorPopUp& popUp) {
        std::vector<std::string> items;
        for (const ChooseDecorOneItem* item : popUp.items()) {
            // Gives one string for each item: server id, active mode, price. An unbought red look
            // reads "1002 Holiday 30".
            items.push_back(std::to_string(item->serverId) + " " + item->get<StateLayout>("mode").activeState() + " " +
                            std::to_string(item->price));
        }
        return items;
    }

    HolidayDecorPopUp* openOverview() {
        // The callback runs when the player closes the overview, and not when a tapped look closes
        // it.
        ViewHolidayDecorRoute::startRoute(scene(), [this] { ++ends; });
        driver.run("expect-screen HolidayDecorPopUp");
        return Screen::find("HolidayDecorPopUp").back()->component<HolidayDecorPopUp>();
    }

    std::vector<int> saved;
    int ends = 0;
};

TEST_F(HolidayDecorTest, BuyingChargesTheListedPriceOnceTheCurrencyIsThere) {
    record().decor = {{.taskId = 701, .serverId = 1001}};
    // Red costs 30, so 29 is one flower short and 30 is exact. The short round comes first, as it
    // leaves the bench on wood and nothing bought for the second.
    for (const int currency : {29, 30}) {
        SCOPED_TRACE(currency);
        record().currency = currency;
        saved.clear();
        ends = 0;
        const size_t actions = actionCount();
        ChooseDecorPopUp* popUp = start(false);
        ASSERT_NE(popUp, nullptr);
        // The default and the sky look, already owned, cost nothing; only red still carries its
        // price.
        EXPECT_THAT(offered(*popUp), testing::ElementsAre("10 Free 0", "1001 Free 0", "1002 Holiday 30"));
        EXPECT_TRUE(popUp->get("noButton").isActive());

        // The tap alone shows the look on the map, before anything is paid, so a refused purchase
        // has to put the old look back.
        popUp->items()[2]->signalOnClick.raise();
        EXPECT_EQ(map().getStateGroup("bench")->currentState, "red");
        popUp->onYesClick();
        driver.runSeconds(1);
        EXPECT_EQ(ends, 1);
        if (currency == 29) {
            EXPECT_EQ(map().getStateGroup("bench")->currentState, "wood");
            EXPECT_TRUE(saved.empty());
            // No action is queued and nothing is saved when the flowers do not suffice.
            EXPECT_EQ(actionCount(), actions);
            // Short of flowers on the hub, the player hears how they are earned, and then sees the decorations.
            driver.run("expect-screen HolidayDecorCurrencyPopUp\ntap HolidayDecorCurrencyPopUp/closeButton\n"
                       "expect-screen HolidayDecorPopUp\ntap HolidayDecorPopUp/closeButton\nwait 1");
        } else {
            EXPECT_EQ(map().getStateGroup("bench")->currentState, "red");
            EXPECT_EQ(saved, std::vector<int>{1002});
            // Half the looks bought: the first gift is due at once, and paid as its box opens.
            const PendingActionList queued = ApiPendingActions::Instance().getPendingActions();
            // Two actions, in this order: the purchase and then the gift it made due. That is why
            // the purchase is read at size - 2.
            ASSERT_EQ(queued.size(), actions + 2);
            const std::string bought = queued[queued.size() - 2]->toJSON().ToString();
            EXPECT_THAT(bought, testing::HasSubstr(R"("price":30)"));
            EXPECT_THAT(bought, testing::HasSubstr(R"("serverId":1002)"));
            EXPECT_THAT(lastAction(), testing::HasSubstr(R"("type":63)"));
            EXPECT_EQ(record().currency, 0);
            EXPECT_EQ(record().gift, 1);
            // The share also passes the second gift's mark: its box follows the first, and is paid as it opens.
            driver.run("expect-screen OpenGiftPopUp\ntap OpenGiftPopUp/getButton\nwait 2\nexpect-screen OpenGiftPopUp");
            // The second gift adds the third action, and the gift mark moves from 1 to 2.
            EXPECT_EQ(actionCount(), actions + 3);
            EXPECT_EQ(record().gift, 2);
        }
    }
}

TEST_F(HolidayDecorTest, WithoutACurrentHolidayTheBuyingRouteEndsAsCancelled) {
    holiday().setHoliday(nullptr);
    const size_t actions = actionCount();
    EXPECT_EQ(start(false), nullptr);
    // The end callback must still run, once, or whoever started the route would wait for ever; the
    // null above says that no choice was shown.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(map().getStateGroup("bench")->currentState, "wood");
    EXPECT_EQ(actionCount(), actions);
}

TEST_F(HolidayDecorTest, SwitchingOffersTheDefaultAndTheBoughtLooksAndApprovesOnlyThose) {
    record().decor = {{.taskId = 701, .serverId = 1001}};
    ChooseDecorPopUp* popUp = start(true);
    ASSERT_NE(popUp, nullptr);
    // Look 10 stands here twice because the book's pdo list names it as well; with the second
    // book, which leaves it out, it appears once. Red is not offered, as it has not been bought.
    EXPECT_THAT(offered(*popUp), testing::ElementsAre("10 Free 0", "10 Free 0", "1001 Free 0"));
    // Index 2 is the sky look, which differs from the wood now on the map, so there is something
    // to approve.
    popUp->items()[2]->signalOnClick.raise();
    EXPECT_TRUE(popUp->get("yesButton").isActive());
    popUp->onYesClick();
    driver.runSeconds(1);
    EXPECT_EQ(saved, std::vector<int>{1001});
    EXPECT_EQ(ends, 1);

    // Nothing bought and no default listed: only the default, which there is no point approving.
    useHolidayBook(R"({"d": [{"di": 1, "t": [{"ti": 701, "gi": "bench", "pdo": [1001, 1002],
        "pdp": [{"se": 1001, "pr": 20}, {"se": 1002, "pr": 30}],
        "si": [{"st": "wood", "se": 10}, {"st": "sky", "se": 1001}, {"st": "red", "se": 1002}],
        "a": [{"t": 9, "i1": 10, "i2": 1001, "i3": 1002}]}]}]})");
    // Without the sky look in the record nothing is owned, which leaves the default as the only
    // item.
    record().decor.clear();
    popUp = start(true);
    ASSERT_NE(popUp, nullptr);
    EXPECT_THAT(offered(*popUp), testing::ElementsAre("10 Free 0"));
    EXPECT_FALSE(popUp->get("yesButton").isActive());
}

TEST_F(HolidayDecorTest, TheOverviewListsTheLooksToBuyFirstAndShowsTheGiftsStillToCome) {
    record().decor = {{.taskId = 701, .serverId = 1001}};
    // Gifts 1 and 2 count as taken, so only the third prize may still be shown.
    record().gift = 2;
    // Has to be announced before the overview opens, since the message comes while the tiles are
    // built.
    driver.expectError("Failed to find group for decor: (TaskID) = 702 (ServerId) = 1003");
    HolidayDecorPopUp* popUp = openOverview();
    ASSERT_NE(popUp, nullptr);
    // The arch is left out, as the map has no group for it.
    std::vector<std::string> tiles;
    for (const HolidayDecorOneItem* tile : popUp->decors()) {
        tiles.push_back(std::to_string(tile->decor().serverId) + " " + tile->priceText());
    }
    // Default first, then what can still be bought, then what is owned. A bought look keeps its
    // listed price in its text, here 20.
    EXPECT_THAT(tiles, testing::ElementsAre("10 0", "1002 30", "1001 20"));
    // The book lists four looks, 10, 1001, 1002 and 1003, so one bought makes 1 / 4. The arch's
    // look counts although it has no tile.
    EXPECT_FLOAT_EQ(popUp->get<ProgressBar>("decorProgress").value(), 0.25f);

    ASSERT_EQ(popUp->prizes().size(), 3u);
    EXPECT_FALSE(popUp->prizes()[0]->node().isActive());
    EXPECT_FALSE(popUp->prizes()[1]->node().isActive());
    HolidayDecorOnePrize& last = *popUp->prizes()[2];
    ASSERT_TRUE(last.node().isActive());
    EXPECT_EQ(last.myGift().boosters.at(Booster::Bomb), 2);

    // A tap opens the details; a second one only puts them away.
    last.signalOnClick.raise();
    EXPECT_NE(popUp->currentPrizeInfoWidget(), nullptr);
    last.signalOnClick.raise();
    EXPECT_EQ(popUp->currentPrizeInfoWidget(), nullptr);
    // The pop-up forgets the widget at once, but its node needs a little time to leave the tree,
    // so the tree is searched only after this.
    driver.runSeconds(0.1f);
    EXPECT_TRUE(last.infoPlace().findAll<BonusGiftInfoWidget>().empty());
}

TEST_F(HolidayDecorTest, ATappedLookClosesTheOverviewAndIsShownOnTheMap) {
    HolidayDecorPopUp* popUp = openOverview();
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->decors().size(), 3u);
    // With nothing bought the tiles are 10, 1001 and 1002, so index 1 is the sky look. The decor
    // is passed on through the pop-up's own signal, as a tile's tap would do.
    popUp->onDecorClick.raise(popUp->decors()[1]->decor());
    driver.run("expect-no HolidayDecorPopUp");
    // The viewed look outlives the pop-up, which is already gone by now.
    EXPECT_EQ(ViewHolidayDecorRoute::getViewedDecorServerId(), 1001);
    // Not closed by the player: no callback.
    EXPECT_EQ(ends, 0);
}

} // namespace
} // namespace zovav
