/*
 * Writes small JSON books into a temporary resource folder, loads them through the WorldHolder
 * singleton and checks what it then holds and derives from them. Loading comes first: the world,
 * the tasks, the holiday tasks and the dialogs must be held before group states or hero positions
 * can be worked out from lists of completed tasks. Further tests damage or remove files, or switch
 * to the debug twins. The tests share state through the singleton, so a book once held stays
 * through a later load in the same test.
 */
#include "world/map/WorldHolder.h"

#include "framework/loading/UnreadableResources.h"
#include "platform/Environment.h"
#include "platform/files/Files.h"
#include "support/AppTest.h"
#include "world/map/WorldStateInfo.h"

namespace zovav {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::ThrowsMessage;
using ::testing::UnorderedElementsAre;

// Three groups are enough for each to play its own part: the fence is changed by two tasks, the
// bed by both an ordinary and a holiday task, and the gate only on day 2.
constexpr std::string_view kWorld = R"({"root": {"g": [{"sgi": "fence"}, {"sgi": "bed"}, {"sgi": "gate"}]},
  "graph": {}, "graphAccessibility": {}})";

// Day 1 mends the fence twice over and plants the bed; day 2 opens the gate. Spawning points move the heroes.
constexpr std::string_view kTasks = R"({"d": [
  {"di": 1, "t": [
     {"ti": 1, "gi": "fence", "si": [{"st": "mended", "se": 10}, {"st": "painted", "se": 15}]},
     {"ti": 2, "gi": "fence", "si": [{"st": "white", "se": 10}]},
     {"ti": 3, "gi": "bed", "si": [{"st": "$transition-roses", "se": 10}, {"st": "roses", "se": 11}]},
     {"ti": 4, "si": [{"st": "lost", "se": 10}]}],
   "sp": [{"i": "porch", "h": "Hero", "t": 0}, {"i": "bench", "h": "Granny", "t": 1},
          {"i": "car", "h": "Driver", "t": 0, "tp": 1, "ut": 2}]},
  {"di": 2, "t": [{"ti": 5, "gi": "gate", "si": [{"st": "open", "se": 10}]}],
   "sp": [{"i": "gate", "h": "Hero", "t": 0}, {"i": "shed", "h": "Grandpa", "t": 5},
          {"i": "kiosk", "h": "Postman", "t": 0, "tp": 1, "ut": 5}]}]})";

// Task id 1 is used here as well as in the ordinary book, where it belongs to the fence. A holiday
// record {1, 1000} therefore gives the right group only if it is looked up in this book.
constexpr std::string_view kHoliday =
    R"({"d": [{"di": 1, "t": [{"ti": 1, "gi": "bed", "si": [{"st": "pumpkins", "se": 1000}]}]}]})";

// Puts a complete, readable set of books on disk before each test. A test may overwrite or delete
// any of them before it calls load().
class WorldHolderTest : public AppTest {
protected:
    WorldHolderTest() {
        // The folder must be set and created before the first call of resource(), which writes
        // into it.
        environment().resourceDir = tempDir() / "resources";
        createPrivateFolder(environment().resourceDir);
        resource("world", kWorld);
        resource("tasks", kTasks);
        resource("holidayTasks", kHoliday);
        resource("dialogs", R"({"d": [{"i": "hello", "p": []}]})");
    }

    void resource(const std::string& name, std::string_view text) {
        writeFileAtomically(environment().resourceDir / (name + ".json"), std::string(text));
    }

    // Runs the whole loading task and returns the percentages it reported, in order. Both
    // callbacks write to locals of this call, so it waits here for the end to be signalled before
    // it returns them.
    std::vector<int> load() {
        std::vector<int> percents;
        bool done = false;
        LoadingTaskExecutor::execute(
            holder().getLoadingTask(), [&percents](int percent) { percents.push_back(percent); },
            [&done] { done = true; });
        EXPECT_TRUE(runUntil([&done] { return done; }));
        return percents;
    }

    static WorldHolder& holder() { return WorldHolder::Instance(); }
};

// The shares end at 50, 70, 90 and 100. A book that is read reports a step inside its share and
// then the end, as 52 and 70 for the tasks; one already held reports the end alone, so the second
// load gives just 50, 70, 90, 100 and the closing 100.
TEST_F(WorldHolderTest, LoadsTheBooksOneAfterAnotherWithTheirShares) {
    // The last 100 is the task's own end.
    EXPECT_THAT(load(), ElementsAre(5, 50, 52, 70, 72, 90, 91, 100, 100));
    ASSERT_NE(holder().world, nullptr);
    EXPECT_NE(holder().world->getStateGroup("gate"), nullptr);
    EXPECT_NE(holder().tasks->getTaskById(5), nullptr);
    EXPECT_NE(holder().holidayTasks->getTaskById(1), nullptr);
    EXPECT_NE(holder().dialogs->getDialog("hello"), nullptr);

    // What is held is not read again.
    resource("world", "{}");
    EXPECT_THAT(load(), ElementsAre(50, 70, 90, 100, 100));
    // The file now has no root, and a world read from it would be held as null. A world that is
    // still there shows that the first one was kept.
    EXPECT_NE(holder().world, nullptr);
}

// A failed book does not break off the loading: the books after it are still tried, the holiday
// tasks are held and the percentages still end at 100. The start is stopped afterwards, by
// throwIfAny().
TEST_F(WorldHolderTest, ADamagedBookOrWorldIsHeldAsNoneAndStopsTheStart) {
    resource("world", R"({"graph": {}, "graphAccessibility": {}})");
    resource("tasks", R"({"d": [{"di": 1, "d": "perhaps"}]})");
    std::filesystem::remove(environment().resourceDir / "dialogs.json");

    const std::vector<int> percents = load();
    // Each of the three failures gives one error of its own: the world lacks its root, the tasks
    // have text where a boolean belongs, and the dialogs file is gone.
    EXPECT_EQ(takeErrors("root"), 1);
    EXPECT_EQ(takeErrors("boolean"), 1);
    EXPECT_EQ(takeErrors("Can't load Resource dialogs"), 1);
    EXPECT_EQ(holder().world, nullptr);
    EXPECT_EQ(holder().tasks, nullptr);
    EXPECT_EQ(holder().dialogs, nullptr);
    EXPECT_NE(holder().holidayTasks->getTaskById(1), nullptr);
    // The dialogs never reach their share.
    EXPECT_THAT(percents, ElementsAre(5, 50, 52, 70, 71, 80, 100));
    EXPECT_THAT([] { UnreadableResources::throwIfAny(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("world.json cannot be read")));

    // Until the game stops, nothing breaks for asking.
    EXPECT_TRUE(holder().getOrdinaryWorldState({{1, 10}}).empty());
    EXPECT_TRUE(holder().getHeroSpawningPoints({}, PlayersWorldStateInfo()).empty());
    EXPECT_EQ(holder().getCurrentDayId({}), 1);
}

TEST_F(WorldHolderTest, CompletedTasksSetTheGroupsOrdinaryBookFirstHolidayOver) {
    load();
    // Traced through the book, {1, 15} paints the fence and {2, 10} then makes it white; {3, 10}
    // gives the bed its transition. Task 4 names no group, task 5 has no state 1, and there is no
    // task 99.
    const std::vector<CompletedTask> list{{1, 15}, {2, 10}, {3, 10}, {4, 10}, {5, 1}, {99, 10}};
    // The later entry for the fence wins; a technical state, a task without a group, an unknown state or an
    // unknown task give nothing.
    EXPECT_THAT(holder().getOrdinaryWorldState(list),
                UnorderedElementsAre(Pair("fence", "white"), Pair("bed", "$transition-roses")));

    PlayerShort friendRecord;
    friendRecord.completedTasks = {{3, 11}, {1, 15}};
    // The ordinary record {3, 11} gives the bed roses; this one gives it pumpkins and wins.
    friendRecord.holidayEvent.completedTasks = {{1, 1000}};
    const FriendWorldStateInfo friendMap(friendRecord);
    const WorldHolder::WorldState state = holder().getDrawnWorldState(friendMap);
    EXPECT_THAT(state, ElementsAre(Pair("bed", "pumpkins"), Pair("fence", "painted")));

    // The states are applied to a clone, so the held world keeps its defaults, as the last check
    // on the fence confirms.
    const std::unique_ptr<SerWorld> copy = holder().world->clone();
    // The drawn state says nothing of the gate. Opening it first shows that applyWorldState() puts
    // a group without an entry back to "default" instead of leaving it as it was.
    copy->getStateGroup("gate")->currentState = "open";
    WorldHolder::applyWorldState(*copy, state);
    EXPECT_EQ(copy->getStateGroup("bed")->currentState, "pumpkins");
    EXPECT_EQ(copy->getStateGroup("fence")->currentState, "painted");
    EXPECT_EQ(copy->getStateGroup("gate")->currentState, "default");
    EXPECT_EQ(holder().world->getStateGroup("fence")->currentState, "default");

    // The transition is still in the map that getOrdinaryWorldState() returns; it is
    // applyWorldState() that passes it over, and the bed loses its pumpkins and falls back to
    // "default".
    WorldHolder::applyWorldState(*copy, holder().getOrdinaryWorldState({{3, 10}}));
    EXPECT_EQ(copy->getStateGroup("bed")->currentState, "default"); // Never a transition from a record.
}

TEST_F(WorldHolderTest, HeroesStartWhereTheirDaySays) {
    load();
    const PlayersWorldStateInfo own;
    PlayerShort friendRecord;
    const FriendWorldStateInfo friendMap(friendRecord);

    // Day 1 is under way: its temporary point holds on the player's own map only, until task 2 is done.
    EXPECT_THAT(holder().getHeroSpawningPoints({{1, 10}}, own),
                ElementsAre(Pair("Hero", "porch"), Pair("Granny", "bench"), Pair("Driver", "car")));
    EXPECT_THAT(holder().getHeroSpawningPoints({{1, 10}}, friendMap),
                ElementsAre(Pair("Hero", "porch"), Pair("Granny", "bench")));
    // Task 2 is done, so the Driver's temporary point has ended. Granny is missing too: her point
    // waits for task 1, and the entry {1, 1} carries a server id that is none of that task's
    // states, 10 and 15.
    EXPECT_THAT(holder().getHeroSpawningPoints({{1, 1}, {2, 10}}, own), ElementsAre(Pair("Hero", "porch")));

    // On day 2 the first day's lasting points stand, and the second day's apply over them.
    const std::vector<CompletedTask> day1{{1, 10}, {2, 10}, {3, 11}, {4, 10}};
    // The Hero moves from the porch to the gate, while Granny has no newer point and keeps the
    // bench. Grandpa's shed waits for task 5, the same task that ends the Postman's stay at the
    // kiosk.
    EXPECT_THAT(holder().getHeroSpawningPoints(day1, own),
                ElementsAre(Pair("Hero", "gate"), Pair("Granny", "bench"), Pair("Postman", "kiosk")));

    // With every day done, every lasting point applies and no temporary one.
    std::vector<CompletedTask> all = day1;
    all.push_back({5, 10});
    EXPECT_THAT(holder().getHeroSpawningPoints(all, own),
                ElementsAre(Pair("Hero", "gate"), Pair("Granny", "bench"), Pair("Grandpa", "shed")));

    EXPECT_FALSE(friendMap.isHeroAllowed("Granny"));
    EXPECT_TRUE(friendMap.isHeroAllowed("Postman"));
}

TEST_F(WorldHolderTest, TheDebugSwitchReadsTheTwinsAndKeepsTheDialogs) {
    load();
    resource("world_test", R"({"root": {"g": [{"sgi": "pond"}]}, "graph": {}, "graphAccessibility": {}})");
    resource("tasks_test", R"({"d": [{"di": 1, "t": [{"ti": 77}]}]})");
    resource("holidayTasks_test", R"({"d": []})");
    // The dialogs file is emptied so that reading it again would lose "hello"; the switch must
    // leave the held dialogs alone.
    resource("dialogs", "{}");

    bool called = false;
    // With true the files with the "_test" suffix are read, over the books already held. The
    // callback has run by the time the call returns.
    holder().loadWorld([&called] { called = true; }, true);
    EXPECT_TRUE(called);
    EXPECT_NE(holder().world->getStateGroup("pond"), nullptr);
    EXPECT_NE(holder().tasks->getTaskById(77), nullptr);
    EXPECT_TRUE(holder().holidayTasks->days.empty());
    EXPECT_NE(holder().dialogs->getDialog("hello"), nullptr);
}

// The twins are read in the order world, tasks, holiday tasks, and the first failure throws.
// Damage to tasks_test thus leaves the world held but neither task book, and damage to world_test
// leaves nothing.
TEST_F(WorldHolderTest, AFileThatCannotBeReadStopsTheDebugSwitchAsItStopsTheStart) {
    struct Damage {
        std::string resource;
        std::string text; ///< Empty for a file that is not there.
        std::string report;
    };
    const std::vector<Damage> damages{
        {"world_test", R"({"root": {"g": [)", "world_test.json cannot be read"},
        {"world_test", "", "world_test is missing"},
        {"tasks_test", R"({"d": [{"di": 1, "d": "perhaps"}]})", "tasks_test.json cannot be read"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.resource + ": " + damage.text);
        // Each case needs a fresh start, since the books and reports of the case before would
        // otherwise count in this one.
        restart();
        resource("world_test", kWorld);
        resource("tasks_test", kTasks);
        resource("holidayTasks_test", kHoliday);
        // All three twins are written whole first, so the one removed or overwritten here is the
        // only cause of the failure.
        if (damage.text.empty()) {
            std::filesystem::remove(environment().resourceDir / (damage.resource + ".json"));
        } else {
            resource(damage.resource, damage.text);
        }
        bool called = false;
        EXPECT_ANY_THROW(holder().loadWorld([&called] { called = true; }, true));
        EXPECT_FALSE(called);
        // Nothing is held for the file, nor for those read after it.
        EXPECT_EQ(holder().world != nullptr, damage.resource == "tasks_test");
        EXPECT_EQ(holder().tasks, nullptr);
        EXPECT_EQ(holder().holidayTasks, nullptr);
        // The report outlasts the exception from loadWorld(): throwIfAny() still throws afterwards
        // and names the file.
        EXPECT_THAT([] { UnreadableResources::throwIfAny(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(damage.report)));
    }
}

} // namespace
} // namespace zovav
