/*
 * Builds a small story of three tasks over two days with the real resource program, checks the
 * books that come out, and then spoils the story in many ways to see each fault refused. The
 * constructor fills the map of source files inherited from SourceFixture, and build() writes that
 * map to disk and runs the program. A case therefore edits the map, builds, looks in "errors" for
 * its message and puts the map back. Most expected messages carry line numbers and distances, so
 * they depend on the exact layout and coordinates of the texts in the constructor.
 */
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

#include "SourceFixture.h"
#include "world/tasks/SerAllTasks.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

namespace zovav {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A garden of a well and a pot on a short track, with a story of two days, which the real program builds; each case
/// spoils one line of it.
class StoryBuilderTest : public SourceFixture {
protected:
    StoryBuilderTest() {
        // Adds to the ground and the camera borders that the base class already holds; insert()
        // would leave a file of the same name as it was. Server ids carry meaning: 1 is the well's
        // state while the timer runs, ids from 10 record a finished change, 11 to 13 are the free
        // pots, and 15 and up the paid ones.
        files.insert({
            {"art/world/sheet.svg", sheet({"grass", "well", "pot", "well-happy"})},
            {"world/garden.xml", R"(<group>
  <group state="well" day="1" icons="full=well">
    <group vis="default"><object id="well" sprite="well" at="0 0" size="1 1 1"/></group>
    <group vis="building"><object sprite="well" at="0 0" size="1 1 1"/></group>
    <group vis="full"><object id="well-full" sprite="well" at="0 0" size="1 1 1"/></group>
  </group>
  <group state="pot" day="1" icons="red=pot blue=pot green=pot gold=pot plain=pot">
    <group vis="red"><object sprite="pot" at="3 3" size="1 1 1"/></group>
    <group vis="blue"><object sprite="pot" at="3 3" size="1 1 1"/></group>
    <group vis="green"><object sprite="pot" at="3 3" size="1 1 1"/></group>
    <group vis="gold"><object sprite="pot" at="3 3" size="1 1 1"/></group>
    <group vis="plain"><object sprite="pot" at="3 3" size="1 1 1"/></group>
    <group vis="bare"><object sprite="pot" at="3 3" size="1 1 1"/></group>
  </group>
</group>)"},
            {"world/tracks.xml", R"(<tracks>
  <track hero="MainHero"><point id="a" at="-2 0" to="b c d" name="start"/>
    <point id="b" at="0 -2" to="a" name="later" days="2-"/><point id="c" at="-6 0" to="a" name="far"/>
    <point id="d" at="2 3" to="a" name="pot"/></track>
  <track hero="Granny"><point id="g" at="-2 -4" to="h" name="granny"/><point id="h" at="-4 -2" to="g"/></track>
  <track hero="Other"><point id="p" at="4 -3" to="q" name="kennel"/><point id="q" at="6 -1" to="p"/></track>
</tracks>)"},
            {"tasks/cast.xml", R"(<cast>
  <hero id="Hero" track="MainHero" actions="Wave WorkDig WorkRake"/>
  <hero id="Granny" track="Granny" actions="Wave"/>
  <speaker id="Hero" title="Alice" portrait="world/well" moods="happy"/>
  <hero id="Pup" track="Other" pet="{dog} puppy" actions="Jump"/>
</cast>)"},
            {"tasks/day1.xml", R"(<day id="1" icon="world/well">
  <start hero="Hero" at="start"/>
  <task id="1" stars="2" title="Dig the well" icon="world/well" group="well" parts="3" partsDone="1">
    <state name="building" id="1"/><state name="full" id="10"/>
    <walk hero="Hero" to="start" facing="camera"/>
    <act hero="Hero" action="WorkDig" with="well"/>
    <timer seconds="600" animated="yes"/>
    <say hero="Hero" dialog="hello" wait="yes"/>
    <set id="10" animated="yes"/>
    <prize coins="100" icon="Chest" letter="Chest"/>
  </task>
  <task id="2" stars="3" title="Paint the pot" icon="world/pot" group="pot" after="1">
    <state name="red" id="11"/><state name="blue" id="12"/><state name="green" id="13"/>
    <decor id="15" state="gold" price="300"/>
    <decor id="16" state="plain" price="2500"/>
    <walk hero="Hero" to="pot"/><talk dialog="hello"/>
    <act hero="Hero" action="WorkRake"/><choose ids="11 12 13"/>
  </task>
  <dialog id="hello">
    <line hero="Hero" mood="happy" side="right" text="Hello, Granny!"><act hero="Hero" action="Wave"/><auto/></line>
    <line text="Splash!"/>
  </dialog>
</day>)"},
            {"tasks/day2.xml", R"(<day id="2" icon="world/pot">
  <start hero="Pup" at="kennel" after="3"/>
  <task id="3" stars="1" title="Wave" icon="world/pot" after="2"><act hero="Granny" action="Wave"/><done/></task>
  <dialog id="pup"><line text="Good puppy!"/></dialog>
</day>)"},
            {"tasks/special.xml", R"(<scenes>
  <scene id="special-endday-end"><later night="yes"/><wait seconds="1.5"/><later-end/></scene>
</scenes>)"},
        });
    }
};

TEST_F(StoryBuilderTest, WritesTheBooksThatTheGameReads) {
    ASSERT_TRUE(build()) << read("errors");
    SerAllTasks tasks;
    // Reads the output with the game's own classes and not as text, so writer and reader are
    // tested against each other.
    tasks.fromJSON(JSONObject(read("out/tasks.json")));
    ASSERT_EQ(tasks.days.size(), 2U);
    ASSERT_EQ(tasks.days[0].spawningPoints.size(), 1U);
    EXPECT_EQ(tasks.days[0].spawningPoints[0].trackId, "start");

    const SerTask* well = tasks.getTaskById(1);
    ASSERT_TRUE(well);
    EXPECT_TRUE(well->isMultiPart);
    EXPECT_EQ(well->totalParts, 3);
    // The source gives 600 seconds, the game counts in milliseconds.
    EXPECT_EQ(well->getTimerTime(), 600'000);
    EXPECT_EQ(well->getStateByServerId(1), "building");
    // One action for each step, in the order written: walk, act, timer, say, set, prize. The
    // indices below rest on that order.
    ASSERT_EQ(well->actions.size(), 6U);
    const SerTaskAction& walk = well->actions[0];
    EXPECT_EQ(walk.actionType(), TaskActionType::MoveTo);
    EXPECT_TRUE(walk.valBool1) << "a walk, not a placing";
    EXPECT_EQ(walk.walkTargetAction(), 1);
    EXPECT_EQ(well->actions[1].isoId(), "well");
    // The bubble was written with wait="yes", so the steps after it are held back until it is
    // done.
    EXPECT_TRUE(well->actions[3].blocked());
    EXPECT_EQ(well->actions[5].chestCoinsIcon(), 1);

    // The paid variants follow the free ones: their states, their prices when they have one, their order.
    const SerTask* pot = tasks.getVariationTaskForGroup("pot");
    ASSERT_TRUE(pot);
    EXPECT_EQ(pot->taskId, 2);
    // The paid looks come from the decor elements and not from the state elements, yet both are
    // found by the same lookup.
    EXPECT_EQ(pot->getStateByServerId(15), "gold");
    EXPECT_EQ(pot->getStateByServerId(16), "plain");
    EXPECT_EQ(pot->paidDecorOrder, (std::vector<int>{15, 16}));
    ASSERT_EQ(pot->paidDecorPrices.size(), 2U);
    EXPECT_EQ(pot->paidDecorPrices[0].price, 300);
    EXPECT_EQ(pot->dependencies, std::vector<int>{1});
    ASSERT_TRUE(tasks.getCustomTaskById("special-endday-end"));
    // The scene's first step, which asked for a night.
    EXPECT_EQ(tasks.getCustomTaskById("special-endday-end")->actions[0].someTimeLaterMode(), 1);

    SerAllDialogs dialogs;
    dialogs.fromJSON(JSONObject(read("out/dialogs.json")));
    const SerDialog* hello = dialogs.getDialog("hello");
    ASSERT_TRUE(hello);
    ASSERT_EQ(hello->phrases.size(), 2U);
    EXPECT_EQ(hello->phrases[0].heroEmoji, "happy");
    EXPECT_EQ(hello->phrases[0].heroPosition, DialogHeroPosition::Right);
    // The wave and the auto element both count as actions of the line.
    EXPECT_EQ(hello->phrases[0].actions.size(), 2U);
    // A line without a hero is narration, and has to arrive as no speaker at all.
    EXPECT_FALSE(hello->phrases[1].hero);
    ASSERT_TRUE(dialogs.heroes.contains("Hero"));
    EXPECT_EQ(dialogs.heroes.at("Hero").heroName, "Alice");
    // A mood's portrait is the speaker's portrait with a dash and the mood behind it. The base
    // sheet draws "well-happy" for this one; a mood without its picture is refused, as a case of
    // the next test shows.
    EXPECT_EQ(dialogs.heroes.at("Hero").emojiImages.at("happy"), "world/well-happy");
}

// Each case makes one replacement in one file of "tasks" and expects the build to fail with a
// given message. The garden is otherwise whole, so the message has to come from the rule that the
// case breaks.
TEST_F(StoryBuilderTest, RefusesAStoryThatCannotBePlayedOrNamesWhatTheGardenLacks) {
    // "file" is a bare name, completed to tasks/<name>.xml below. "from" has to occur in that
    // file, and its first occurrence is the one replaced; "error" may be any part of the message,
    // so that tails with measured values can be left off.
    struct Case {
        std::string file;
        std::string from;
        std::string to;
        std::string error;
    };
    const std::vector<Case> cases = {
        // Tasks that can never be finished, or that undo what they recorded.
        {"day1", R"(<set id="10" animated="yes"/>)", "",
         "day1.xml:3: error: task 1 records no server id of 10 or more after its timer"},
        {"day1", R"(<set id="10" animated="yes"/>)", R"(<set id="10"/><done/>)",
         "day1.xml:9: error: task 1 marks itself done after a state change"},
        {"day1", R"(<state name="building" id="1"/>)", "",
         "day1.xml:7: error: task 1 runs a timer, but no state of its group has server id 1"},
        {"day1", R"(<walk hero="Hero" to="start" facing="camera"/>)", R"(<prize coins="5"/>)",
         "day1.xml:5: error: task 1 pays its prize before it records anything"},
        {"day2", "<done/>", "<auto/>", "day2.xml:3: error: <auto> belongs to a dialog's line"},
        {"special", R"(<wait seconds="1.5"/>)", "<done/>",
         "special.xml:2: error: the scene 'special-endday-end' would record a state"},
        {"special", R"(<wait seconds="1.5"/>)", R"(<prize coins="5"/>)",
         "special.xml:2: error: the scene 'special-endday-end' pays a prize"},
        {"day1", R"(state="plain" price="2500")", R"(state="plain")",
         "day1.xml:12: error: task 2: the paid variant 16 has no price, so it would be given away"},
        // Ids, days and dependencies.
        {"day2", R"(<task id="3")", R"(<task id="2")", "day2.xml:3: error: task 2 is already written at line 12"},
        {"day2", R"(after="2")", R"(after="3")", "error: tasks wait for each other in a circle: 3 → 3"},
        {"day1", R"(after="1")", R"(after="3")", "day1.xml:12: error: task 2 waits for task 3 of a later day"},
        {"day2", R"(stars="1")", R"(stars="0")", "day2.xml:1: error: day 2 costs no stars"},
        {"day1", R"(parts="3")", R"(parts="4")", "day1.xml:3: error: task 1 has parts=\"4\", but a task is shown"},
        // Choices and their variants.
        {"day2", "<done/>", R"(<choose ids="11 12 13"/>)",
         "day2.xml:3: error: task 3 changes a state but names no group"},
        {"day2", R"(icon="world/pot" after="2">)", R"(icon="world/pot" after="2" group="pot">)",
         "day2.xml:3: error: task 3 changes 'pot' after task 2 let the player choose its look"},
        {"day1", R"(<decor id="16" state="plain" price="2500"/>)", R"(<decor id="16" price="2500"/>)",
         "day1.xml:12: error: task 2: the variant 16 shows no state"},
        {"day1", R"(<state name="green" id="13"/>)", R"(<state name="bare" id="13"/>)",
         "day1.xml:17: error: task 2: the variant 13 ('bare') has no icon in the world"},
        {"day1", R"(<decor id="16" state="plain" price="2500"/>)", R"(<decor id="14" state="plain" price="2500"/>)",
         "day1.xml:12: error: task 2: a paid variant's id is 15 to 999, not 14"},
        // Names that the world, the cast or the dialogs lack.
        {"day1", R"(<state name="full" id="10"/>)", R"(<state name="dry" id="10"/>)",
         "day1.xml:3: error: task 1 sets 'well' to 'dry', a state that the world lacks"},
        {"day1", R"(action="WorkDig")", R"(action="Swim")", "day1.xml:6: error: Hero knows no act 'Swim'"},
        {"day1", R"(<walk hero="Hero")", R"(<walk hero="Cat")", "day1.xml:5: error: 'Cat' is no character of the cast"},
        {"day1", R"(to="start" facing)", R"(to="granny" facing)",
         "day1.xml:5: error: 'granny' is no named point of the MainHero track, where Hero walks"},
        {"day1", R"(<walk hero="Hero" to="start")", R"(<walk hero="Hero" to="later")",
         "day1.xml:5: error: 'later' is not there on day 1"},
        {"day1", R"(with="well")", R"(with="bucket")", "day1.xml:6: error: 'bucket' is no object of the world"},
        {"day1", R"(<talk dialog="hello"/>)", R"(<talk dialog="goodbye"/>)",
         "day1.xml:16: error: 'goodbye' is no dialog"},
        {"day1", R"(mood="happy")", R"(mood="cross")", "day1.xml:20: error: Hero has no mood 'cross'"},
        {"cast", R"(moods="happy")", R"(moods="happy sad")",
         "cast.xml:4: error: Hero has no portrait 'world/well-sad'"},
        {"day1", R"(icon="world/pot" group)", R"(icon="world/cup" group)",
         "day1.xml:12: error: task 2 shows the picture 'world/cup', which no sheet draws"},
        {"day1", R"(<auto/>)", R"(<set id="10"/>)",
         "day1.xml:20: error: a dialog's line plays only the characters' moves, acts and the camera"},
        // What a player would meet out of order: a day's end before its tasks, a name before it is asked, a pet
        // before it turns up or while it is off screen, a line that looks ahead to a later day mid-day.
        {"day1", R"( after="1")", "", "day1.xml:12: error: task 2 closes day 1, but can play while task 1"},
        {"day1", R"(<line text="Splash!"/>)", R"(<line text="Splash, {name}!"/>)",
         "day1.xml:21: error: \"Splash, {name}!\" (task 1) can play before task 3 asks the player's name"},
        {"day1", R"(<line text="Splash!"/>)", R"(<line text="A puppy!"/>)",
         "day1.xml:21: error: \"A puppy!\" (task 1) speaks of Pup before it has turned up"},
        {"day2", R"(<act hero="Granny" action="Wave"/>)", R"(<say hero="Granny" dialog="pup"/>)",
         "day2.xml:4: error: \"Good puppy!\" (task 3) speaks of Pup, but no step of the scene shows it"},
        {"day1", R"(<line text="Splash!"/>)", R"(<line text="Splash!" task="3"/>)",
         "day1.xml:21: error: \"Splash!\" announces task 3 of a later day, but task 1 does not close day 1"},
        // Work on what is not drawn at that moment, or far from where its character stands.
        {"day1", R"(<talk dialog="hello"/>)", R"(<act hero="Hero" action="WorkDig" with="well"/>)",
         "day1.xml:16: error: task 2 has Hero WorkDig 'well', which is not drawn at that moment of the story"},
        {"day2", R"(<act hero="Granny" action="Wave"/>)", R"(<act hero="Granny" action="Wave" with="well"/>)",
         "day2.xml:3: error: task 3: Granny does Wave on 'well' from 3.8 units away"},
        {"day1", "to=\"start\" facing=\"camera\"/>\n    <act hero=\"Hero\" action=\"WorkDig\" with=\"well\"/>",
         "to=\"far\" facing=\"camera\"/>\n    <act hero=\"Hero\" action=\"WorkRake\"/>",
         "day1.xml:6: error: task 1: Hero does WorkRake on 'well' from 'far', 5.5 units from the nearest edge of its "
         "thing at 0 0"},
        {"day1",
         "<walk hero=\"Hero\" to=\"start\" facing=\"camera\"/>\n    <act hero=\"Hero\" action=\"WorkDig\" "
         "with=\"well\"/>",
         "<act hero=\"Hero\" action=\"WorkRake\"/>",
         "day1.xml:5: error: task 1: Hero does WorkRake on 'well' wherever they have wandered"},
        // A bubble said where the camera is not, by someone that no step has brought anywhere, or left as its scene
        // ends.
        {"special", R"(<wait seconds="1.5"/>)", R"(<say hero="Hero" dialog="hello"/>)",
         "special.xml:2: error: the scene 'special-endday-end': Hero's bubble is said before any step puts the camera"},
        {"day1", R"(<walk hero="Hero" to="start" facing="camera"/>)", R"(<walk hero="Hero" to="far"/>)",
         "day1.xml:8: error: task 1: Hero says a bubble at 'far', out of the camera's view (4.2 across"},
        {"day1", R"(<walk hero="Hero" to="start" facing="camera"/>)", "",
         "day1.xml:8: error: task 1: Hero's bubble is said wherever they have wandered"},
        {"day1", R"(<prize coins="100" icon="Chest" letter="Chest"/>)", R"(<say hero="Hero" dialog="hello"/>)",
         "day1.xml:10: error: task 1 ends on Hero's bubble without waiting for it to be read"},
        // The form of the text.
        {"day1", R"(<choose ids="11 12 13"/>)", R"(<choose ids="11 12"/>)",
         "day1.xml:17: error: a choice offers three free variants"},
        {"day1", R"(wait="yes")", R"(wait="maybe")", "day1.xml:8: error: wait is \"yes\" or \"no\""},
        {"special", "<wait", "<nap", "special.xml:2: error: <nap> is no step"},
    };
    // The unspoilt story has to pass first. Otherwise a fault in the garden itself would make
    // every case below fail to build, and the refusals would prove nothing.
    ASSERT_TRUE(build()) << read("errors");
    for (const Case& fault : cases) {
        // Checked ahead of the lookup, because operator[] would quietly add an empty file under a
        // mistyped name.
        ASSERT_TRUE(files.contains("tasks/" + fault.file + ".xml")) << fault.file;
        // A reference into the map, so that the edit reaches the file that build() writes.
        std::string& text = files["tasks/" + fault.file + ".xml"];
        const std::string original = text;
        // Stops the test when the garden has changed under a case. Without it the replacement
        // would start at npos and throw, with no hint of the text that was not found.
        ASSERT_NE(text.find(fault.from), std::string::npos) << fault.from;
        text.replace(text.find(fault.from), fault.from.size(), fault.to);
        // EXPECT and not ASSERT, so that one case that goes wrong does not hide the others; the
        // new text is printed to tell which it was.
        EXPECT_FALSE(build()) << fault.to;
        EXPECT_THAT(read("errors"), HasSubstr(fault.error)) << fault.to;
        // Restoring the text is enough, since build() deletes the content folder and writes all
        // files anew. Without it the faults would pile up, and a later case could be refused for
        // an earlier one's fault.
        text = original;
    }
}

// Rules about where characters stand and when things change need several edits at once, often in
// the map and the story together. Cases without an error are the near misses: they differ little
// from a refused one and have to build, which shows that a rule does not forbid too much.
TEST_F(StoryBuilderTest, RefusesWorkFromAfarANightBeforeTheDaysCloseAndASecondTaskThatChangesNothing) {
    // Unlike the cases of the test before, an edit names its file by the path below "content",
    // because the map's files are edited too.
    struct Edit {
        std::string file;
        std::string from;
        std::string to;
    };
    struct Case {
        // The edits are applied in order, each to the text that the ones before it left. One file
        // may be edited twice, as the tracks are when a new point also has to be joined to an old
        // one.
        std::vector<Edit> edits;
        std::string error; ///< None: the story builds.
    };
    // A bucket that the well's last look brings, away from where Hero works.
    const Edit bucket = {"world/garden.xml", R"(<object id="well-full" sprite="well" at="0 0" size="1 1 1"/>)",
                         R"(<object id="well-full" sprite="well" at="0 0" size="1 1 1"/>
      <object sprite="well" at="-6 1.5" size="1 1 1"/>)"};
    // An act that names no object is measured against whatever the task's change brings or takes
    // away.
    const std::string rake = R"(<act hero="Hero" action="WorkRake"/>)";
    // Hero then rakes from "start", 1.5 units from the edge of the well, so the well itself is in
    // reach and only what a case adds can be too far.
    const Edit rakeHere = {"tasks/day1.xml", R"(<act hero="Hero" action="WorkDig" with="well"/>)", rake};
    // The view looks along the diagonal of the map, so the distance across the screen is the
    // difference of the x and y offsets over the root of 2. Pup at (-2.3,-3.7) is off Granny by
    // -0.3 and 0.3, which gives 0.42 across and nothing up. A post half a unit off Hero on both
    // axes hides the face when the signs agree, as it is 0 across, and leaves it clear when they
    // differ, at 0.71. In the last case the looks have their centres at (0,0), (0,0) and (3,3),
    // whose mean is (1,1).
    const std::vector<Case> cases = {
        // Every thing that the work changes is measured, not only the nearest; a second spot shares the job, and a
        // row of pieces that touch is one thing, reached where it comes nearest.
        {{bucket, rakeHere},
         "day1.xml:6: error: task 1: Hero does WorkRake on 'well' from 'start', 3.6 units from the nearest edge of its "
         "thing at -6 1.5 (1 of the 2 things nearest to them lie beyond 2)"},
        {{bucket,
          {"tasks/day1.xml", R"(<act hero="Hero" action="WorkDig" with="well"/>)",
           rake + R"(<walk hero="Hero" to="far"/>)" + rake + R"(<walk hero="Hero" to="start"/>)"}},
         ""},
        {{{"world/garden.xml", R"(<object id="well-full" sprite="well" at="0 0" size="1 1 1"/>)",
           R"(<object id="well-full" sprite="well" at="0 0" size="1 1 1"/>
      <object sprite="well" at="1 0" size="1 1 1" count="6" step="1 0"/>)"},
          rakeHere},
         ""},
        // A change is made by someone who works beside it: an act with an object works from where its walk up to
        // the object ends, and a change that no working act comes before is nobody's.
        {{{"world/garden.xml", R"(<object id="well-full" sprite="well" at="0 0" size="1 1 1"/>)",
           R"(<object id="well-full" sprite="well" at="0 0" size="1 1 1"/>
      <object id="stone" sprite="well" at="-7 -1" size="1 1 1"/>)"},
          {"tasks/day1.xml", R"(with="well")", R"(with="stone")"}},
         "day1.xml:6: error: task 1: Hero does WorkDig on 'well' from beside 'stone', 5.5 units from the nearest edge "
         "of its thing at 0 0"},
        {{{"tasks/day1.xml", R"(<act hero="Hero" action="WorkDig" with="well"/>)",
           R"(<act hero="Hero" action="Wave"/>)"}},
         "day1.xml:7: error: task 1: the change of 'well' brings or takes away the thing at 0 0, but nobody makes it"},
        {{{"tasks/day1.xml", R"(<act hero="Hero" action="WorkRake"/><choose)", "<choose"}},
         "day1.xml:17: error: task 2: the change of 'pot' brings or takes away the thing at 3 3, but nobody makes it"},
        // The worker is still at the job as it changes: not gone off elsewhere, nor hidden.
        {{{"tasks/day1.xml", R"(with="well"/>)", R"(with="well"/><walk hero="Hero" to="far"/>)"}},
         "day1.xml:7: error: task 1: the change of 'well' brings or takes away the thing at 0 0, but nobody makes it: "
         "Hero did WorkDig from beside 'well', and has left the job by the time it changes"},
        {{{"tasks/day1.xml", R"(with="well"/>)", R"(with="well"/><hide hero="Hero"/>)"}},
         "day1.xml:7: error: task 1: the change of 'well' brings or takes away the thing at 0 0, but nobody makes it"},
        // Under the "Some time later" cover nobody walks: who is elsewhere afterwards is placed there.
        {{{"tasks/day2.xml", R"(<act hero="Granny" action="Wave"/>)",
           R"(<later/><walk hero="Granny" to="granny"/><later-end/><act hero="Granny" action="Wave"/>)"}},
         "day2.xml:3: error: task 3: Granny walks to 'granny' under the cover: a place puts them there"},
        {{{"tasks/day2.xml", R"(<act hero="Granny" action="Wave"/>)",
           R"(<later/><place hero="Granny" to="granny"/><later-end/><act hero="Granny" action="Wave"/>)"}},
         ""},
        {{{"tasks/day2.xml", R"(<act hero="Granny" action="Wave"/>)",
           R"(<later/><place hero="Hero" to="start"/><talk dialog="hello"/><later-end/>)"},
          {"tasks/day1.xml", R"(<act hero="Hero" action="Wave"/><auto/>)", R"(<walk hero="Hero" to="pot"/><auto/>)"}},
         "day1.xml:20: error: task 3: Hero walks to 'pot' under the cover: a place puts them there"},
        // A speaker of a dialog with portraits is brought on by the scene, as the speaker of a bubble is.
        {{{"tasks/day1.xml", R"(<walk hero="Hero" to="pot"/><talk)", "<talk"}},
         "day1.xml:20: error: \"Hello, Granny!\" (task 2): Hero speaks, but no step of the scene brings them on"},
        // Two characters of a shot stand clear of each other, and of what is drawn where they stand.
        {{{"world/tracks.xml", R"(<point id="q" at="6 -1" to="p"/>)",
           R"(<point id="q" at="6 -1" to="p r"/><point id="r" at="-2.3 -3.7" to="q" name="byGranny"/>)"},
          {"tasks/day2.xml", R"(<act hero="Granny" action="Wave"/>)",
           R"(<place hero="Granny" to="granny"/><place hero="Pup" to="byGranny"/><act hero="Granny" action="Wave"/>)"}},
         "day2.xml:3: error: task 3: Pup stands at 'byGranny', 0.42 across and 0.00 up the screen from Granny at "
         "'granny', so that Granny hides the face of Pup (at least 0.6 across)"},
        // A pet in front of a person leaves the face clear.
        {{{"world/tracks.xml", R"(<point id="q" at="6 -1" to="p"/>)",
           R"(<point id="q" at="6 -1" to="p r"/><point id="r" at="-2.6 -4.4" to="q" name="byGranny"/>)"},
          {"tasks/day2.xml", R"(<act hero="Granny" action="Wave"/>)",
           R"(<place hero="Granny" to="granny"/><place hero="Pup" to="byGranny"/><act hero="Granny" action="Wave"/>)"}},
         ""},
        {{{"world/tracks.xml", R"(<point id="d" at="2 3" to="a" name="pot"/>)",
           R"(<point id="d" at="2 3" to="a" name="pot"/><point id="e" at="0 -0.75" to="f" name="brink"/>
    <point id="f" at="0 -3" to="a e"/>)"},
          {"world/tracks.xml", R"(to="b c d")", R"(to="b c d f")"},
          {"tasks/day1.xml", R"(<walk hero="Hero" to="start" facing="camera"/>)", R"(<walk hero="Hero" to="brink"/>)"}},
         "day1.xml:5: error: task 1: Hero stands at 'brink', 0.25 units from the edge of the 'well' object at 0 0 "
         "(at least 0.3)"},
        // Nor stands a tall thing in front of their face; beside them it leaves the face clear.
        {{{"world/garden.xml", R"(<group vis="default"><object id="well" sprite="well" at="0 0" size="1 1 1"/>)",
           R"(<group vis="default"><object id="well" sprite="well" at="0 0" size="1 1 1"/>
      <object sprite="well" at="-2.5 -0.5" size=".3 1.8 .3"/>)"}},
         "day1.xml:5: error: task 1: Hero stands at 'start' behind the 'well' object at -2.5 -0.5, which rises 1.8 and "
         "hides their face"},
        {{{"world/garden.xml", R"(<group vis="default"><object id="well" sprite="well" at="0 0" size="1 1 1"/>)",
           R"(<group vis="default"><object id="well" sprite="well" at="0 0" size="1 1 1"/>
      <object sprite="well" at="-2.5 0.5" size=".3 1.8 .3"/>)"}},
         ""},
        // Nor does a change bring an object onto someone standing there.
        {{{"world/tracks.xml", R"(<point id="d" at="2 3")", R"(<point id="d" at="2.25 3")"}},
         "day1.xml:17: error: task 2: the change of 'pot' draws the object at 3 3 0.25 units from Hero at 'pot' (at "
         "least 0.3)"},
        // What a day's close announces for the next day is a task that opens it.
        {{{"tasks/day1.xml", R"(<line text="Splash!"/>)", R"(<line text="Splash!" task="3"/>)"},
          {"tasks/day2.xml", R"(<task id="3" stars="1" title="Wave" icon="world/pot" after="2">)",
           R"(<task id="4" stars="1" title="Rest" icon="world/pot" after="2"><done/></task>
  <task id="3" stars="1" title="Wave" icon="world/pot" after="4">)"}},
         "day1.xml:21: error: \"Splash!\" announces task 3, but day 2 does not open with it: it waits for task 4"},
        {{{"tasks/day1.xml", R"(<line text="Splash!"/>)", R"(<line text="Splash!" task="2"/>)"}},
         "day1.xml:21: error: \"Splash!\" announces task 2 of day 1, but the next day is day 2"},
        // A pet is stroked from beside it.
        {{{"tasks/cast.xml", "WorkDig WorkRake", "WorkDig WorkRake SitStrokeCat"},
          {"tasks/day2.xml", R"(<act hero="Granny" action="Wave"/>)",
           R"(<place hero="Pup" to="kennel"/><walk hero="Hero" to="later"/><act hero="Hero" action="SitStrokeCat"/>)"}},
         "day2.xml:3: error: task 3: Hero does SitStrokeCat at 'later', 4.1 units from Pup at 'kennel' (at most 1.2)"},
        // Night falls only as a day closes: in its last task, or in the scene of every day's end.
        {{{"tasks/day1.xml", R"(<prize coins="100")", R"(<later night="yes"/><later-end/><prize coins="100")"}},
         "day1.xml:10: error: task 1 brings a night, but only the close of day 1 may: task 2 closes it"},
        {{{"tasks/day1.xml", R"(<talk dialog="hello"/>)", R"(<later night="yes"/><talk dialog="hello"/><later-end/>)"}},
         ""},
        {{{"tasks/special.xml", "</scenes>",
           R"(<scene id="special-nap"><later night="yes"/><later-end/></scene></scenes>)"}},
         "special.xml:3: error: the scene 'special-nap' brings a night, but only a day's close may"},
        // One task of the story may change nothing; a second may not.
        {{{"tasks/day2.xml", R"(<task id="3")",
           R"(<task id="4" stars="1" title="Rest" icon="world/pot" after="2"><done/></task>
  <task id="3")"},
          {"tasks/day2.xml", R"(after="2"><act)", R"(after="4"><act)"}},
         "day2.xml:4: error: task 3 changes nothing on the map, but task 4 is already the story's one task that does "
         "not"},
        // The camera goes to a group's centre as the map reckons it, the mean of its looks' centres: here (1, 1), in
        // whose view Hero speaks, where a flat mean of the objects, (3, 3), would put Hero out of it. Hero then works
        // on the far piece that the last look brings.
        {{{"world/garden.xml", R"(<object id="well-full" sprite="well" at="0 0" size="1 1 1"/>)",
           R"(<object id="well-full" sprite="well" at="0 0" size="1 1 1"/><object sprite="well" at="6 6" size="1 1 1"/>)"},
          {"world/tracks.xml", R"(<point id="d" at="2 3" to="a" name="pot"/>)",
           R"(<point id="d" at="2 3" to="a" name="pot"/><point id="k" at="5 6.5" to="a" name="corner"/>)"},
          {"world/tracks.xml", R"(to="b c d")", R"(to="b c d k")"},
          {"tasks/day1.xml", R"(<set id="10" animated="yes"/>)",
           R"(<walk hero="Hero" to="corner"/><act hero="Hero" action="WorkRake"/><set id="10" animated="yes"/>)"}},
         ""},
    };
    // Proves the garden sound before any edit, for the refused cases as well as for those that
    // must build.
    ASSERT_TRUE(build()) << read("errors");
    // A copy of the whole map, as one case may change several files.
    const std::map<std::string, std::string> original = files;
    for (const Case& fault : cases) {
        for (const Edit& edit : fault.edits) {
            // A mistyped path would otherwise add a new, empty file to the map, and the fault
            // would show only as a puzzling message from the program.
            ASSERT_TRUE(files.contains(edit.file)) << edit.file;
            std::string& text = files[edit.file];
            // Searched in the text as edited so far, so an edit may also look for something that
            // an earlier edit of the same case put in.
            ASSERT_NE(text.find(edit.from), std::string::npos) << edit.from;
            text.replace(text.find(edit.from), edit.from.size(), edit.to);
        }
        // An empty error marks a case that has to build. It needs a branch of its own, since an
        // empty text is part of every message and the check for a substring would always hold.
        if (fault.error.empty()) {
            EXPECT_TRUE(build()) << read("errors");
        } else {
            EXPECT_FALSE(build()) << fault.error;
            // The exit status alone would not do: with several edits in a case, a slip in one of
            // them could make the build fail for another reason than the rule meant.
            EXPECT_THAT(read("errors"), HasSubstr(fault.error));
        }
        // Puts back all files at once, whichever the case touched, so that the order of the cases
        // does not matter.
        files = original;
    }
}

} // namespace
} // namespace zovav
