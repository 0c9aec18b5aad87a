/*
 * Reads small worlds from JSON text and checks the tree they become, the lookups by id, the text
 * written back, the group centres and the copies. Three of the tests read the same kWorld and pick
 * groups and objects out of it by index, so the order of its entries matters as much as their
 * values. The references they take point into the tree that the world owns, so the world has to
 * outlive them.
 */
#include "world/map/SerWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zovav {
namespace {

using ::testing::ElementsAre;

// Names repeat on purpose: two groups have the id "fence" and two objects the id "post", so a
// lookup shows which one wins. The flags "b" and "fx" are 0 to show that the key alone counts. One
// "vis" is empty and other groups have none, which are different cases on reading. The post at (2,
// 0, 4) and the gate at (6, 0, 8) stand apart so that a centre tells which of them was averaged.
constexpr std::string_view kWorld = R"({
  "root": {"g": [
    {"sgi": "fence", "b": 0, "si": [["default", "fence-icon"], ["restored"]],
     "ts": [["$transition-restored", 1.5]],
     "g": [{"vis": [["default", 0], ["broken", 7, 8]], "o": [
              {"sa": {"x": 0.5}, "pos": {"x": 2, "z": 4}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "fence-a", "fx": 0,
               "i": "post"}]},
           {"vis": [], "o": []}],
     "o": [{"sa": {}, "pos": {"x": 6, "z": 8}, "size": {"x": 1, "y": 2, "z": 1}, "sn": "gate", "i": "post",
            "ct": 1, "_ca": {"daa": true, "caa": 13, "cs": "splash", "i": 4}, "anim": {"sp": ["w1", "w2"]},
            "_ma": [{"at": 1, "fn": "gate", "cn": "open"}], "b": {"t": 9, "id": 2}}]},
    {"sgi": "fence", "hod": 3, "bud": 2, "ts": [], "o": [{"sa": {}, "pos": {}, "size": {}}]}]},
  "graph": {"a": [], "ti": []},
  "graphAccessibility": {"points": []},
  "camera": [{"t": 2, "p": {"x": -10, "z": 3}, "m": 1}]})";

// The world is returned by value and may be moved on the way out, so its groups must find their
// world at its final address.
SerWorld readWorld(std::string_view text) {
    SerWorld world;
    world.fromJSON(JSONObject(text));
    return world;
}

TEST(SerWorldTest, ReadsTheTreeWithItsLookups) {
    const SerWorld world = readWorld(kWorld);
    const SerGroup& fence = *world.root->childGroups[0];
    const SerGroup& conditional = *fence.childGroups[0];
    const SerGroup& emptyConditional = *fence.childGroups[1];
    const SerGroup& second = *world.root->childGroups[1];

    EXPECT_TRUE(fence.bakeGroup); // Any "b" bakes.
    EXPECT_FALSE(second.bakeGroup);
    EXPECT_TRUE(conditional.isConditionalGroup);
    // Only the first element of each entry is a state name, so ["broken", 7, 8] yields just
    // "broken".
    EXPECT_THAT(*conditional.visibleInStates, ElementsAre("default", "broken"));
    EXPECT_TRUE(emptyConditional.isConditionalGroup);
    EXPECT_EQ(*fence.getStateIconSprite("default"), "fence-icon");
    // The entry ["restored"] names a state without a sprite, which gives null and no fallback to
    // the icon of "default".
    EXPECT_EQ(fence.getStateIconSprite("restored"), nullptr);
    EXPECT_EQ(second.hideOnDay, 3);
    EXPECT_EQ(second.blackUntilDay, 2);

    // Deepest first within each child; the later group with an id wins the world's lookup.
    EXPECT_THAT(world.root->stateGroups, ElementsAre(&conditional, &emptyConditional, &fence, &second));
    EXPECT_EQ(world.getStateGroup("fence"), &second);
    EXPECT_EQ(world.getStateGroup("nothing"), nullptr);

    const SerObject& post = *conditional.childObjects[0];
    const SerObject& gate = *fence.childObjects[0];
    EXPECT_TRUE(post.flipX);
    EXPECT_FALSE(post.flipY);
    // A coordinate left out of a vector reads as 0, so {"x": 0.5} becomes (0.5, 0, 0).
    EXPECT_EQ(post.sortingAnchor, glm::vec3(0.5f, 0, 0));
    // Children's objects come before the group's own, so the gate is the later "post".
    EXPECT_THAT(world.root->idObjects, ElementsAre(&post, &gate));
    EXPECT_EQ(world.getIdObject("post"), &gate);
    EXPECT_THAT(world.root->clickActionObjects, ElementsAre(&gate));
    EXPECT_EQ(gate.clickAction->category(), ClickActionCategory::Fountain);
    // The "i" inside "_ca" is a number of the click action's own, apart from the object's text id
    // under the same key.
    EXPECT_EQ(gate.clickAction->autoId, 4);
    EXPECT_EQ(gate.spriteAnimation->FPS, 0);
    EXPECT_EQ(gate.getAnimationForType(MapAnimationType::AppearAnimation)->clipName, "open");
    EXPECT_EQ(post.getAnimationForType(MapAnimationType::AppearAnimation), nullptr);
    // The gate has no sprite of its own for "restored", so the name under "sn" stands in.
    EXPECT_EQ(gate.getCurrentSpriteName("restored"), "gate");
    EXPECT_EQ(gate.building->type, static_cast<int>(MapBuildingType::EntranceGate));

    EXPECT_EQ(post.parent, &conditional);
    EXPECT_EQ(conditional.world(), &world);
    // The conditional group has no "sgi", so the state comes from the nearest group above that has
    // one. The root has nothing above it and answers null.
    EXPECT_EQ(*post.parent->getCurrentState(), "default"); // From the fence above.
    EXPECT_EQ(world.root->getCurrentState(), nullptr);
    ASSERT_EQ(world.cameraBorder->size(), 1u);
    EXPECT_EQ((*world.cameraBorder)[0].position, glm::vec3(-10, 0, 3));
}

TEST(SerWorldTest, WritesTheSameKeysBackInTheirCanonicalForm) {
    const SerWorld world = readWorld(kWorld);
    const JSONObject written = world.toJSON();
    const JSONObject fence = *written.getObject("root")->getArray("g")->getObject(0);

    EXPECT_EQ(fence.get("b")->ToString(), "1");
    // The numbers after a state name are not kept: 7 and 8 come back as a single 0.
    EXPECT_EQ(fence.getArray("g")->getObject(0)->getArray("vis")->ToString(), R"([["default",0],["broken",0]])");
    EXPECT_FALSE(fence.getArray("g")->getObject(1)->hasKey("vis"));
    const JSONObject post = *fence.getArray("g")->getObject(0)->getArray("o")->getObject(0);
    EXPECT_EQ(post.get("fx")->ToString(), "1");
    EXPECT_FALSE(post.hasKey("ct"));
    EXPECT_FALSE(post.hasKey("_ca"));
    const JSONObject second = *written.getObject("root")->getArray("g")->getObject(1);
    EXPECT_FALSE(second.hasKey("ts")); // Empty, so dropped.
    EXPECT_FALSE(second.getArray("o")->getObject(0)->hasKey("i"));
    EXPECT_FALSE(written.getObject("root")->hasKey("hod"));
    EXPECT_FALSE(written.getObject("root")->hasKey("bud"));

    // The empty "vis" is lost on the way, and with it the group's condition.
    SerWorld again = readWorld(written.ToString());
    EXPECT_FALSE(again.root->childGroups[0]->childGroups[1]->isConditionalGroup);
    // The second text is compared with the first one written, not with kWorld, because the first
    // writing changes the form. From then on it has to stay the same.
    EXPECT_EQ(again.toJSON().ToString(), written.ToString());
}

TEST(SerWorldTest, AWorldWithoutItsRequiredPartsFailsToRead) {
    const std::string object = R"({"sa": {}, "pos": {}, "size": {}})";
    const auto worldWith = [](std::string_view root, std::string_view camera = "[]") {
        return std::string(R"({"root": )") + std::string(root) +
               R"(, "graph": {}, "graphAccessibility": {}, "camera": )" + std::string(camera) + "}";
    };
    // The same helper with a complete object reads without error, so a failure below comes from
    // the part left out.
    EXPECT_NO_THROW(readWorld(worldWith(R"({"o": [)" + object + "]}")));
    // Each text lacks one required part: the root, the graph, the accessibility, then an object's
    // "pos", "sa" or "size", and last a camera entry's "p". The first three have no "camera"
    // either, but that is no error in itself, as the copy test reads such a world.
    for (const std::string& broken : {
             std::string(R"({"graph": {}, "graphAccessibility": {}})"),
             std::string(R"({"root": {}, "graphAccessibility": {}})"),
             std::string(R"({"root": {}, "graph": {}})"),
             worldWith(R"({"g": [{"o": [{"sa": {}, "size": {}}]}]})"),
             worldWith(R"({"o": [{"pos": {}, "size": {}}]})"),
             worldWith(R"({"o": [{"sa": {}, "pos": {}}]})"),
             worldWith("{}", R"([{"t": 1}])"),
         }) {
        EXPECT_THROW(readWorld(broken), JSONError) << broken;
    }
}

TEST(SerWorldTest, GroupCentreAveragesStateGroupsOrElseOwnObjects) {
    const SerWorld world = readWorld(kWorld);
    SerGroup empty;
    EXPECT_EQ(empty.getGroupCenter(), glm::vec3(0, 0, 0));
    // The second group's only object stands at the origin, so it adds nothing to the root's centre.
    EXPECT_EQ(world.root->childGroups[1]->getGroupCenter(), glm::vec3(0, 0, 0));
    // The fence's conditional child centres on its post at (2, 0, 4); the fence averages that alone.
    EXPECT_EQ(world.root->childGroups[0]->getGroupCenter(), glm::vec3(2, 0, 4));
    // A plain average of the two groups, (2, 0, 4) and the origin, would be (1, 0, 2).
    EXPECT_EQ(world.root->getGroupCenter(), glm::vec3(2, 0, 4));
    // The result is the gate, so a group's own objects are tried before those of its children, the
    // reverse of the order in idObjects.
    EXPECT_EQ(world.root->getFirstObject(false), world.root->childGroups[0]->childObjects[0].get());
    EXPECT_EQ(world.root->getFirstObject(true), nullptr);
}

TEST(SerWorldTest, ACopyHasItsOwnTreeAndSharesTheGraph) {
    SerWorld world =
        readWorld(R"({"root": {"g": [{"sgi": "pond", "o": [{"sa": {}, "pos": {}, "size": {}, "i": "duck"}]}]},
      "graph": {"a": [{"i": 1, "p": {}, "c": []}]}, "graphAccessibility": {}})");
    // The flag and the state below are set while the world is in use, so that the copy has
    // something it must not take over.
    world.graph->getVertex(1)->isOnActiveWalkingPath = true;
    world.root->childGroups[0]->currentState = "restored";

    const std::unique_ptr<SerWorld> copy = world.clone();
    EXPECT_EQ(copy->graph, world.graph);
    // Both worlds hold the same graph, so the reset made by clone() shows in the original as well.
    EXPECT_FALSE(world.graph->getVertex(1)->isOnActiveWalkingPath);
    SerGroup* pond = copy->getStateGroup("pond");
    ASSERT_NE(pond, nullptr);
    EXPECT_NE(pond, world.getStateGroup("pond"));
    // The original was switched to "restored", but a copy starts again from the default state.
    EXPECT_EQ(pond->currentState, "default");
    EXPECT_EQ(pond->world(), copy.get());
    EXPECT_EQ(copy->getIdObject("duck")->parent, pond);

    // Moving a world keeps its groups' way back to it.
    SerWorld moved = std::move(*copy);
    EXPECT_EQ(moved.getStateGroup("pond")->world(), &moved);
}

} // namespace
} // namespace zovav
