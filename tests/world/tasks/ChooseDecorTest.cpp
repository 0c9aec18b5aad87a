#include "world/tasks/ChooseDecorPopUp.h"

#include "framework/json/Json.h"
#include "framework/storage/KeyValue.h"
#include "services/analytics/FirstSession.h"
#include "shell/popups/TapShield.h"
#include "shell/widgets/StateLayout.h"
#include "stage/Stage.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Sprite.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/IsoTransform.h"
#include "world/map/buildings/BuildingWidgets.h"
#include "world/tasks/TaskActions.h"
#include "world/tasks/TasksFixture.h"

#include <fmt/format.h>

namespace zovav {
namespace {

using Mode = TaskManager::PricingMode;

/// The fountain dry or running: 11 and 13 dry, 12 running, 15 and 16 running for coins.
constexpr std::string_view kBook = R"({"d": [{"di": 1, "t": [
    {"ti": 5, "s": 1, "gi": "fountain", "pdo": [15, 16], "pdp": [{"se": 15, "pr": 300}, {"se": 16, "pr": 500}],
     "si": [{"st": "default", "se": 11}, {"st": "working", "se": 12}, {"st": "default", "se": 13},
            {"st": "working", "se": 15}, {"st": "working", "se": 16}],
     "a": [{"t": 9, "i1": 11, "i2": 12, "i3": 13}]}]}]})";

/// The fence's three looks, of which a first choice gives one free and offers one for a video and the last for money;
/// the mailbox's green look 15 for 300 coins.
constexpr std::string_view kFenceBook = R"({"d": [{"di": 1, "t": [
    {"ti": 5, "s": 1, "gi": "fence", "si": [{"st": "white", "se": 11}, {"st": "sky", "se": 12}, {"st": "mint", "se": 13}],
     "a": [{"t": 9, "i1": 11, "i2": 12, "i3": 13}]},
    {"ti": 7, "s": 1, "gi": "mailbox", "pdo": [15], "pdp": [{"se": 15, "pr": 300}],
     "si": [{"st": "red", "se": 11}, {"st": "blue", "se": 12}, {"st": "yellow", "se": 13}, {"st": "green", "se": 15}],
     "a": [{"t": 9, "i1": 11, "i2": 12, "i3": 13}]}]}]})";

class ChooseDecorTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        useBook(kBook);
    }

    ChooseDecorPopUp* start(Mode mode, int taskId = 5, float seconds = 1) {
        const std::optional<std::string> group = manager().getTaskById(taskId)->groupId;
        ChooseDecorParams params;
        params.groupId = group.value_or("fountain");
        params.map = &map();
        params.task = *manager().getTaskById(taskId);
        params.variants = params.task.actions[0];
        params.pricingMode = mode;
        params.saveStateCallback = [this](int serverId, Mode) { saved.push_back(serverId); };
        ChooseDecorRoute::startChooseDecore(scene(), params, [this] { ++ends; });
        driver.runSeconds(seconds);
        return dynamic_cast<ChooseDecorPopUp*>(scene().topPopUp());
    }

    std::vector<int> saved;
    int ends = 0;
};

TEST_F(ChooseDecorTest, AFirstChoiceGivesOneFreeVariantAndPricesTheRest) {
    ChooseDecorPopUp* popUp = start(Mode::FirstChoice);
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->items().size(), 5u);
    EXPECT_FALSE(popUp->get("noButton").isActive());

    // The free one is the player's; approving it twice while the pop-up hides acts once.
    int freeIndex = -1;
    for (size_t i = 0; i < 3; ++i) {
        if (popUp->items()[i]->get<StateLayout>("mode").activeState() == "Free") {
            freeIndex = static_cast<int>(i);
        }
    }
    ASSERT_GE(freeIndex, 0);
    EXPECT_EQ(popUp->items()[3]->price, 300);
    EXPECT_EQ(popUp->items()[4]->get<StateLayout>("mode").activeState(), "RealMoney");
    popUp->items()[static_cast<size_t>(freeIndex)]->signalOnClick.raise();
    popUp->onYesClick();
    popUp->onYesClick();
    popUp->onNoClick();
    driver.runSeconds(1);
    EXPECT_EQ(saved, std::vector<int>{freeIndex == 1 ? 12 : 11}); // 13 shares 11's look
    EXPECT_EQ(ends, 1);
}

/// The server ids of the old free looks of task 5 that the player owns.
std::vector<int> ownedFreeLooks() {
    std::vector<int> owned;
    for (const TaskPaidDecorItem& item : Api::Instance().currentPlayer().newPaidDecor) {
        if (item.taskId == 5 && item.serverId >= 11 && item.serverId <= 13) {
            owned.push_back(item.serverId);
        }
    }
    return owned;
}

/// The server ids of the first three items that the pop-up offers free.
std::vector<int> offeredFree(const ChooseDecorPopUp& popUp) {
    std::vector<int> free;
    for (size_t i = 0; i < 3; ++i) {
        if (popUp.items()[i]->get<StateLayout>("mode").activeState() == "Free") {
            free.push_back(11 + static_cast<int>(i));
        }
    }
    return free;
}

TEST_F(ChooseDecorTest, AFirstChoiceBegunAgainOffersTheFreeLookItGaveWhateverTheClockDid) {
    // With none of the looks on the map, none becomes the player's for being shown.
    const auto showNoLook = [this] { map().getStateGroup("fountain")->currentState.clear(); };
    showNoLook();
    ChooseDecorPopUp* first = start(Mode::FirstChoice);
    ASSERT_NE(first, nullptr);
    const std::vector<int> given = offeredFree(*first);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(ownedFreeLooks(), given);
    // Cut short; each record received since has moved the creation time with the device's clock offset.
    for (const int64_t shift : {10'000, 20'000, -3'600'000}) {
        run("restart\n wait-loaded");
        useBook(kBook);
        player().created += shift;
        showNoLook();
        ChooseDecorPopUp* again = start(Mode::FirstChoice);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(offeredFree(*again), given) << shift;
        EXPECT_EQ(ownedFreeLooks(), given) << shift;
    }
}

/// The looks of a task that the player owns, in the game and, once sent, on the development server.
std::vector<int> ownedLooks(const Player& player, int taskId) {
    std::vector<int> owned;
    for (const TaskPaidDecorItem& item : player.newPaidDecor) {
        if (item.taskId == taskId) {
            owned.push_back(item.serverId);
        }
    }
    std::ranges::sort(owned);
    return owned;
}

/// A fence whose white look is the player's already, so that the first choice offers sky for a video and mint for
/// money, with a look on the map as a game cut short may have left it.
class PaidLookTest : public ChooseDecorTest {
protected:
    void SetUp() override {
        ChooseDecorTest::SetUp();
        prepare();
    }

    void prepare() {
        useBook(kFenceBook);
        if (ownedLooks(player(), 5).empty()) {
            ApiPendingActions::Instance().addAction(BuyNewDecorAction(5, 11, 0, true));
        }
    }

    std::string& fence() { return map().getStateGroup("fence")->currentState; }

    /// Opens the first choice, picks an item and approves it.
    ChooseDecorPopUp* approve(size_t item) {
        ChooseDecorPopUp* popUp = start(Mode::FirstChoice);
        if (popUp) {
            popUp->items().at(item)->signalOnClick.raise();
            popUp->onYesClick();
        }
        return popUp;
    }
};

// A paid look that the map shows as the choice opens, as one previewed when the game was cut short, is not the
// player's for being there: approving it asks for its price, and a game cut short with it shown owns no more.
TEST_F(PaidLookTest, ALookOnTheMapAsTheChoiceOpensIsNotGiven) {
    for (const std::string shown : {"sky", "mint"}) {
        fence() = shown;
        ASSERT_NE(start(Mode::FirstChoice), nullptr) << shown;
        EXPECT_EQ(ownedLooks(player(), 5), std::vector<int>{11}) << shown;
        EXPECT_EQ(fence(), shown) << shown;
        run("restart\n wait-loaded");
        EXPECT_EQ(ownedLooks(player(), 5), std::vector<int>{11}) << shown;
        prepare();
    }
    // Cut short while the player previews the look for money, the game comes back with nothing more recorded.
    fence() = "white";
    ChooseDecorPopUp* previewing = start(Mode::FirstChoice);
    ASSERT_NE(previewing, nullptr);
    previewing->items()[2]->signalOnClick.raise();
    EXPECT_EQ(fence(), "mint");
    run("restart\n wait-loaded");
    EXPECT_EQ(ownedLooks(player(), 5), std::vector<int>{11});
    EXPECT_EQ(std::ranges::find(player().completedTasks, 5, &CompletedTask::taskId), player().completedTasks.end());
    prepare();
    fence() = "sky";
    start(Mode::FirstChoice)->onYesClick();
    run("expect-text \"No video right now. Come back later!\"\n expect-screen ChooseDecorPopUp\n wait 1");
    EXPECT_TRUE(saved.empty());
    auto* again = dynamic_cast<ChooseDecorPopUp*>(scene().topPopUp());
    ASSERT_NE(again, nullptr);
    again->items()[0]->signalOnClick.raise();
    again->onYesClick();
    driver.runSeconds(1);
    EXPECT_EQ(saved, std::vector<int>{11});
    EXPECT_EQ(ownedLooks(player(), 5), std::vector<int>{11});
    EXPECT_EQ(fence(), "white");
}

// Refused or not to be had, a paid look goes from the map and the choice comes again; nothing is recorded.
TEST_F(PaidLookTest, APaidLookRefusedIsNeitherAppliedNorRecorded) {
    struct Case {
        std::string way;
        size_t item;
        std::string refusal; ///< Script lines that refuse the purchase.
    };
    const Case cases[] = {
        {"a video with none to show", 1, "expect-text \"No video right now. Come back later!\""},
        {"money, cancelled in the store", 2, "tap StandInStoreSheet/cancelButton"},
    };
    run("server\n sandbox-store\n restart\n wait-loaded");
    prepare();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        saved.clear();
        fence() = "white";
        ASSERT_NE(approve(c.item), nullptr);
        run(c.refusal);
        run("expect-screen ChooseDecorPopUp\n wait 1");
        EXPECT_TRUE(saved.empty());
        EXPECT_EQ(ownedLooks(player(), 5), std::vector<int>{11});
        EXPECT_EQ(fence(), "white");
        auto* again = dynamic_cast<ChooseDecorPopUp*>(scene().topPopUp());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->selected(), 0);
        again->onYesClick();
        driver.runSeconds(1);
        EXPECT_EQ(saved, std::vector<int>{11});
        EXPECT_EQ(ends, 1);
        ends = 0;
    }
    run("wait 2\n expect-on-server newDecor [[5,11]]");
}

// Paid for by a video or money the look is the player's, in the game and on the server; in an edit a look for coins
// takes its coins.
TEST_F(PaidLookTest, APaidLookIsAppliedOnceItIsPaidFor) {
    run("server\n adverts\n sandbox-store\n restart\n wait-loaded");
    prepare();
    fence() = "white";
    ASSERT_NE(approve(1), nullptr);
    run("watch-video\n wait 1");
    EXPECT_EQ(saved, std::vector<int>{12});
    EXPECT_EQ(fence(), "sky");

    saved.clear();
    ASSERT_NE(approve(2), nullptr);
    run("tap StandInStoreSheet/buyButton\n wait 2");
    EXPECT_EQ(saved, std::vector<int>{13});
    EXPECT_EQ(fence(), "mint");
    EXPECT_EQ(ownedLooks(player(), 5), (std::vector<int>{11, 12, 13}));
    run("expect-on-server newDecor [[5,11],[5,12],[5,13]]");

    setProgress(10, {{.taskId = 7, .serverId = 11}});
    const int coins = player().coins;
    saved.clear();
    ChooseDecorPopUp* edit = start(Mode::FreeEditExisting, 7);
    ASSERT_NE(edit, nullptr);
    edit->items()[3]->signalOnClick.raise();
    edit->onYesClick();
    driver.runSeconds(1);
    EXPECT_EQ(saved, std::vector<int>{15});
    EXPECT_EQ(ownedLooks(player(), 7), std::vector<int>{15});
    run(fmt::format("expect-player coins {0}\n expect-on-server coins {0}", coins - 300));
}

// The basic looks that a first choice asks a video or money for are every player's in an edit: taken free, each is
// recorded as the task's look, and none as bought.
TEST_F(PaidLookTest, AnEditOffersTheBasicLooksFreeToEveryPlayer) {
    setProgress(10, {{.taskId = 5, .serverId = 11}});
    for (const size_t item : {size_t{1}, size_t{2}}) {
        ChooseDecorPopUp* edit = start(Mode::FreeEditExisting);
        ASSERT_NE(edit, nullptr);
        edit->items()[item]->signalOnClick.raise();
        edit->onYesClick();
        driver.runSeconds(1);
        EXPECT_EQ(scene().topPopUp(), nullptr) << item;
    }
    EXPECT_EQ(saved, (std::vector<int>{12, 13}));
    EXPECT_EQ(ownedLooks(player(), 5), std::vector<int>{11});
    EXPECT_EQ(fence(), "mint");
}

TEST_F(ChooseDecorTest, AFreeLookAlreadyOwnedStaysTheFreeOneWhateverTheSeedPicks) {
    const std::vector<int> looks{11, 12, 13};
    const int seeded = TaskManager::getRandomDecorBySeed(*manager().getTaskById(5), looks);
    const int owned = seeded == 11 ? 12 : 11;
    player().newPaidDecor = {{.taskId = 5, .serverId = owned}};
    updated();
    map().getStateGroup("fountain")->currentState.clear();
    ChooseDecorPopUp* popUp = start(Mode::FirstChoice);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(offeredFree(*popUp), std::vector<int>{owned});
    EXPECT_EQ(ownedFreeLooks(), std::vector<int>{owned});
}

// A later day's morning, got to without playing, shows each earlier choice as the player who made it sees it: the
// look given free, which the player owns.
TEST_F(ChooseDecorTest, StartingALaterDayRecordsEachChoiceWithTheLookGivenFree) {
    const int seeded = TaskManager::getRandomDecorBySeed(*manager().getTaskById(5), std::vector<int>{11, 12, 13});
    const int other = seeded == 12 ? 11 : 12; // 11 and 13 share a look
    for (const auto& [owned, given] : {std::pair{0, seeded}, std::pair{other, other}}) {
        run("restart\n wait-loaded");
        useBook(kBook);
        player().completedTasks.clear();
        player().newPaidDecor.clear();
        if (owned) {
            player().newPaidDecor = {{.taskId = 5, .serverId = owned}};
        }
        updated();
        run("start-day 2");
        const auto entry = std::ranges::find(player().completedTasks, 5, &CompletedTask::taskId);
        ASSERT_NE(entry, player().completedTasks.end()) << owned;
        EXPECT_EQ(entry->serverId, given) << owned;
        EXPECT_EQ(ownedFreeLooks(), std::vector<int>{given}) << owned;
        EXPECT_EQ(WorldHolder::Instance().getOrdinaryWorldState(player().completedTasks).at("fountain"),
                  manager().getTaskById(5)->getStateByServerId(given))
            << owned;
        EXPECT_EQ(player().finishedDay, 1) << owned;
    }
}

TEST_F(ChooseDecorTest, TheRowsBackgroundFitsItsItemsUpToTheRoomBesideTheButtons) {
    struct Case {
        int items;
        glm::vec2 safeArea;
        float width;
    };
    const Case cases[] = {
        {5, {1920, 1080}, 1140}, // 214 for each item and 70 of margin
        {5, {1440, 1080}, 960},  // 4:3 leaves 1440 less 480 for the buttons
        {3, {1440, 1080}, 712},
        {8, {1366, 768}, 1440}, // the visible width, 1920.9, is cut to whole units
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ChooseDecorPopUp::listBackgroundWidth(c.items, 1080, c.safeArea), c.width)
            << c.items << " on " << c.safeArea.x << "x" << c.safeArea.y;
    }
}

TEST_F(ChooseDecorTest, OnANarrowScreenTheRowScrollsToTheItemTappedAndItsBubbleFollows) {
    setProgress(10, {{.taskId = 5, .serverId = 10}});
    ChooseDecorPopUp* wide = start(Mode::FreeEditExisting);
    ASSERT_NE(wide, nullptr);
    EXPECT_FLOAT_EQ(wide->get("listBackground").width(), 1140);
    EXPECT_EQ(wide->get<ScrollView>("scroll").range(), 0); // all five in view
    // Approve and cancel stand on the row's ends, and the three are centred on the screen.
    const Rect row = wide->get("listBackground").worldRect();
    const float yes = wide->get("yesButton").worldPosition().x;
    const float no = wide->get("noButton").worldPosition().x;
    EXPECT_GT(yes, row.max.x);
    EXPECT_LT(yes - wide->get("yesButton").size().x / 2, row.max.x);
    EXPECT_LT(no, row.min.x);
    EXPECT_NEAR((yes + no) / 2, Stage::Instance().root().worldPosition().x, 0.5f);
    driver.runFrames(1);
    EXPECT_EQ(wide->get("fadeLeft").alpha() + wide->get("fadeRight").alpha(), 0);
    wide->onNoClick();
    driver.runSeconds(1);

    driver.setSize({1024, 768});
    ChooseDecorPopUp* narrow = start(Mode::FreeEditExisting);
    ASSERT_NE(narrow, nullptr);
    EXPECT_FLOAT_EQ(narrow->get("listBackground").width(), 960);
    auto& scroll = narrow->get<ScrollView>("scroll");
    ASSERT_GT(scroll.range(), 0);
    const auto inView = [&scroll](const ChooseDecorOneItem& item) {
        const Rect view = scroll.node().worldRect();
        const Rect shown = item.node().worldRect();
        return shown.min.x >= view.min.x - 0.5f && shown.max.x <= view.max.x + 0.5f;
    };
    for (const size_t tapped : {size_t{4}, size_t{0}, size_t{2}}) {
        ChooseDecorOneItem& item = *narrow->items()[tapped];
        const float before = scroll.offset();
        const bool wasInView = inView(item);
        item.signalOnClick.raise();
        EXPECT_TRUE(inView(item)) << tapped;
        if (wasInView) {
            EXPECT_EQ(scroll.offset(), before) << tapped << " was in view and nothing moves";
        }
        EXPECT_TRUE(narrow->get("infoPanel").isActive());
        EXPECT_NEAR(narrow->get("infoPanel").worldPosition().x, item.node().worldPosition().x, 0.5f) << tapped;
    }
    // An end that the row goes on past fades out.
    for (const auto& [offset, left, right] : {std::tuple{0.0f, 0.0f, 1.0f}, {scroll.range(), 1.0f, 0.0f}}) {
        scroll.scrollTo(offset);
        driver.runFrames(1);
        EXPECT_EQ(narrow->get("fadeLeft").alpha(), left) << offset;
        EXPECT_EQ(narrow->get("fadeRight").alpha(), right) << offset;
    }
    // Taking hold of the row to drag it puts the bubble away.
    scroll.signalOnPress.raise({});
    EXPECT_FALSE(narrow->get("infoPanel").isActive());
}

TEST_F(ChooseDecorTest, CancellingAnEditPutsTheLookBackAndRecordsNothing) {
    setProgress(10, {{.taskId = 5, .serverId = 10}});
    ChooseDecorPopUp* popUp = start(Mode::FreeEditExisting);
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->get("noButton").isActive());
    const std::string before = map().getStateGroup("fountain")->currentState;
    popUp->items()[1]->signalOnClick.raise();
    EXPECT_EQ(map().getStateGroup("fountain")->currentState, "working");
    popUp->onNoClick();
    popUp->onYesClick();
    driver.runSeconds(1);
    EXPECT_EQ(map().getStateGroup("fountain")->currentState, before);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(ends, 1);
}

// A tap that closed the dialog before must not pick a look in the row that fades in after it.
TEST_F(ChooseDecorTest, TheRowTakesNoTapUntilItHasComeIn) {
    setProgress(10, {{.taskId = 5, .serverId = 11}});
    ChooseDecorPopUp* popUp = start(Mode::FreeEditExisting, 5, 0.2f);
    ASSERT_NE(popUp, nullptr);
    const auto tapLook = [&] { driver.tapAt(popUp->items()[1]->node().worldRect().center()); };
    tapLook();
    tapLook();
    EXPECT_EQ(popUp->selected(), 0);
    EXPECT_EQ(map().getStateGroup("fountain")->currentState, "default");
    driver.runSeconds(0.5f);
    tapLook();
    EXPECT_EQ(popUp->selected(), 1);
    EXPECT_EQ(map().getStateGroup("fountain")->currentState, "working");
}

// The rest of a quick series of taps, begun on the dialog and going on as the row comes in, picks no look either.
TEST_F(ChooseDecorTest, QuickTapsGoingOnAsTheRowComesInPickNoLook) {
    setProgress(10, {{.taskId = 5, .serverId = 11}});
    ChooseDecorPopUp* popUp = start(Mode::FreeEditExisting, 5, 0.2f);
    ASSERT_NE(popUp, nullptr);
    const auto tapLook = [&] { driver.tapAt(popUp->items()[1]->node().worldRect().center()); };
    for (float waited = 0; waited < 1.5f; waited += 0.1f) {
        tapLook();
        driver.runSeconds(0.1f);
    }
    EXPECT_EQ(popUp->selected(), 0);
    EXPECT_EQ(map().getStateGroup("fountain")->currentState, "default");
    driver.runSeconds(TapShield::kSettleSeconds);
    tapLook();
    EXPECT_EQ(popUp->selected(), 1);
}

TEST_F(ChooseDecorTest, TheNewPlayersFirstChoiceIsCountedWhenItIsMade) {
    std::string book(kFenceBook);
    const std::string_view id = R"("ti": 5)";
    book.replace(book.find(id), id.size(), R"("ti": 2)");
    useBook(book);
    FirstSession::relogin();
    KeyValue::writeString("firstSession", "[]");
    FirstSession::init();
    const auto counted = [] {
        const std::vector<int> done = JSONArray::readInt(JSONArray(KeyValue::readString("firstSession")));
        const auto step = static_cast<size_t>(FirstSessionEvent::Task2_DecoreChoosen);
        return done.size() > step && done[step] == 1;
    };
    ChooseDecorPopUp* popUp = start(Mode::FirstChoice, 2);
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(counted()); // offered is not chosen
    const std::vector<int> free = offeredFree(*popUp);
    ASSERT_EQ(free.size(), 1u);
    popUp->items()[static_cast<size_t>(free[0] - 11)]->signalOnClick.raise();
    popUp->onYesClick(); // on the look given free
    driver.runSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(counted());
}

TEST_F(ChooseDecorTest, APressOnChosenDecorShowsTheArrowAndALongOneOpensTheChoiceAgain) {
    SerObject& fountain = *map().getIsoById("fountain-dry");
    IsoTransform& iso = *fountain.objectTransform;
    // Not chosen yet: the press is the map's.
    EXPECT_FALSE(iso.touchStartHandler(iso));
    EXPECT_FALSE(fountain.editArrow);
    EXPECT_FALSE(iso.longClickHandler(iso));

    setProgress(10, {{.taskId = 5, .serverId = 11}});
    EXPECT_TRUE(iso.touchStartHandler(iso));
    ASSERT_TRUE(fountain.editArrow);
    EXPECT_EQ(fountain.editArrow->node().parent(), &map().worldUIRoot());
    EXPECT_TRUE(iso.touchStartHandler(iso)); // one arrow, however often
    EXPECT_EQ(map().worldUIRoot().children().size(), 1u);
    driver.runSeconds(0.6f);
    EXPECT_EQ(fountain.editArrow->get<ProgressBar>("progress").value(), 1);
    EXPECT_FALSE(iso.touchEndHandler(iso));
    EXPECT_FALSE(fountain.editArrow);
    driver.runSeconds(0.1f);
    EXPECT_TRUE(map().worldUIRoot().children().empty());

    EXPECT_TRUE(iso.longClickHandler(iso));
    driver.runSeconds(2);
    auto* popUp = dynamic_cast<ChooseDecorPopUp*>(scene().topPopUp());
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->get("noButton").isActive()); // an edit of the look chosen before
}

/// The shipped story's own choices, over the shipped map and art.
class ShippedDecorChoiceTest : public TasksFixture {};

TEST_F(ShippedDecorChoiceTest, EveryLookOnOfferFillsMostOfItsCard) {
    // A look drawn on a canvas shared with others (a door on the house's) would otherwise be a sliver in its card.
    constexpr float kLeastShare = 0.7f;
    const SerAllTasks& book = *WorldHolder::Instance().tasks;
    int looks = 0;
    for (const SerTaskDay& day : book.days) {
        for (const SerTask& task : day.tasks) {
            for (const SerTaskAction& step : task.actions) {
                if (step.actionType() != TaskActionType::ChangeStateChoose || !task.groupId) {
                    continue;
                }
                ChooseDecorParams params;
                params.groupId = *task.groupId;
                params.map = &map();
                params.task = task;
                params.variants = step;
                params.pricingMode = Mode::FreeEditExisting;
                ChooseDecorRoute::startChooseDecore(scene(), params, {});
                driver.runSeconds(1);
                auto* popUp = dynamic_cast<ChooseDecorPopUp*>(scene().topPopUp());
                ASSERT_NE(popUp, nullptr) << "task " << task.taskId;
                for (const ChooseDecorOneItem* item : popUp->items()) {
                    auto& icon = item->get<SpriteWidget>("icon");
                    ASSERT_NE(icon.sprite(), nullptr) << "task " << task.taskId;
                    DrawList list;
                    icon.draw(list, Affine{}, Color{});
                    ASSERT_EQ(list.batches().size(), 1u) << icon.sprite()->name;
                    const glm::vec2 share = list.batches()[0].bounds.size() / item->node().size();
                    EXPECT_GE(std::max(share.x, share.y), kLeastShare)
                        << icon.sprite()->name << " in task " << task.taskId << " fills " << share.x << " by "
                        << share.y << " of its card";
                    ++looks;
                }
                popUp->onNoClick();
                driver.runSeconds(1);
            }
        }
    }
    EXPECT_GE(looks, 40); // every day's choices were seen
}

} // namespace
} // namespace zovav
