#include "world/tasks/ChooseDecorPopUp.h"

#include "framework/json/Json.h"
#include "framework/storage/KeyValue.h"
#include "services/analytics/FirstSession.h"
#include "shell/widgets/StateLayout.h"
#include "stage/Stage.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Sprite.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/IsoTransform.h"
#include "world/map/buildings/BuildingWidgets.h"
#include "world/tasks/TasksFixture.h"

namespace zovav {
namespace {

using Mode = TaskManager::PricingMode;

/// The fountain dry or running: 11 and 13 dry, 12 running, 15 and 16 running for coins.
constexpr std::string_view kBook = R"({"d": [{"di": 1, "t": [
    {"ti": 5, "s": 1, "gi": "fountain", "pdo": [15, 16], "pdp": [{"se": 15, "pr": 300}, {"se": 16, "pr": 500}],
     "si": [{"st": "default", "se": 11}, {"st": "working", "se": 12}, {"st": "default", "se": 13},
            {"st": "working", "se": 15}, {"st": "working", "se": 16}],
     "a": [{"t": 9, "i1": 11, "i2": 12, "i3": 13}]}]}]})";

class ChooseDecorTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        useBook(kBook);
    }

    ChooseDecorPopUp* start(Mode mode, int taskId = 5, float seconds = 1) {
        ChooseDecorParams params;
        params.groupId = "fountain";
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

TEST_F(ChooseDecorTest, TheNewPlayersFirstChoiceIsCountedWhenItIsMade) {
    std::string book(kBook);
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
    popUp->onYesClick();     // on the map's own look, which the player has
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
