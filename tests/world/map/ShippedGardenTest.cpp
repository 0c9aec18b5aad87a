#include "backend/player/TaskRecords.h"
#include "framework/json/JsonResource.h"
#include "platform/media/Image.h"
#include "shell/ShellClasses.h"
#include "stage/StageFixture.h"
#include "stage/WorldCamera.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Texture.h"
#include "world/WorldClasses.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"
#include "world/tasks/SerAllTasks.h"

namespace zovav {
namespace {

/// The shipped garden drawn from the shipped story, as a new player and a player with every task done see it.
class ShippedGardenTest : public StageFixture {
protected:
    ShippedGardenTest()
        : world(JsonResource::readResourceFromFile<SerWorld>("world")),
          book(JsonResource::readResourceFromFile<SerAllTasks>("tasks")) {
        registerShellClasses();
        registerWorldClasses();
        if (world.root) {
            addSprites(*world.root);
        }
        Node& mapNode = stage().root().addChild("map");
        mapNode.setSize(stage().screenSize());
        WorldCamera& camera = mapNode.addChild("camera").add<WorldCamera>();
        mapNode.add<IsoInput>();
        renderer = &camera.node().addChild("world").add<WorldRenderer>();
        stage().finishFrame();
    }

    /// Plain pictures under the garden's names: what is checked is which objects show, not how.
    void addSprites(const SerGroup& group) {
        for (const auto& child : group.childGroups) {
            addSprites(*child);
        }
        for (const auto& object : group.childObjects) {
            if (object->spriteName && !Atlas::Instance().find(*object->spriteName)) {
                Atlas::Instance().add(
                    {*object->spriteName, page, {200, 200}, {{0, 0}, {200, 200}}, {{0, 0}, {1, 1}}, {}});
            }
        }
    }

    /// Plays every task's scene on paper: what each step records for the task, and the look it leaves the task's
    /// group in. A choice takes its last variant, a timer records its own state and the done mark records 10.
    void playEveryScene() {
        for (const SerTaskDay& day : book.days) {
            for (const SerTask& task : day.tasks) {
                int recorded = 0;
                std::optional<std::string> shown;
                for (const SerTaskAction& step : task.actions) {
                    switch (step.actionType()) {
                        case TaskActionType::ChangeState: recorded = step.serverId1(); break;
                        case TaskActionType::ChangeStateChoose: recorded = step.serverId3(); break;
                        case TaskActionType::ChangeStateWithTimer: recorded = 1; break;
                        case TaskActionType::MarkTaskDone: recorded = 10; continue;
                        default: continue;
                    }
                    shown = task.getStateByServerId(recorded);
                }
                done.push_back({task.taskId, recorded});
                if (task.groupId && shown) {
                    lastLooks[*task.groupId] = *shown;
                }
            }
        }
    }

    /// Every object of a state group shows exactly when the look it belongs to is the group's drawn state.
    void expectDrawnAs(const std::map<std::string, std::string>& expected, int day) {
        int groups = 0;
        for (const auto& [id, group] : renderer->world()->stateGroups) {
            const auto want = expected.find(id);
            const std::string state = want == expected.end() ? std::string(SerGroup::DefaultState) : want->second;
            EXPECT_EQ(group->currentState, state) << id << " on day " << day;
            for (const auto& look : group->childGroups) {
                if (!look->visibleInStates || look->hideOnDay != 0) {
                    continue;
                }
                const bool visible = look->visibleInStates->contains(state);
                for (const auto& object : look->childObjects) {
                    if (object->building) {
                        continue; // shown by the feature it leads to
                    }
                    const bool shown = object->objectTransform && object->objectTransform->node().isActiveInTree();
                    EXPECT_EQ(shown, visible)
                        << id << " in " << state << ": " << object->spriteName.value_or("?") << " on day " << day;
                }
            }
            ++groups;
        }
        EXPECT_GT(groups, 40) << "the garden's state groups";
    }

    std::shared_ptr<Texture> page = std::make_shared<Texture>(Image({4, 4}, {255, 255, 255, 255}));
    SerWorld world;
    SerAllTasks book;
    std::vector<CompletedTask> done;
    std::map<std::string, std::string> lastLooks;
    WorldRenderer* renderer = nullptr;
};

TEST_F(ShippedGardenTest, EveryGroupIsDrawnAsTheTaskBookLeavesItOnTheFirstAndTheLastDay) {
    ASSERT_TRUE(world.root);
    ASSERT_GE(book.days.size(), 8U);
    const int lastDay = book.days.back().dayId;

    renderer->drawWorld(world.clone(), WorldHolder::getWorldState(&book, {}), 1);
    stage().finishFrame();
    expectDrawnAs({}, 1);

    playEveryScene();
    // The story restores every group that the garden can change but the bonus statue, which is bought.
    EXPECT_EQ(lastLooks.size() + 1, renderer->world()->stateGroups.size());
    renderer->destroyWorld();
    renderer->drawWorld(world.clone(), WorldHolder::getWorldState(&book, done), lastDay);
    stage().finishFrame();
    expectDrawnAs(lastLooks, lastDay);
}

} // namespace
} // namespace zovav
