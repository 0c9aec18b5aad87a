/*
 * Draws a small garden parsed from JSON and checks what the renderer makes of it: which looks
 * exist, what is baked into meshes, how day and state changes alter them, and which taps arrive.
 * The fixture keeps the parsed world, and its draw helper hands the renderer a clone, so later
 * changes and lookups go through the renderer. Transitions run on stage time: a test starts one
 * with GroupStates, lets frames or seconds pass, then looks at the objects by id.
 */
#include "world/map/WorldRenderer.h"
#include "framework/loading/LoadingTasks.h"
#include "shell/ShellClasses.h"
#include "stage/StageFixture.h"
#include "stage/WorldCamera.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Texture.h"
#include "stage/input/PolygonCollider.h"
#include "stage/widgets/MeshWidget.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/GroupStates.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"

namespace zovav {
namespace {

/// A run-down garden: baked lawn, a fountain that is dry, being mended or restored, a shed that goes on day 3
/// and a path that is dark until day 2.
constexpr std::string_view kGarden = R"({
  "root": {"g": [
    {"b": 1, "bud": 2, "o": [
      {"sa": {}, "pos": {"x": 0, "z": 0}, "size": {"x": 4, "z": 4}, "sn": "test/grass"},
      {"sa": {}, "pos": {"x": 4, "z": 0}, "size": {"x": 4, "z": 4}, "sn": "test/grass", "fx": 1}]},
    {"sgi": "fountain", "ts": [["$transition-restored", 1]], "g": [
      {"vis": [["default", 0]], "o": [{"sa": {}, "pos": {"x": 2, "z": 2}, "size": {"x": 1, "y": 1, "z": 1},
                                       "sn": "test/dry", "i": "dry", "ct": 1, "_ca": {"daa": true, "i": 3}}]},
      {"vis": [["restored", 0]], "o": [{"sa": {}, "pos": {"x": 2, "z": 2}, "size": {"x": 1, "y": 1, "z": 1},
                                        "sn": "test/water", "i": "water"}]},
      {"vis": [["$transition-restored", 0]], "o": [{"sa": {}, "pos": {"x": 2, "z": 2}, "size": {"x": 1, "y": 2, "z": 1},
                                                    "sn": "test/scaffold", "i": "scaffold"}]}]},
    {"hod": 3, "o": [{"sa": {}, "pos": {"x": -3, "z": 1}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "test/shed", "i": "shed"}]},
    {"bud": 2, "o": [{"sa": {}, "pos": {"x": 1, "z": -3}, "size": {"x": 1, "z": 1}, "sn": "test/path", "i": "path"}]}]},
  "graph": {"a": [], "ti": []},
  "graphAccessibility": {"points": []},
  "camera": [{"t": 0, "p": {"z": 20}}, {"t": 1, "p": {"z": -20}}, {"t": 2, "p": {"x": -20}}, {"t": 3, "p": {"x": 20}}]})";

class WorldRendererTest : public StageFixture {
protected:
    WorldRendererTest() {
        registerShellClasses();
        for (const char* name : {"test/grass", "test/dry", "test/water", "test/scaffold", "test/shed", "test/path"}) {
            Atlas::Instance().add({name, page, {200, 200}, {{0, 0}, {200, 200}}, {{0, 0}, {1, 1}}, {}});
        }
        world.fromJSON(JSONObject(kGarden));
        Node& mapNode = stage().root().addChild("map");
        mapNode.setSize(stage().screenSize());
        WorldCamera& camera = mapNode.addChild("camera").add<WorldCamera>();
        map = &mapNode.add<IsoInput>();
        renderer = &camera.node().addChild("world").add<WorldRenderer>();
        stage().finishFrame();
    }

    // Without arguments it is day 1 and groups are in their "default" state. A test that edits
    // `world` must do so before this call, because the renderer works on the clone made here.
    void draw(const WorldRenderer::StateTable& states = {}, int day = 1) {
        renderer->drawWorld(world.clone(), states, day);
        stage().finishFrame();
    }

    /// Whether the object of that id is drawn and shown.
    bool shows(const std::string& id) const {
        const SerObject* object = renderer->getIsoById(id);
        // An object of a hidden group is still found by its id but has no transform, so a missing
        // transform counts as not shown, as does an inactive parent.
        return object && object->objectTransform && object->objectTransform->node().isActiveInTree();
    }

    // The object's look must have been made, since its transform and sprite are followed directly.
    Color tintOf(const std::string& id) const { return renderer->getIsoById(id)->objectTransform->sprite->color(); }

    std::shared_ptr<Texture> page = std::make_shared<Texture>(Image({4, 4}, {255, 255, 255, 255}));
    SerWorld world;
    IsoInput* map = nullptr;
    WorldRenderer* renderer = nullptr;
};

TEST_F(WorldRendererTest, GroupsAreDrawnInTheirStatesAndBakedGroupsMerged) {
    draw({{"fountain", "restored"}});
    EXPECT_TRUE(shows("water"));
    EXPECT_FALSE(renderer->getIsoById("dry")->objectTransform); // a hidden group is not made at all
    EXPECT_FALSE(renderer->getIsoById("scaffold")->objectTransform);
    EXPECT_TRUE(shows("shed"));
    // Two lawn tiles of four corners each; they are the garden's only baked objects.
    EXPECT_EQ(renderer->baker().mesh().vertices().size(), 8u);
    EXPECT_TRUE(map->bordersInited());

    // The map's state groups take the states they were given; the others stay in "default".
    EXPECT_EQ(renderer->world()->getStateGroup("fountain")->currentState, "restored");
    EXPECT_EQ(renderer->getIsoById("water")->objectTransform->node().size(), glm::vec2(1, 1));
}

TEST_F(WorldRendererTest, GroundIsBakedIntoAnOpaqueMeshBeneathTheOthersAndStillDarkens) {
    // Tiles of 4 by 4 map units on pictures larger than their diamonds, which are cut at the diamonds exactly.
    Atlas::Instance().add({"test/tile", page, {1400, 700}, {{0, 0}, {1400, 700}}, {{0, 0}, {1, 1}}, {}});
    // Group 0 is the baked lawn. The change is made on the source world, before draw clones it.
    for (const auto& tile : world.root->childGroups[0]->childObjects) {
        tile->ground = true;
        tile->spriteName = "test/tile";
    }
    draw({}, 1);
    EXPECT_TRUE(renderer->baker().mesh().vertices().empty());
    const auto vertices = renderer->baker().groundMesh().vertices();
    ASSERT_EQ(vertices.size(), 8u);
    // Day 1 comes before the lawn's day 2, so the dark tint is baked into the vertex colours, in
    // premultiplied form.
    EXPECT_EQ(vertices[0].color, premultiplied(GroupStates::DarkTint));
    // Neighbours meet edge to edge: each piece is its diamond, 4 map units wide along x and z, and no more.
    for (std::size_t first : {0u, 4u}) {
        float left = 100;
        float right = -100;
        for (const Vertex& vertex : vertices.subspan(first, 4)) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
        }
        // Four units along x run 2.828 to the right and four along z as far to the left, 5.657 in
        // all.
        EXPECT_NEAR(right - left, 4 * std::sqrt(2.0f), 1e-4f);
    }

    DrawList list;
    stage().draw(list);
    ASSERT_FALSE(list.batches().empty());
    EXPECT_EQ(list.batches()[0].texture, page.get());
    EXPECT_TRUE(list.batches()[0].opaque);
    // Two tiles, two triangles each, three indices a triangle.
    EXPECT_EQ(list.batches()[0].indices.size(), 12u);
}

TEST_F(WorldRendererTest, TheDayDarkensBakedAndDrawnObjectsAndHidesGroups) {
    draw({}, 1);
    const Rgba dark = premultiplied(GroupStates::DarkTint);
    EXPECT_EQ(renderer->baker().mesh().vertices()[0].color, dark);
    EXPECT_EQ(tintOf("path"), GroupStates::DarkTint);
    EXPECT_TRUE(shows("shed"));

    // No redraw follows: the baked colours, the path's tint and the shed's visibility have to
    // change on what is already drawn. Day 3 is past the 2 of lawn and path and has reached the 3
    // of the shed.
    renderer->setDayId(3);
    stage().finishFrame();
    EXPECT_EQ(renderer->baker().mesh().vertices()[7].color, (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(tintOf("path"), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(shows("shed"));
}

TEST_F(WorldRendererTest, AFullChangePassesThroughItsTransitionState) {
    draw();
    EXPECT_TRUE(shows("dry"));
    // Belongs to the renderer's clone. The same group in `world` is a different object.
    SerGroup& fountain = *renderer->getStateGroup("fountain");
    TransitionConfig config = TransitionConfig::createDecorFullTransition();
    config.animationType = TransitionConfig::TransitionAnimationType::BothShowHideAnimation;
    config.redrawMode = TransitionConfig::RedrawMode::Redraw;
    GroupStates::transitToState(fountain, "restored", config);
    runFrames();
    EXPECT_TRUE(shows("scaffold"));
    EXPECT_FALSE(shows("dry")); // gone at once for the transition state
    EXPECT_FALSE(shows("water"));
    EXPECT_LT(renderer->getIsoById("scaffold")->objectTransform->node().scale().y, 1); // growing

    // Long enough for the whole change: scaffold in, scaffold out, water in.
    runSeconds(1.2f);
    EXPECT_TRUE(shows("water"));
    EXPECT_FALSE(shows("scaffold"));
    EXPECT_EQ(fountain.currentTransitionState, std::nullopt);

    // Going to the state it is in changes nothing.
    GroupStates::transitToState(fountain, "restored", config);
    EXPECT_EQ(fountain.currentTransitionState, std::nullopt);
}

TEST_F(WorldRendererTest, ANewerChangeSupersedesATransitionInProgress) {
    draw();
    SerGroup& fountain = *renderer->getStateGroup("fountain");
    GroupStates::transitToState(fountain, "restored", TransitionConfig::createDecorFullTransition());
    runFrames();
    GroupStates::transitToState(fountain, "default", TransitionConfig::createDecorSimpleTransition());
    // Outlasts the first change, as the test above sees a full one finished after 1.2 seconds. If
    // its remaining steps still ran, they would put the group in "restored" and show the water.
    runSeconds(1.5f);
    EXPECT_TRUE(shows("dry"));
    EXPECT_FALSE(shows("water"));
    EXPECT_FALSE(shows("scaffold"));
    EXPECT_EQ(fountain.currentState, "default");
}

TEST_F(WorldRendererTest, AnAnimatedHideShrinksBeforeTheObjectGoes) {
    draw();
    SerGroup& fountain = *renderer->getStateGroup("fountain");
    TransitionConfig config = TransitionConfig::createDecorSimpleTransition();
    // With no animation on the showing side, the old and new looks overlap: the water is up at
    // once while the dry fountain is still shrinking.
    config.animationType = TransitionConfig::TransitionAnimationType::HideAnimationOnly;
    GroupStates::transitToState(fountain, "restored", config);
    runSeconds(0.25f);
    EXPECT_TRUE(shows("dry"));
    EXPECT_LT(renderer->getIsoById("dry")->objectTransform->node().scale().y, 1);
    EXPECT_TRUE(shows("water")); // shown at once
    // By 0.75 seconds in all the shrinking has ended, and the old look has to be gone.
    runSeconds(0.5f);
    EXPECT_FALSE(shows("dry"));
}

TEST_F(WorldRendererTest, ALookOnItsWayOutStillGoesWhenItsGroupIsLookedUpMeanwhile) {
    draw();
    SerGroup& fountain = *renderer->getStateGroup("fountain");
    TransitionConfig config = TransitionConfig::createDecorSimpleTransition();
    config.animationType = TransitionConfig::TransitionAnimationType::BothShowHideAnimation;
    config.redrawMode = TransitionConfig::RedrawMode::Redraw;
    GroupStates::transitToState(fountain, "restored", config);
    // Well inside the hiding, which is still going at 0.25 seconds in the test above.
    runSeconds(0.1f);
    // A scene's next step, or the timer put over the group, looks it up while the old look still shrinks.
    ASSERT_EQ(renderer->getStateGroup("fountain"), &fountain);
    runSeconds(1);
    EXPECT_FALSE(shows("dry"));
    EXPECT_TRUE(shows("water"));
    EXPECT_EQ(renderer->getIsoById("water")->objectTransform->node().scale(), glm::vec2(1, 1));

    // Going back shows the old look whole again.
    GroupStates::transitToState(fountain, "default", config);
    runSeconds(0.1f);
    renderer->getStateGroup("fountain");
    runSeconds(1);
    EXPECT_TRUE(shows("dry"));
    EXPECT_FALSE(shows("water"));
    // The dry look was shrunk on its way out, so coming back has to undo that as well.
    EXPECT_EQ(renderer->getIsoById("dry")->objectTransform->node().scale(), glm::vec2(1, 1));
}

TEST_F(WorldRendererTest, TapsReachObjectsWithAClickActionOnlyWhereClicksAreAllowed) {
    int clicks = 0;
    renderer->onObjectClick = [&clicks](SerObject& object) {
        // A click on any other object adds 100, so a total of 1 means a single click, and on the
        // dry fountain.
        clicks += object.id == "dry" ? 1 : 100;
        return true;
    };
    draw();
    // 3 is the "i" of the dry fountain's "_ca" entry in kGarden.
    EXPECT_EQ(renderer->getDrawnClickActionObject(3), renderer->getIsoById("dry"));
    IsoTransform& dry = *renderer->getIsoById("dry")->objectTransform;
    EXPECT_TRUE(dry.handleClick());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dry.node().component<PolygonCollider>());

    renderer->areClicksAllowed = false;
    // The switch is set before the redraw, and the dry fountain is looked up afresh afterwards
    // because the redraw works on a new clone.
    draw();
    EXPECT_FALSE(renderer->getIsoById("dry")->objectTransform->handleClick());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldRendererTest, TheLoadingTaskReportsItsSharesAndDrawsNothingWithoutAWorld) {
    std::vector<int> reported;
    bool done = false;
    // The task is given the fixture's own world, not a clone, and its callbacks hold references to
    // locals, so the test waits for done before going on.
    LoadingTaskExecutor::execute(
        renderer->getDrawAllWorldLoadingTask(&world, {}, 1), [&reported](int percent) { reported.push_back(percent); },
        [&done] { done = true; });
    ASSERT_TRUE(runUntil([&done] { return done; }));
    EXPECT_TRUE(renderer->drawn());
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 100);
    EXPECT_TRUE(std::ranges::is_sorted(reported));
    // Rising order alone would let a task jump straight to 100; 5 and 90 have to be reported as
    // values of their own.
    EXPECT_NE(std::ranges::find(reported, 5), reported.end());
    EXPECT_NE(std::ranges::find(reported, 90), reported.end());

    // Clears the first drawing, so that what follows is down to the null world.
    renderer->destroyWorld();
    done = false;
    // A null world still has to finish the task, or whoever waits for done would wait forever.
    LoadingTaskExecutor::execute(renderer->getDrawAllWorldLoadingTask(nullptr, {}, 1), [&done] { done = true; });
    ASSERT_TRUE(runUntil([&done] { return done; }));
    EXPECT_FALSE(renderer->drawn());
    EXPECT_EQ(renderer->world(), nullptr);
}

} // namespace
} // namespace zovav
