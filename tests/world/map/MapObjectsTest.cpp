/*
 * Draws a small garden through WorldRenderer and checks how its objects behave on taps, appear
 * clips, feature changes, state changes and passing time. The fixture registers the classes,
 * sprites, clip, effect template and tables before the renderer exists; a test then calls draw()
 * and works on the objects by their ids. Taps go straight to handleClick(), sounds are gathered
 * from the Audio signal, and time moves only as the test runs frames. Many checks therefore sit
 * just before and just after a known moment, and the order of the runSeconds calls is part of each
 * test.
 */
#include "platform/Environment.h"
#include "platform/media/Image.h"
#include "shell/ShellClasses.h"
#include "shell/resources/SoundManager.h"
#include "shell/skeletal/SkeletalFile.h"
#include "stage/StageFixture.h"
#include "stage/WorldCamera.h"
#include "stage/audio/Audio.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Texture.h"
#include "stage/input/PolygonCollider.h"
#include "stage/skeletal/SkeletalParser.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/WorldClasses.h"
#include "world/map/ClickAction.h"
#include "world/map/GroupStates.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/MapBackgroundSound.h"
#include "world/map/MapSpriteAnimation.h"
#include "world/map/WorldGameObjectsCounter.h"
#include "world/map/WorldRenderer.h"
#include "world/map/buildings/BuildingBase.h"

#include <functional>

#include <fmt/format.h>

namespace zovav {
namespace {

using ::testing::ElementsAre;

// A fountain that splashes when tapped, a bench for the heroes, a billboard, a bonus statue, a nest, and birds that
// flutter only once the tree is restored.
constexpr std::string_view kGarden = R"({
  "root": {"g": [
    {"sgi": "fountain", "o": [
      {"sa": {}, "pos": {"x": 2, "z": 2}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "test/fountain", "i": "fountain",
       "ct": 1, "_ca": {"daa": true, "caa": 13, "cs": "splash", "cps": "puff", "i": 3},
       "_ma": [{"at": 1, "fn": "pop", "cn": "drop"}]}]},
    {"o": [
      {"sa": {}, "pos": {"x": -2, "z": 1}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "test/bench", "i": "bench",
       "ct": 2, "_ca": {"caa": 9, "i": 4}, "_ma": [{"at": 1, "fn": "gone", "cn": "drop"}]},
      {"sa": {}, "pos": {"x": 5, "z": 0}, "size": {"x": 1, "y": 2, "z": 1}, "sn": "test/board", "i": "billboard",
       "ct": 1, "_ca": {"i": 5}, "b": {"t": 10, "id": 1}},
      {"sa": {}, "pos": {"x": 6, "z": 3}, "size": {"x": 1, "y": 2, "z": 1}, "sn": "test/statue", "i": "statue",
       "b": {"t": 11, "id": 2}},
      {"sa": {}, "pos": {"x": 7, "z": 3}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "test/nest", "i": "nest",
       "b": {"t": 7, "id": 4}}]},
    {"sgi": "tree", "o": [
      {"sa": {}, "pos": {"x": 0, "z": 6}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "test/bird-1", "i": "birds",
       "anim": {"f": 12, "sp": ["test/bird-1", "test/bird-2", "test/bird-3"], "st": ["restored"]}},
      {"sa": {}, "pos": {"x": 1, "z": 6}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "test/bird-1", "i": "leaves",
       "anim": {"f": 12, "sp": ["test/bird-1", "test/bird-2"]}}]}]},
  "graph": {}, "graphAccessibility": {}})";

// Holds one parsed garden and one renderer for each test. The default values of the members below
// are set before the constructor's body runs, so page is ready when the atlas entries are made
// from it.
class MapObjectsTest : public StageFixture {
protected:
    MapObjectsTest() {
        registerShellClasses();
        registerWorldClasses();
        for (const char* name : {"test/fountain", "test/bench", "test/board", "test/statue", "test/nest", "test/bird-1",
                                 "test/bird-2", "test/bird-3"}) {
            // All the test sprites share the one page and cover it whole; they differ by name
            // alone, which is what the tests compare.
            Atlas::Instance().add({name, page, {200, 200}, {{0, 0}, {200, 200}}, {{0, 0}, {1, 1}}, {}});
        }
        // The fountain's "pop" leads through the mapAnimations table to this armature, whose
        // "drop" clip raises the body from no height to full height in 0.5 s. The bench asks for
        // "gone", which has no entry in that table, and so gives the missing case.
        auto armatures = SkeletalParser([](const std::string&) { return true; }).parseSkeletalData(R"(
            armature test-appear canvas=200
              part body test/fountain width=200
              clip drop 0.5
                body sy 0:0 0.5:1)");
        UISkeletalManager::Instance().add(std::move(armatures.front()));
        // The effect lasts 0.5 s, which the tap test relies on when it expects the puff to have
        // gone.
        Templates::Instance().define("test-puff", R"(<sprite class="TapEffect" duration="0.5" sprite="test/nest"/>)");
        show(R"(<node class="MapConfig">
          <MapDictionary id="clickSounds" kind="sound"><data.entry name="splash" sound="splash"/></MapDictionary>
          <MapDictionary id="particleSystems" kind="template"><data.entry name="puff" template="test-puff"/></MapDictionary>
          <MapDictionary id="tasks" kind="sprite"/><MapDictionary id="mapSprites" kind="sprite"/>
          <MapDictionary id="mapAnimations" kind="skeletal"><data.entry name="pop" armature="test-appear"/></MapDictionary>
          <MapDictionary id="animalSprites" kind="sprite"/>
          <MapDictionary id="heroes" kind="template"/><MapDictionary id="objectsPrefab" kind="template"/>
        </node>)");
        // Keeps the names in the order they were played, so a test can check order and repeats as
        // well as presence.
        Audio::Instance().signalOnEffect.add(nullptr, [this](const std::string& name) { sounds.push_back(name); });
        world.fromJSON(JSONObject(kGarden));
        Node& mapNode = stage().root().addChild("map");
        mapNode.setSize(stage().screenSize());
        WorldCamera& camera = mapNode.addChild("camera").add<WorldCamera>();
        mapNode.add<IsoInput>();
        // The renderer sits below the camera's node, which is itself below the map's node with the
        // input, so these have to be made from the outside in.
        renderer = &camera.node().addChild("world").add<WorldRenderer>();
        stage().finishFrame();
    }

    // Draws a clone, so the parsed garden can be drawn again in other states within one test.
    // References taken through iso() belong to the earlier drawing; fetch them again after each
    // draw. The single frame lets the new components start before a test looks at them.
    void draw(const WorldRenderer::StateTable& states = {}) {
        renderer->drawWorld(world.clone(), states, 1);
        runFrames(1);
    }

    // Dereferences twice without a check, so the id must be in the drawn world and its object must
    // still have a transform. For an object that may have been removed, ask the world for it and
    // compare objectTransform with null.
    IsoTransform& iso(const std::string& id) const { return *renderer->getIsoById(id)->objectTransform; }

    std::shared_ptr<Texture> page = std::make_shared<Texture>(Image({4, 4}, {255, 255, 255, 255}));
    SerWorld world;
    WorldRenderer* renderer = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(MapObjectsTest, ATapBouncesPlaysAndPuffsAndTellsTheHeroes) {
    draw();
    std::vector<std::pair<std::string, ClickActionCategory>> told;
    renderer->onObjectKindClick = [&told](SerObject& object, ClickActionCategory kind) {
        told.emplace_back(*object.id, kind);
    };
    IsoTransform& fountain = iso("fountain");
    // The bounce moves the node as well as scaling it, so the resting place has to be taken before
    // the first tap.
    const glm::vec2 rest = fountain.node().position();

    EXPECT_FALSE(fountain.handleClick()); // Heroes are told, but the map still counts the tap as unhandled.
    EXPECT_THAT(sounds, ElementsAre("splash"));
    EXPECT_THAT(told, ElementsAre(std::pair{std::string("fountain"), ClickActionCategory::Fountain}));
    EXPECT_NE(fountain.node().find("test-puff"), nullptr);
    runSeconds(0.1f);
    const float squashed = fountain.node().scale().y;
    EXPECT_LT(squashed, 0.95f);
    EXPECT_LT(fountain.node().position().y, rest.y);

    // A second tap starts the squash again from where the first had got to.
    fountain.handleClick();
    // Timed from the second tap: 0.15 s in, the height is at 0.85, and at 0.55 s scale and
    // position are back at rest. By then the second puff, which lasts 0.5 s, has ended too, so
    // find() can expect nothing from either tap.
    runSeconds(0.15f);
    EXPECT_NEAR(fountain.node().scale().y, 0.85f, 1e-3f);
    runSeconds(0.4f);
    EXPECT_NEAR(fountain.node().scale().y, 1, 1e-4f);
    EXPECT_NEAR(fountain.node().position().y, rest.y, 1e-4f);
    EXPECT_EQ(fountain.node().find("test-puff"), nullptr); // The puff has gone.

    // The bench has no bounce and no sound; a dark object ignores taps altogether.
    iso("bench").handleClick();
    EXPECT_EQ(iso("bench").node().scale().y, 1);
    // After this the sounds still number two and the list still ends with the bench, which shows
    // that the dark fountain's tap neither played nor told anything.
    renderer->getIsoById("fountain")->is_black = true;
    EXPECT_FALSE(fountain.handleClick());
    EXPECT_THAT(sounds, ElementsAre("splash", "splash"));
    EXPECT_THAT(told, ElementsAre(std::pair{std::string("fountain"), ClickActionCategory::Fountain},
                                  std::pair{std::string("fountain"), ClickActionCategory::Fountain},
                                  std::pair{std::string("bench"), ClickActionCategory::Bench_Left}));
}

TEST_F(MapObjectsTest, AnAppearClipStandsInForThePictureWhileItPlaysAndAMissingOneLeavesTheObjectToGrow) {
    draw();
    TransitionConfig config;
    config.type = TransitionConfig::AnimationType::FullAnimation;
    SerObject& fountain = *renderer->getIsoById("fountain");
    GroupStates::showAnimation(fountain, &config);
    ASSERT_TRUE(fountain.appearNode);
    EXPECT_TRUE(fountain.appearNode->isActiveInTree());
    EXPECT_EQ(fountain.appearNode->size(), iso("fountain").node().size());
    // The clip takes the picture's place by switching off the sprite widget. The node keeps its
    // full scale, since the clip does the growing itself.
    EXPECT_FALSE(iso("fountain").sprite->isEnabled());
    EXPECT_EQ(iso("fountain").node().scale(), glm::vec2(1, 1));
    // Past the clip's 0.5 s. The appear node is still there afterwards but inactive, so whether a
    // clip is playing has to be read from its activity, not from the pointer being set.
    runSeconds(0.7f);
    EXPECT_FALSE(fountain.appearNode->isActive());
    EXPECT_TRUE(iso("fountain").sprite->isEnabled());

    // A simple change plays no clip.
    GroupStates::showAnimation(fountain, nullptr);
    EXPECT_FALSE(fountain.appearNode->isActive());

    SerObject& bench = *renderer->getIsoById("bench");
    GroupStates::showAnimation(bench, &config);
    EXPECT_EQ(takeErrors("Skeletal file is missing"), 1);
    EXPECT_FALSE(bench.appearNode);
    EXPECT_TRUE(iso("bench").sprite->isEnabled());
    // No frame has run since showAnimation, so this is the start of the growth: the picture is on,
    // but the object has no height yet.
    EXPECT_EQ(iso("bench").node().scale().y, 0);
}

TEST_F(MapObjectsTest, BuildingsFollowTheirFeaturesAndRaiseTheirTaps) {
    draw();
    // No feature fills the slots: the billboard hides, the offer's statue goes and the nest waits hidden.
    EXPECT_FALSE(iso("billboard").node().isActive());
    EXPECT_FALSE(iso("nest").node().isActive());
    EXPECT_EQ(iso("nest").node().name(), "GrowUpEventNest_4");
    // The statue is looked at one frame later and through the world's own object, because iso()
    // would dereference its null transform.
    runFrames(1);
    EXPECT_EQ(renderer->world()->getIdObject("statue")->objectTransform, nullptr);

    int connected = 0;
    int taps = 0;
    // The features are asked about while the world is drawn, so the links have to be set before
    // the second draw() for the billboard and the statue to stay.
    WorldLinks& links = WorldLinks::Instance();
    links.isMultipleRewardedVideoAvailable = [] { return true; };
    links.connectMultipleRewardedVideo = [&](BuildingBase& building) {
        ++connected;
        // The tap reaches the feature through the building's own signal; handleClick() still
        // returns false, so its result does not tell whether a building took the tap.
        building.signalOnClick.add(nullptr, [&taps] { ++taps; });
    };
    links.isDecorDailyBonusOfferActive = [] { return true; };
    draw();
    EXPECT_TRUE(iso("billboard").node().isActive());
    EXPECT_EQ(connected, 1);
    EXPECT_FALSE(iso("billboard").handleClick()); // The route runs; the map goes on as for any tap.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(iso("billboard").getCollider().layer(), BuildingBase::BUILDING_LAYER);
    EXPECT_NE(renderer->world()->getIdObject("statue")->objectTransform, nullptr); // On offer, not bought.
    std::vector<MapBuildingType> kinds;
    for (const Handle<BuildingBase>& building : renderer->renderedBuildings) {
        kinds.push_back(building->type);
    }
    // The buildings come in the order of the garden: billboard, statue, nest. The nest is listed
    // although no link was set for it.
    EXPECT_THAT(kinds, ElementsAre(MapBuildingType::MultipleRewardedVideo, MapBuildingType::DecorDailyBonusOffer,
                                   MapBuildingType::GrowUpEventBuilding));
}

TEST_F(MapObjectsTest, FramesRunInTheirStatesWithoutSkipping) {
    draw({{"tree", "restored"}});
    auto& leaves = *iso("leaves").node().component<MapSpriteAnimation>();
    const SpriteWidget& picture = *iso("leaves").sprite;
    // At 12 frames a second and 30 game frames, a new picture every third frame.
    std::vector<int> changes;
    const Sprite* last = picture.sprite();
    for (int frame = 0; frame < 12; ++frame) {
        runFrame(1.0f / 30);
        // std::exchange stores the present picture and gives back the one before, so a change is
        // noted once, in the frame where it happens.
        if (picture.sprite() != std::exchange(last, picture.sprite())) {
            changes.push_back(frame);
        }
    }
    // Guards the loop below, which would compare nothing if the picture had changed fewer than
    // twice.
    ASSERT_GE(changes.size(), 3u);
    for (size_t i = 1; i < changes.size(); ++i) {
        // A picture is due after 1/12 s, about 0.083 s. Two frames make 0.067 s and three make 0.1
        // s, so the third frame brings the change. If the 0.017 s left over were carried on, some
        // gaps would be two frames; a steady three means each picture starts its time afresh.
        EXPECT_EQ(changes[i] - changes[i - 1], 3) << i;
    }
    EXPECT_TRUE(leaves.isActive());
    EXPECT_TRUE(iso("birds").node().component<MapSpriteAnimation>()->isActive());

    // Drawn in another state, the birds keep the picture the map gave them.
    draw();
    auto& birds = *iso("birds").node().component<MapSpriteAnimation>();
    // The birds name "restored" as their state and the tree is not in it, so their animation is
    // off. The leaves name no state and ran without that condition.
    EXPECT_FALSE(birds.isActive());
    EXPECT_FALSE(birds.isEnabled());
    runSeconds(1);
    EXPECT_EQ(iso("birds").sprite->sprite()->name, "test/bird-1");

    // A change of the tree's state starts them.
    GroupStates::transitToState(*renderer->getStateGroup("tree"), "restored",
                                TransitionConfig::createDecorSimpleTransition());
    EXPECT_TRUE(birds.isActive());
    // Long enough for a first change at 12 pictures a second, yet short of the 0.25 s that a round
    // of three takes, so the birds cannot be back at their first picture.
    runSeconds(0.2f);
    EXPECT_NE(iso("birds").sprite->sprite()->name, "test/bird-1");
}

TEST_F(MapObjectsTest, BackgroundSoundsComeRoundAgainAndFollowTheSwitch) {
    // Switched off before anything is drawn, so that a sound heard later can only have started
    // after the switch came back on.
    SoundManager::setSoundOn(false);
    draw();
    Node& holder = stage().root().addChild("sounds");
    // With no group set, this one plays in whatever state the garden is. The one below waits until
    // the "fountain" group is in "working".
    auto& garden = holder.add<MapBackgroundSound>();
    garden.sounds = {"map-birds", "map-breeze"};
    auto& fountain = holder.addChild("fountain").add<MapBackgroundSound>();
    fountain.sounds = {"map-fountain"};
    fountain.group = "fountain";
    fountain.states = {"working"};
    runFrames(2);
    EXPECT_EQ(garden.sourceCount(), 0u); // Nothing is made while sound is off.
    EXPECT_TRUE(sounds.empty());

    SoundManager::setSoundOn(true);
    runFrames(1);
    EXPECT_THAT(sounds, ElementsAre("map-birds", "map-breeze"));
    const float birds = Audio::Instance().effectSeconds("map-birds");
    // Keeps the next wait, birds - 0.5, longer than half a second; a shorter recording would leave
    // the timings below without meaning.
    ASSERT_GT(birds, 1);
    // Stops about 0.5 s before the round ends. Three whole lengths then pass in silence without
    // adding a play, so the time left is held while sound is off. Back on, 0.4 s is still too
    // short, and the further 0.2 s takes it past the end.
    runSeconds(birds - 0.5f);
    SoundManager::setSoundOn(false);
    runSeconds(birds * 3);
    EXPECT_EQ(std::ranges::count(sounds, "map-birds"), 1);
    // Back on, the birds finish their round before they sing again.
    SoundManager::setSoundOn(true);
    runSeconds(0.4f);
    EXPECT_EQ(std::ranges::count(sounds, "map-birds"), 1);
    runSeconds(0.2f);
    EXPECT_EQ(std::ranges::count(sounds, "map-birds"), 2);

    // The fountain sounds once it runs.
    EXPECT_EQ(std::ranges::count(sounds, "map-fountain"), 0);
    // Set straight on the group, without a transition: the sound has to notice the state by itself
    // on the next frame.
    renderer->world()->getStateGroup("fountain")->currentState = "working";
    runFrames(1);
    EXPECT_EQ(std::ranges::count(sounds, "map-fountain"), 1);
}

TEST_F(MapObjectsTest, TheCounterCountsEveryNodeUnderTheMapOnceASecondAndThoseShown) {
    // The counter works only in a debug build, so this must be set before its first frame.
    environment().debugBuild = true;
    draw({{"tree", "restored"}});
    auto& counter = renderer->node().add<WorldGameObjectsCounter>();
    runFrames(1);
    // Of all nodes under the map, those shown are the active ones below active parents.
    const std::function<glm::ivec2(const Node&, bool)> tally = [&tally](const Node& node, bool shown) {
        glm::ivec2 sum{shown && node.isActive() ? 1 : 0, 1};
        for (const Node* child : node.children()) {
            sum += tally(*child, shown && node.isActive());
        }
        return sum;
    };
    const glm::ivec2 nodes = tally(renderer->node(), true);
    ASSERT_GT(nodes.y, 8);
    ASSERT_LT(nodes.x, nodes.y) << "the fixture hides some";
    EXPECT_EQ(counter.text(), fmt::format("{}/{}", nodes.x, nodes.y));
    EXPECT_EQ(WorldGameObjectsCounter::counting(), &counter);

    // A hidden group hides all below it, and the count follows within a second.
    Node& tree = *iso("birds").node().parent();
    // Taken before the group is hidden, so x is exactly the number of nodes that will drop out of
    // sight, the group's own node among them.
    const glm::ivec2 treeNodes = tally(tree, true);
    ASSERT_GT(treeNodes.x, 2);
    tree.setActive(false);
    // The counter last counted in its first frame. After 0.9 s it still shows the old number, and
    // at 1.1 s it has counted again. Only the shown number falls, as hidden nodes stay in the
    // total.
    runSeconds(0.9f);
    EXPECT_EQ(counter.visibleAmount(), nodes.x);
    runSeconds(0.2f);
    EXPECT_EQ(counter.visibleAmount(), nodes.x - treeNodes.x);
    EXPECT_EQ(counter.totalAmount(), nodes.y);

    // A player's build counts nothing, and neither does a counter away from the map.
    counter.setEnabled(false);
    // The shared pointer must be empty before the two counters below are added, or the last check
    // could not tell whether one of them had claimed it.
    EXPECT_EQ(WorldGameObjectsCounter::counting(), nullptr);
    environment().debugBuild = false;
    auto& released = renderer->node().add<WorldGameObjectsCounter>();
    runFrames(1);
    EXPECT_FALSE(released.isEnabled());
    // Back to a debug build, so that being away from the map is the one reason left for the next
    // counter to switch itself off.
    environment().debugBuild = true;
    auto& astray = stage().root().addChild("astray").add<WorldGameObjectsCounter>();
    runFrames(1);
    EXPECT_FALSE(astray.isEnabled());
    EXPECT_EQ(WorldGameObjectsCounter::counting(), nullptr);
}

} // namespace
} // namespace zovav
