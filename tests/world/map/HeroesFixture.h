/*
 * Builds the small world the hero tests play in: a plain sprite, a doll armature, templates, a
 * drawn map with an eight-point ring and a controller with canned phrases. The constructor goes
 * from registrations to templates, then to the drawn map and last to the controller, which needs
 * the renderer. It leaves the making of characters to derived classes and tests, so they can first
 * swap templates and spawning points. Results of acts gather as letters in one string, which lets
 * a test check their order.
 */
#pragma once

#include "shell/ShellClasses.h"
#include "shell/skeletal/Animator.h"
#include "shell/skeletal/SkeletalFile.h"
#include "stage/StageFixture.h"
#include "stage/WorldCamera.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Texture.h"
#include "stage/skeletal/SkeletalParser.h"
#include "world/WorldClasses.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform3D.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/map/walking/WalkController.h"

#include <glm/geometric.hpp>

namespace zovav {

/// The acts of the test character: a seat that needs its object, a flower bed it answers from anywhere, two acts of
/// its own, a dance that lasts until something ends it and an action that makes nothing.
inline HeroActionPtr makeTestAction(const std::string& name, const HeroActionParameter& parameter) {
    // Reads the object straight away, so "Sit" has to be registered as needing one. The list walks
    // first and takes up the pose with the cup on arrival, then holds it for 2 seconds.
    if (name == "Sit") {
        auto approach = std::make_shared<HeroAction_MoveTo>(parameter.interactionWith->objectTransform.get(),
                                                            WalkTargetAction::FaceTarget, true);
        auto sit = std::make_shared<HeroAction_PlayAnimationWithObject>("sitting", "test-cup", 0.1f, false);
        return std::make_shared<HeroAction_List>(
            std::vector<HeroActionPtr>{approach, HeroAction::appendWaitTime(sit, 2)});
    }
    if (name == "Smell") {
        return HeroAction::appendDialogOrWaitTime(std::make_shared<HeroAction_PlayAnimation>("sniffing", 0.1f, false),
                                                  1.5f, "hero_flowers", 0.5f, 1);
    }
    if (name == "Wave") {
        return HeroAction::appendWaitTime(std::make_shared<HeroAction_PlayAnimation>("wave_two_hands", 0.1f, false), 1);
    }
    if (name == "Hop") {
        return HeroAction::appendWaitTime(std::make_shared<HeroAction_PlayAnimation>("jump", 0.1f, false), 0.5f);
    }
    if (name == "Dance") {
        return std::make_shared<HeroAction_PlayAnimation>("dance", 0, true);
    }
    // "Nothing" ends up here, and the hero reports such a null act as cancelled.
    return nullptr;
}

class TestHero : public Hero3D {
protected:
    void initSupportedActions() override {
        // The loop variable is a string copy and the maker captures it by value, because makers
        // are called long after the loop has ended.
        for (const std::string name : {"Sit", "Smell", "Wave", "Hop", "Dance", "Nothing"}) {
            action(
                name, [name](const HeroActionParameter& parameter) { return makeTestAction(name, parameter); },
                name == "Sit" ? HeroActionType::WorldObjectRequired : HeroActionType::NoRequirements);
        }
        reaction(ClickActionCategory::Bench_Left, "Sit");
        // The bush asks for the same act as the bench but lies 1.2 from the ring against the
        // bench's 0.5, so a test can compare the two for reach alone.
        reaction(ClickActionCategory::Bush, "Sit");
        reaction(ClickActionCategory::Flowers, "Smell");
        selfPerforming("Wave");
        selfPerforming("Hop");
        dialogBatch(ClickActionCategory::Flowers, "hero_flowers");
    }
};

/// A garden with a ring of way points of radius 3 round the origin for the heroine, a bench just off the ring, a
/// flower bed and a bush too far from it to walk up to, a rose bed and eight small beds for butterflies, and the
/// map's camera.
class HeroesFixture : public StageFixture {
protected:
    // An object's pos is the middle of its box and size the full extent: the bench spans x 3 to 4,
    // so way point 1 at x 3 touches its edge without being inside.
    static constexpr std::string_view kGarden = R"({
      "root": {"g": [{"o": [
        {"sa": {}, "pos": {"x": 3.5, "z": 0}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "test/thing", "i": "bench",
         "ct": 1, "_ca": {"caa": 9, "i": 1}},
        {"sa": {}, "pos": {"x": 0, "z": 3.8}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "test/thing", "i": "flowers",
         "ct": 1, "_ca": {"caa": 10, "i": 2}},
        {"sa": {}, "pos": {"x": 0, "z": -4.2}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "test/thing", "i": "bush",
         "ct": 1, "_ca": {"caa": 1, "i": 3}},
        {"sa": {}, "pos": {"x": -1.2, "z": -1.2}, "size": {"x": 1, "y": 1, "z": 1}, "sn": "test/thing", "i": "roses",
         "ct": 1, "_ca": {"caa": 10, "i": 4}},
        {"sa": {}, "pos": {"x": 0.6, "z": -0.6}, "size": {"x": 0.5, "y": 0.5, "z": 0.5}, "sn": "test/thing", "i": "bed0",
         "ct": 1, "_ca": {"caa": 10, "i": 10}},
        {"sa": {}, "pos": {"x": 0.9, "z": -0.6}, "size": {"x": 0.5, "y": 0.5, "z": 0.5}, "sn": "test/thing", "i": "bed1",
         "ct": 1, "_ca": {"caa": 10, "i": 11}},
        {"sa": {}, "pos": {"x": 1.2, "z": -0.6}, "size": {"x": 0.5, "y": 0.5, "z": 0.5}, "sn": "test/thing", "i": "bed2",
         "ct": 1, "_ca": {"caa": 10, "i": 12}},
        {"sa": {}, "pos": {"x": 1.5, "z": -0.6}, "size": {"x": 0.5, "y": 0.5, "z": 0.5}, "sn": "test/thing", "i": "bed3",
         "ct": 1, "_ca": {"caa": 10, "i": 13}},
        {"sa": {}, "pos": {"x": 0.6, "z": 0.6}, "size": {"x": 0.5, "y": 0.5, "z": 0.5}, "sn": "test/thing", "i": "bed4",
         "ct": 1, "_ca": {"caa": 10, "i": 14}},
        {"sa": {}, "pos": {"x": 0.9, "z": 0.6}, "size": {"x": 0.5, "y": 0.5, "z": 0.5}, "sn": "test/thing", "i": "bed5",
         "ct": 1, "_ca": {"caa": 10, "i": 15}},
        {"sa": {}, "pos": {"x": 1.2, "z": 0.6}, "size": {"x": 0.5, "y": 0.5, "z": 0.5}, "sn": "test/thing", "i": "bed6",
         "ct": 1, "_ca": {"caa": 10, "i": 16}},
        {"sa": {}, "pos": {"x": 1.5, "z": 0.6}, "size": {"x": 0.5, "y": 0.5, "z": 0.5}, "sn": "test/thing", "i": "bed7",
         "ct": 1, "_ca": {"caa": 10, "i": 17}}]}]},
      "graph": {"a": [], "ti": []},
      "graphAccessibility": {"points": []},
      "camera": [{"t": 0, "p": {"z": 30}}, {"t": 1, "p": {"z": -30}}, {"t": 2, "p": {"x": -30}},
                 {"t": 3, "p": {"x": 30}}]})";

    HeroesFixture() {
        registerShellClasses();
        registerWorldClasses();
        Templates::Instance().registerClass<TestHero>("TestHero");
        // One plain sprite serves the objects, the doll's parts and the butterflies' wings, so
        // none of them needs a picture file.
        Atlas::Instance().add({"test/thing", page, {100, 100}, {{0, 0}, {100, 100}}, {{0, 0}, {1, 1}}, {}});
        // The loop in the script makes two armatures, doll-front and doll-back. They have no clips
        // for a dance or a jump, which the acts do ask for; the timed acts take their length from
        // a wait and not from a clip.
        auto armatures = SkeletalParser([](const std::string&) { return true; }).parseSkeletalData(R"(
            for side=front,back
            armature doll-$side canvas=100
              part body test/thing width=10
              part hand test/thing width=2 parent=body x=20
              part wing test/thing width=2
              clip idle 1
              clip walk 1
                body y 0:0 0.5:4 1:0
              clip sit 1
              clip talk 1)");
        for (ArmatureData& armature : armatures) {
            UISkeletalManager::Instance().add(std::move(armature));
        }
        Templates::Instance().define("test-hero", R"(<node class="TestHero WalkController" track="MainHero">
                                                      <Animator front="doll-front" back="doll-back"/></node>)");
        // Granny is on a track that none of the ring's points belongs to, and has just a front
        // armature.
        Templates::Instance().define("test-granny", R"(<node class="TestHero WalkController" track="Granny" speed="0.8">
                                                        <Animator front="doll-front"/></node>)");
        Templates::Instance().define("test-butterfly", R"(<ButterflyController wings="test/thing">
                                                           <Animator front="doll-front"/></ButterflyController>)");
        Templates::Instance().define("test-cup", "<node/>");

        world.fromJSON(JSONObject(kGarden));
        Graph& graph = *world.graph;
        // Point numbers start at 1, so number i + 1 stands at i times 45 degrees: 1 at (3, 0, 0),
        // 3 at (0, 0, 3), 5 at (-3, 0, 0) and 7 at (0, 0, -3). Tests rely on these places when
        // they choose a start near the bench or far from it.
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 3.14159265f / 4;
            graph.createVertex({3 * std::cos(angle), 0, 3 * std::sin(angle)}).heroId =
                static_cast<int>(TrackHeroType::MainHero);
        }
        // i % 8 + 1 gives the next point and closes the ring, since 8 leads back to 1.
        for (int i = 1; i <= 8; ++i) {
            graph.connectVertex(*graph.getVertex(i), *graph.getVertex(i % 8 + 1));
            world.graphAccessibility->setPointsBetweenVertecies(i, i % 8 + 1, {1, 2, 3, 4});
        }
        // A spawning point names a track id and not a point number, so "porch" is what ties a
        // character to point 1.
        graph.setTrackId("porch", *graph.getVertex(1));

        Node& mapNode = stage().root().addChild("map");
        mapNode.setSize(stage().screenSize());
        WorldCamera& camera = mapNode.addChild("camera").add<WorldCamera>();
        map = &mapNode.add<IsoInput>();
        renderer = &camera.node().addChild("world").add<WorldRenderer>();
        stage().finishFrame();
        // The renderer gets a clone, so later changes meant for the drawn map have to go through
        // renderer->world() and not through world.
        renderer->drawWorld(world.clone(), {}, 1);
        renderer->world()->heroSpawningPoints.insert_or_assign("Hero", "porch");
        stage().finishFrame();

        heroes = std::make_unique<WorldHerosController>(*renderer);
        // An empty name means the id has no template; asking for such a character gives null and
        // leaves no entry.
        heroes->heroTemplate = [](const std::string& id) -> std::string {
            if (id == "Hero") {
                return "test-hero";
            }
            if (id == "Granny") {
                return "test-granny";
            }
            return id == "Butterfly" ? "test-butterfly" : "";
        };
        // Just "hero_flowers" has a phrase. Any other list gives nullopt, on which a dialog act
        // succeeds at once without showing anything.
        heroes->speech.pickPhrase = [](const std::string& list) -> std::optional<SerDialog> {
            if (list != "hero_flowers") {
                return std::nullopt;
            }
            SerDialog dialog;
            dialog.id = list;
            return dialog;
        };
        // The answer comes a second later and is not withdrawn when the phrase is stopped, so an
        // act has to cope with a reply that arrives after it was cancelled.
        heroes->speech.showNear = [this](Hero3D&, const SerDialog&, CallbackSuccess done) {
            ++phrasesShown;
            EachSecond::waitSeconds(1, [done] { done(true); });
        };
        heroes->speech.stopAll = [this](float) { ++phrasesStopped; };
    }

    // Ends the controller while the other members still live. Left to member order, heard would be
    // destroyed before heroes, and a callback from note() set off by the controller's end would
    // write to a dead string.
    ~HeroesFixture() override { heroes.reset(); }

    // Places without walking, so a test can start from a known point without running frames.
    void putAt(Hero3D& hero, int vertex) const {
        hero.walkContorller->walkToGraphVertexImmediate(*renderer->world()->graph->getVertex(vertex),
                                                        WalkTargetAction::Auto);
    }

    // Dereferences the lookup, so the id must be one from the garden.
    SerObject& object(const std::string& id) const { return *renderer->getIsoById(id); }
    glm::vec3 at(const Hero3D& hero) const { return hero.walkContorller->isoTr->Position(); }

    // Adds the letter and then S, F or C for results 0, 1 and 2, which stand for success, failure
    // and cancel: an act noted as 'a' that fails adds "aF". A missing or doubled report shows up
    // as a missing or extra pair. The callback holds the fixture's address and must not outlive
    // it.
    IHeroAction::Callback note(char letter) {
        return [this, letter](IHeroAction::Result result) {
            heard += letter;
            heard += "SFC"[static_cast<int>(result)];
        };
    }

    /// Leaves only the first `count` small beds for butterflies to sit on.
    void keepBeds(int count) {
        // Blacks out everything clickable first, so the beds lit again are the free spots that
        // remain: keepBeds(3) leaves bed0 to bed2. The count can go from 0 to 8, the number of
        // beds.
        for (SerObject* object : renderer->world()->root->clickActionObjects) {
            object->is_black = true;
        }
        for (int i = 0; i < count; ++i) {
            object("bed" + std::to_string(i)).is_black = false;
        }
    }

    // True while some way point is still held for a walk; tests use it to see that an interrupted
    // walk gives its route back.
    bool reserved() const {
        for (const auto& [id, vertex] : renderer->world()->graph->getAllVertex()) {
            if (vertex->isOnActiveWalkingPath) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<Texture> page = std::make_shared<Texture>(Image({4, 4}, {255, 255, 255, 255}));
    SerWorld world;
    // The stage's nodes own these two components, so the pointers are good just as long as the
    // nodes.
    IsoInput* map = nullptr;
    WorldRenderer* renderer = nullptr;
    std::unique_ptr<WorldHerosController> heroes;
    std::string heard;
    int phrasesShown = 0;
    int phrasesStopped = 0;
};

} // namespace zovav
