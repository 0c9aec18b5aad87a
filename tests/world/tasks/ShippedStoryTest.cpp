#include "framework/json/JsonResource.h"
#include "support/AppTest.h"
#include "world/map/SerWorld.h"
#include "world/tasks/SerAllTasks.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

#include <map>
#include <numeric>
#include <set>

namespace zovav {
namespace {

/// The story as the game ships it: what other parts of the game start by id, and how the stars pace it.
class ShippedStoryTest : public AppTest {
protected:
    ShippedStoryTest()
        : tasks(JsonResource::readResourceFromFile<SerAllTasks>("tasks")),
          dialogs(JsonResource::readResourceFromFile<SerAllDialogs>("dialogs")) {}

    static int stars(const SerTaskDay& day) {
        return std::accumulate(day.tasks.begin(), day.tasks.end(), 0,
                               [](int sum, const SerTask& task) { return sum + task.stars; });
    }

    SerAllTasks tasks;
    SerAllDialogs dialogs;
};

TEST_F(ShippedStoryTest, HasTheTasksScenesAndDialogsThatTheGameStartsByName) {
    ASSERT_GE(tasks.days.size(), 8U);
    EXPECT_GE(tasks.allTasks().size(), 50U);

    // The first task is bought with the first level's star and waits for nothing.
    const SerTask* first = tasks.getTaskById(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->stars, 1);
    EXPECT_TRUE(first->dependencies.empty());
    EXPECT_EQ(tasks.getTaskDay(1), &tasks.days.front());
    ASSERT_TRUE(tasks.getTaskById(2));
    EXPECT_TRUE(tasks.getTaskById(2)->isVariationTask) << "the first decoration choice";

    // The name pop-ups, the pets and friends tutorials, the paywall and the kitchen's achievement.
    for (const int id : {3, 8, 18, 28, 44, 340}) {
        EXPECT_TRUE(tasks.getTaskById(id)) << id;
    }
    // Friends visit from the fourth day on.
    EXPECT_GE(tasks.getTaskDay(44)->dayId, 4);
    for (const int id : {102, 112, 133}) {
        ASSERT_TRUE(tasks.getTaskById(id)) << id;
        EXPECT_GT(tasks.getTaskById(id)->getTimerTime(), 0) << id;
        EXPECT_TRUE(tasks.getTaskById(id)->getStateByServerId(1)) << id;
    }
    for (const char* id : {"special-endday-start", "special-endday-end", "special-visitfriends-tutorial",
                           "special-bonuscollection", "special-welcome-growupevent",
                           "special-welcome-multiplerewarded-event", "special-welcome-collect-magic-balls-event"}) {
        EXPECT_TRUE(tasks.getCustomTaskById(id)) << id;
    }
    ASSERT_TRUE(dialogs.getDialog("welcome-intro"));
    EXPECT_TRUE(dialogs.getDialog("welcome-intro")->phrases.front().hero);
}

TEST_F(ShippedStoryTest, APlayerWhoWinsEveryLevelReachesTheLastDayNearLevelTwoHundred) {
    // Every task of the days before the last must be bought first; each won level pays one star.
    int levels = 0;
    for (size_t day = 0; day + 1 < tasks.days.size(); ++day) {
        EXPECT_GT(stars(tasks.days[day]), 0) << tasks.days[day].dayId;
        levels += stars(tasks.days[day]);
    }
    EXPECT_GE(levels, 180);
    EXPECT_LE(levels, 220);
    // Days cost more as they go, so that later days are not rushed through.
    for (size_t day = 1; day < tasks.days.size(); ++day) {
        EXPECT_GE(stars(tasks.days[day]), stars(tasks.days[day - 1])) << tasks.days[day].dayId;
    }
}

TEST_F(ShippedStoryTest, DecorationChoicesOfferEveryWayOfPaying) {
    int choices = 0;
    int withCoins = 0;
    int withMoney = 0;
    for (const auto& [id, task] : tasks.allTasks()) {
        const SerTaskAction* choice = task->getVariationTask();
        if (!choice) {
            continue;
        }
        ++choices;
        EXPECT_EQ(tasks.getVariationTaskForGroup(*task->groupId), task) << id;
        for (const int variant : {choice->serverId1(), choice->serverId2(), choice->serverId3()}) {
            EXPECT_GE(variant, 11) << id;
            EXPECT_LE(variant, 13) << id;
        }
        // The last paid variant is bought with money, those before it with coins; a variant without a price would be
        // given away in either slot.
        withMoney += task->paidDecorOrder.empty() ? 0 : 1;
        withCoins += task->paidDecorOrder.empty() ? 0 : static_cast<int>(task->paidDecorOrder.size()) - 1;
        for (const int variant : task->paidDecorOrder) {
            EXPECT_GE(variant, 15) << id;
            EXPECT_TRUE(std::ranges::any_of(
                task->paidDecorPrices,
                [variant](const SerTask::PricePair& price) { return price.serverId == variant && price.price > 0; }))
                << id << " " << variant;
        }
    }
    EXPECT_GE(choices, 6);
    EXPECT_GE(withMoney, 6);
    EXPECT_GE(withCoins, 3);
}

TEST_F(ShippedStoryTest, EveryLookOfTheGardenIsReachedByATaskOfItsGroup) {
    const SerWorld world = JsonResource::readResourceFromFile<SerWorld>("world");
    ASSERT_GE(world.stateGroups.size(), 40U);
    std::map<std::string, std::set<std::string>> reached;
    for (const auto& [id, task] : tasks.allTasks()) {
        for (const SerTask::Pair& pair : task->serverIds) {
            if (task->groupId && pair.stateId) {
                reached[*task->groupId].insert(*pair.stateId);
            }
        }
    }
    for (const auto& [id, group] : world.stateGroups) {
        // The covered statue is unveiled by its offer, not by the story.
        if (id == "decor-daily-bonus-object") {
            continue;
        }
        for (const auto& child : group->childGroups) {
            for (const std::string& state :
                 child->visibleInStates ? *child->visibleInStates : OrderedSet<std::string>{}) {
                if (state != SerGroup::DefaultState && !SerGroup::isTechnicalState(state)) {
                    EXPECT_TRUE(reached[id].contains(state)) << id << " " << state;
                }
            }
        }
    }
}

} // namespace
} // namespace zovav
