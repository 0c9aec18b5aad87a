/*
 * Checks how the book of days, tasks and custom scenes is read, looked up and written. One literal
 * book feeds the first two tests: the first follows its entries into the structs and the lookups
 * by task id, group and server id, and the second writes the book and expects the result to be
 * stable when read again. The last test writes a lone task to show how its title is flattened.
 */
#include "world/tasks/SerAllTasks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zovav {
namespace {

SerAllTasks readBook(std::string_view text) {
    SerAllTasks book;
    book.fromJSON(JSONObject(text));
    return book;
}

// The odd entries are deliberate and asserted below: day 2 is marked "d", task 2 occurs in days 1
// and 3, two states share server id 10, task 1 has two actions of type 11, and one custom task has
// no "ti".
constexpr std::string_view kBook = R"({
  "d": [
    {"di": 1, "ic": "day-1", "t": [
       {"ti": 1, "s": 2, "t": "Pull the weeds", "i": "weeds", "gi": "weeds",
        "si": [{"st": "restored", "se": 10}, {"st": "again", "se": 10}],
        "a": [{"t": 7, "s1": "restored", "b1": 0}, {"t": 11, "i3": 30}, {"t": 11, "i3": 99}]},
       {"ti": 2, "s": 1, "t": "Mend the fence", "i": "fence", "tp": 3}],
     "sp": [{"i": "porch", "h": "Hero", "t": 0, "tp": 2, "ut": 5}, {"i": "gate", "h": "Granny", "t": 1, "tp": 1, "ut": 2}]},
    {"di": 2, "d": true, "t": [{"ti": 3, "s": 1, "t": "Hidden", "i": "x"}]},
    {"di": 3, "t": [
       {"ti": 2, "s": 4, "t": "Fence again", "i": "fence"},
       {"ti": 4, "s": 3, "t": "Plant flowers", "i": "flowers", "gi": "bed", "a": [{"t": 9, "b2": false}]}]}],
  "cd": [{"t": [{"ti": "special-endday-end", "a": [{"t": 4, "f1": 1.5}]}, {"a": [{"t": 4}]}]}]})";

TEST(SerAllTasksTest, ReadsDaysTasksAndLookups) {
    const SerAllTasks book = readBook(kBook);

    ASSERT_EQ(book.days.size(), 2u); // The debug day is gone, with its tasks.
    EXPECT_EQ(book.getTaskById(3), nullptr);
    // The later of two tasks with one id wins the lookups; both stay in their days.
    EXPECT_EQ(book.getTaskById(2)->stars, 4);
    EXPECT_EQ(book.getTaskDay(2)->dayId, 3);
    EXPECT_EQ(book.days[0].tasks[1].stars, 1);
    EXPECT_EQ(book.getTaskById(42), nullptr);

    const SerTask& weeds = *book.getTaskById(1);
    EXPECT_TRUE(weeds.actions[0].animated()); // "b1": 0 is set by its presence.
    EXPECT_FALSE(weeds.actions[0].valBool2);
    // The first action of type 11 sets the timer, in seconds: its 30 becomes 30'000 ms and the
    // later 99 is ignored.
    EXPECT_EQ(weeds.getTimerTime(), 30'000);
    // Both states carry server id 10, so the first in the list answers this lookup. The way back
    // has no such clash: "again" still finds 10.
    EXPECT_EQ(weeds.getStateByServerId(10), "restored");
    EXPECT_EQ(weeds.getStateByServerId(11), std::nullopt);
    EXPECT_EQ(weeds.getServerIdByState("again"), 10);
    EXPECT_FALSE(weeds.isVariationTask);
    // The default total is 2, not 0, for a task that gives no "tp".
    EXPECT_EQ(weeds.totalParts, 2);

    const SerTask& fence = book.days[0].tasks[1];
    EXPECT_TRUE(fence.isMultiPart);
    EXPECT_EQ(fence.doneParts, 0);
    EXPECT_EQ(fence.totalParts, 3);
    // The two lookups report a miss differently: an absent state is an empty optional, an absent
    // server id is -1.
    EXPECT_EQ(fence.getStateByServerId(10), std::nullopt);
    EXPECT_EQ(fence.getServerIdByState("restored"), -1);
    EXPECT_EQ(fence.getTimerTime(), 0);

    const SerTask& flowers = *book.getTaskById(4);
    // The action of type 9 makes this a variation task. Its "b2" is false in the text and still
    // turns manualFocus on, since presence alone counts.
    EXPECT_TRUE(flowers.isVariationTask);
    EXPECT_TRUE(flowers.getVariationTask()->manualFocus());
    EXPECT_EQ(book.getVariationTaskForGroup("bed"), &flowers);
    // Task 1 does belong to the group "weeds", but it has no action of type 9 and so offers no
    // choice.
    EXPECT_EQ(book.getVariationTaskForGroup("weeds"), nullptr);

    const auto& points = book.days[0].spawningPoints;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FALSE(points[0].isTemporary); // Only "tp": 1 makes a point temporary, and only then is "ut" read.
    EXPECT_EQ(points[0].spawnUntilTaskId, 0);
    EXPECT_TRUE(points[1].isTemporary);
    EXPECT_EQ(points[1].spawnUntilTaskId, 2);

    ASSERT_NE(book.getCustomTaskById("special-endday-end"), nullptr);
    EXPECT_EQ(book.getCustomTaskById("special-endday-end")->actions[0].time(), 1.5f);
    EXPECT_EQ(book.customDays[0].tasks.size(), 2u); // Read, but without an id never found.
    EXPECT_EQ(book.getCustomTaskById(""), nullptr);
}

TEST(SerAllTasksTest, WritesTheCanonicalFormThatReadsBackTheSame) {
    const SerAllTasks book = readBook(kBook);
    const JSONObject written = book.toJSON();
    // Compared with the first written form and not with kBook, because reading already drops the
    // debug day and writing fills in defaults.
    EXPECT_EQ(readBook(written.ToString()).toJSON().ToString(), written.ToString());

    const JSONObject day = *written.getArray("d")->getObject(0);
    EXPECT_EQ(day.get("d")->ToString(), "false");
    // "tp": 2 and "ut": 5 are gone, as the point was not read as temporary.
    EXPECT_EQ(day.getArray("sp")->getObject(0)->ToString(), R"({"i":"porch","h":"Hero","t":0})");
    // The flag came in as 0, was set by its presence and goes out as 1, so its meaning holds on
    // the next read.
    EXPECT_EQ(day.getArray("t")->getObject(0)->getArray("a")->getObject(0)->ToString(),
              R"({"t":7,"s1":"restored","b1":1})");
    EXPECT_EQ(day.getArray("t")->getObject(1)->ToString(),
              R"({"ti":2,"t":"Mend the fence","i":"fence","s":1,"tp":3,"dp":0})");
    // A custom task without an id keeps its place and is written with a null "ti".
    EXPECT_EQ(written.getArray("cd")->getObject(0)->getArray("t")->getObject(1)->ToString(),
              R"({"ti":null,"a":[{"t":4}]})");
}

TEST(SerAllTasksTest, TitlesLoseTheirLineBreaksWhenWritten) {
    SerTask task;
    task.title = "Sweep\r\nthe\tporch";
    EXPECT_EQ(task.toJSON().getString("t"), "Sweep theporch");
}

} // namespace
} // namespace zovav
