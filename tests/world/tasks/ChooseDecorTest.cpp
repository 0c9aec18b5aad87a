#include "world/tasks/ChooseDecorPopUp.h"

#include "hub/scene/ChooseLevelScene.h"
#include "shell/widgets/StateLayout.h"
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

    WorldRenderer& map() { return *dynamic_cast<ChooseLevelScene&>(scene()).worldRenderer; }

    ChooseDecorPopUp* start(Mode mode) {
        ChooseDecorParams params;
        params.groupId = "fountain";
        params.map = &map();
        params.task = *manager().getTaskById(5);
        params.variants = params.task.actions[0];
        params.pricingMode = mode;
        params.saveStateCallback = [this](int serverId, Mode) { saved.push_back(serverId); };
        ChooseDecorRoute::startChooseDecore(scene(), params, [this] { ++ends; });
        driver.runSeconds(1);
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

} // namespace
} // namespace zovav
