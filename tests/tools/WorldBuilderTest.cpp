/*
 * Builds a small game world from source texts and checks both the result and the error messages.
 * The fixture holds the sources as texts in files, build() turns them into output, and read()
 * fetches world.json or the errors. One test loads the built world through SerWorld and compares
 * it with the texts; the other damages one text at a time, expects the build to fail with a given
 * message, and puts the text back. Messages quote line numbers and positions, so a change to the
 * texts usually means a change to the expectations too.
 */
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

#include "SourceFixture.h"
#include "world/map/SerWorld.h"

namespace zovav {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A world of one well on a short track, which the real program builds; each test spoils one of its files.
class WorldBuilderTest : public SourceFixture {
protected:
    // insert adds just the keys that files lacks, while world/camera.xml must be there already
    // with its closing tag: without that tag rfind returns npos, and the string's own insert then
    // throws std::out_of_range. Since rfind takes the last match, the new border follows whatever
    // the camera holds.
    WorldBuilderTest() {
        files.insert({
            {"art/world/sheet.svg", sheet({"grass", "well"})},
            {"world/garden.xml", R"(<group>
  <group state="well" day="2" icons="full=well" transitions="full=1.5">
    <group vis="default $transition-full"><object sprite="well" at="0 0" size="1 1 1"/></group>
    <group vis="full">
      <object id="well" sprite="well" at="0 0" size="1 1 1" collider="cube" tap="bounce" kind="Fountain"
              sound="tap" particles="drops"/>
    </group>
  </group>
</group>)"},
            {"world/tracks.xml", R"(<tracks>
  <track hero="MainHero">
    <point id="a" at="-2 0" to="b" name="start"/>
    <point id="b" at="0 -2" to="a c"/>
    <point id="c" at="2 0" to="b" days="2-"/>
  </track>
  <use from="a" to="b" objects="well"/>
</tracks>)"},
            {"screens/map-fx-drops.xml", "<node/>"},
            {"sounds/map.sounds", "tap\n  wood D5 length=0.08\ncreak\n  wood A4 length=0.08\n"},
            {"screens/MapConfig.xml", R"(<MapConfig><MapDictionary id="clickSounds" kind="sound">
  <data.entry name="tap" sound="tap"/></MapDictionary></MapConfig>)"},
        });
        // The right border moves out on day 2.
        files["world/camera.xml"].insert(files["world/camera.xml"].rfind("</camera>"),
                                         "  <border side=\"right\" at=\"12 0\" day=\"2\"/>\n");
    }
};

TEST_F(WorldBuilderTest, WritesTheWorldThatTheGameReads) {
    ASSERT_TRUE(build()) << read("errors");
    SerWorld world;
    world.fromJSON(JSONObject(read("out/world.json")));

    // ASSERT rather than EXPECT wherever the next lines dereference the value, so a missing part
    // ends the test instead of crashing it.
    ASSERT_TRUE(world.root);
    const SerGroup& ground = *world.root->childGroups.at(1); // A group a file, in the order of their names.
    EXPECT_TRUE(ground.bakeGroup);
    EXPECT_EQ(ground.childObjects.size(), 16U);
    const SerGroup* well = world.getStateGroup("well");
    ASSERT_TRUE(well);
    // The text says just full=well; the built name has the sheet's folder in front, as the sprite
    // names do.
    EXPECT_EQ(*well->getStateIconSprite("full"), "world/well");
    EXPECT_EQ(well->transitionStates->at("$transition-full"), 1.5F);
    ASSERT_EQ(well->childGroups.size(), 2U);
    EXPECT_TRUE(well->childGroups[1]->isConditionalGroup);
    EXPECT_TRUE(well->childGroups[1]->visibleInStates->contains("full"));

    const SerObject* bucket = world.getIdObject("well");
    ASSERT_TRUE(bucket && bucket->clickAction);
    EXPECT_EQ(bucket->spriteName, "world/well");
    // The two numbers of at become x and z. The box is 1 high, so its middle lies at y = 1 / 2 =
    // 0.5.
    EXPECT_EQ(bucket->position, glm::vec3(0, 0.5F, 0)) << "a point on the ground lifts the box onto it";
    EXPECT_EQ(bucket->clickAction->category(), ClickActionCategory::Fountain);
    EXPECT_TRUE(bucket->clickAction->defaultAnimationAction);
    EXPECT_EQ(bucket->colliderType, 1);

    // Points join where both list each other, numbered in their order; the last is there from day 2 on.
    const Graph& graph = *world.graph;
    ASSERT_EQ(graph.getAllVertex().size(), 3U);
    EXPECT_EQ(graph.getVertexByTrackId("start"), graph.getVertex(1));
    // Point b is the second in the text and lists "a c", hence the numbers 1 and 3.
    EXPECT_TRUE(graph.getVertex(2)->connections.contains(1));
    EXPECT_TRUE(graph.getVertex(2)->connections.contains(3));
    // A connection's value is its length: from c at (2, 0) to b at (0, -2) it is the root of 2 * 2
    // + 2 * 2 = 8.
    EXPECT_FLOAT_EQ(graph.getVertex(3)->connections.at(2), std::sqrt(8.0F));
    EXPECT_EQ(graph.getVertex(3)->minDay, 2);
    EXPECT_EQ(graph.getVertex(1)->heroId, static_cast<int>(TrackHeroType::MainHero));
    // The use is written from a to b, but asked for here from 2 to 1, so the stretch must be found
    // in the reverse direction as well.
    const std::vector<int>* usable = world.graphAccessibility->getPointsBetweenVertecies(2, 1);
    ASSERT_TRUE(usable);
    EXPECT_EQ(*usable, std::vector<int>{bucket->clickAction->autoId});

    // The border that the constructor adds stands last in camera.xml and must stay last in the
    // output, which is why back() finds it.
    ASSERT_EQ(world.cameraBorder->size(), 5U);
    EXPECT_EQ(world.cameraBorder->back().minDay, 2);
    EXPECT_EQ(world.cameraBorder->back().type, 3);
}

TEST_F(WorldBuilderTest, RefusesAWorldThatTheMapCannotShowAndBooksThatNameWhatItLacks) {
    struct Case {
        // Name without folder and extension: plain names mean an XML file in world, names that
        // start with "../" a JSON file outside it.
        std::string file;
        std::string from;
        std::string to;
        // A part of the expected message is enough. Positions in it follow from the tracks: the
        // stretch a-b runs along x + y = -2, so a walker at (-1.6, -0.4) is on it. An object at
        // (9, 9) is nearest to its middle (-1, -1), and the root of 10 * 10 + 10 * 10 is 14.1.
        std::string error;
    };
    // Some faults pass one check to reach another. Points d and e list each other, so they fail as
    // a separate piece, not as a one-sided link. The sound creak exists in map.sounds but is
    // missing from clickSounds, so it is "no tap sound", whereas bang does not exist at all.
    std::vector<Case> cases = {
        {"tracks", R"(to="a c")", R"(to="c")", "tracks.xml:3: error: 'a' lists 'b', which does not list it back"},
        {"tracks", R"(to="b" days)", R"(to="d" days)", "tracks.xml:5: error: there is no point 'd'"},
        {"tracks", R"(<point id="c" at="2 0" to="b" days="2-"/>)",
         R"(<point id="c" at="2 0" to="b" days="2-"/><point id="d" at="5 5" to="e"/><point id="e" at="6 5" to="d"/>)",
         "tracks.xml:5: error: on day 1 the MainHero track is in pieces: 'd' cannot reach 'a'"},
        {"tracks", R"(to="b" name="start")", R"(name="start")", "tracks.xml:3: error: the point 'a' joins nothing"},
        {"tracks", R"(<use from="a" to="b")", R"(<use from="a" to="c")", "tracks.xml:7: error: 'a' and 'c' are not"},
        {"garden", R"(id="well" sprite="well" at="0 0")", R"(id="well" sprite="well" at="9 9")",
         "tracks.xml:7: error: 'well' is 14.1 units from the stretch 'a'-'b', out of reach"},
        {"garden", R"(id="well" sprite="well" at="0 0")", R"(id="well" sprite="well" at="-1 -1")",
         "garden.xml:5: error: a walker at (-1.6, -0.4) between 'a' and 'b' walks through this object"},
        {"garden", R"(<object sprite="well" at="0 0" size="1 1 1")",
         R"(<object sprite="well" at="0 0" size="1 1 1" anchor="-2 0 -2")",
         "garden.xml:3: error: a walker at (-1.6, -0.4) between 'a' and 'b' is drawn under, though in front of, this"},
        {"garden", R"(<group vis="default $transition-full"><object sprite="well" at="0 0" size="1 1 1"/></group>)",
         R"(<group><group vis="default $transition-full"><object sprite="well" at="0 0" size="1 1 1"/></group></group>)",
         "garden.xml:3: error: a group with vis belongs directly inside the state group"},
        {"garden", "icons=\"full=well\"", "icons=\"empty=well\"", "garden.xml:2: error: icons name the state 'empty'"},
        {"garden", R"(vis="default $transition-full")", R"(vis="default")",
         "garden.xml:2: error: the transition to 'full' shows nothing for 1.5 s"},
        {"garden", R"(<object sprite="well")", R"(<object id="well" sprite="well")",
         "garden.xml:5: error: there is another object 'well' at line 3"},
        {"garden", R"(<object sprite="well")", R"(<object sprite="bucket")", "garden.xml:3: error: there is no sprite"},
        {"garden", R"(tap="bounce")", R"(tap=bounce)", "garden.xml:5: error: Error parsing"},
        {"garden", R"(kind="Fountain")", R"(kind="Fountain" colour="red")", "garden.xml:5: error: <object> has no"},
        {"garden", R"(particles="drops")", R"(particles="drop")",
         "garden.xml:5: error: there is no effect map-fx-drop"},
        {"garden", R"(sound="tap")", R"(sound="bang")", "garden.xml:5: error: there is no sound bang"},
        {"garden", R"(sound="tap")", R"(sound="creak")", "garden.xml:5: error: the sound creak is no tap sound"},
        {"garden", R"(sound="tap")", R"(sound="tap" appear="splash drop")",
         "garden.xml:5: error: splash is no appear clip of MapConfig"},
        {"ground", R"(bake="">)", R"(bake=""><object sprite="well" at="1 1" size="1 1 1" tap=""/>)",
         "ground.xml:1: error: a baked object cannot be tapped"},
        {"ground", R"(bake="">)", R"(bake=""><group state="pond" day="1"/>)",
         "ground.xml:1: error: a baked group is drawn once for good"},
        {"camera", R"(at="12 0" day="2")", R"(at="-1 0" day="2")",
         "camera.xml:4: error: on day 2 the borders are smaller than the farthest view of a 2.37:1 screen"},
        {"camera", R"(at="12 0" day="2")", R"(at="15 0" day="2")",
         "camera.xml:4: error: on day 2 the camera can see past the ground"},
    };
    // The tasks refer to the world by name: "start" is point a, "well" the state group and "full"
    // its state. They stay in files for the whole loop, so the world cases above are built with
    // them too.
    files["tasks/tasks.json"] = R"({"d": [{"di": 1, "sp": [{"i": "start", "h": "Hero"}],
        "t": [{"ti": 7, "gi": "well", "si": [{"st": "full", "se": 10}]}]}]})";
    // The unspoilt sources must build first; otherwise the failures below would prove nothing
    // about the replaced text.
    ASSERT_TRUE(build()) << read("errors");
    cases.push_back({"../tasks/tasks", R"("st": "full")", R"("st": "dry")",
                     "tasks/tasks.json:1: error: task 7 sets 'well' to 'dry', a state that the world lacks"});
    cases.push_back({"../tasks/tasks", R"("gi": "well")", R"("gi": "pond")",
                     "tasks/tasks.json:1: error: task 7 changes 'pond', which is no state group of the world"});
    cases.push_back(
        {"../tasks/tasks", R"("i": "start")", R"("i": "finish")",
         "tasks/tasks.json:1: error: day 1 places Hero on 'finish', which no point of the tracks is named"});
    cases.push_back({"../tasks/tasks", R"("di": 1)", R"("di": 1, "d": "perhaps")",
                     "tasks/tasks.json:1: error: JSON value is not a boolean"});
    for (const Case& fault : cases) {
        const bool book = fault.file.starts_with("../");
        // A reference, so that the edit reaches what build() reads. A misspelt file name would
        // create an empty entry here, and the search below then stops the test.
        std::string& text = files[book ? fault.file.substr(3) + ".json" : "world/" + fault.file + ".xml"];
        const std::string original = text;
        // A case whose text is no longer in the source ends the test here, since replace would
        // throw on npos.
        ASSERT_NE(text.find(fault.from), std::string::npos) << fault.from;
        text.replace(text.find(fault.from), fault.from.size(), fault.to);
        // EXPECT lets the loop go on to the restoring line and the next case, so one run shows the
        // failures of several cases.
        EXPECT_FALSE(build()) << fault.to;
        EXPECT_THAT(read("errors"), HasSubstr(book ? fault.error : "world/" + fault.error)) << fault.to;
        // Without this the faults would pile up, and a later case could fail for an earlier one's
        // reason.
        text = original;
    }
}

} // namespace
} // namespace zovav
