/*
 * Runs three characters and the butterflies for forty minutes of game time under random taps,
 * scripted acts, cancels and hiding, and checks that an act which starts ends exactly once. A
 * wrapper round the named test acts writes starts and results to a ledger, which a global pointer
 * makes reachable for characters built from templates. After each pass the standing characters are
 * checked against the graph and the objects' boxes. At the end the map is destroyed, so acts still
 * running must report too.
 */
#include "framework/util/Random.h"
#include "stage/audio/AudioSource.h"
#include "world/map/HeroesFixture.h"
#include "world/map/heroes/Butterflies.h"

#include <map>
#include <set>

namespace zovav {
namespace {

/// Every action a character starts, with the results it has reported.
struct Ledger {
    int next = 0;
    std::map<int, int> results;
    std::set<int> open;
};

/// Passes on to the action it wraps, and writes down that it started and each result.
class Counted : public IHeroAction {
public:
    Counted(HeroActionPtr inner, Ledger& ledger) : inner_(std::move(inner)), ledger_(ledger), id_(ledger.next++) {}

    void setTargetHero(Hero3D* hero) override {
        IHeroAction::setTargetHero(hero);
        inner_->setTargetHero(hero);
    }

protected:
    void onActionStart() override {
        ledger_.open.insert(id_);
        // Creates the count at zero, so that an act which starts and never reports is found as 0
        // at the end instead of being absent.
        ledger_.results[id_];
        // The inner act may report after this wrapper is gone, so the weak pointer is tried before
        // a member is touched. The ledger is written before finish, as finish passes the result on
        // to code that may start the next act.
        inner_->start([this, self = weak_from_this()](Result result) {
            if (self.lock()) {
                ++ledger_.results[id_];
                ledger_.open.erase(id_);
                finish(result);
            }
        });
    }
    // The inner act's report of the cancel comes back through the callback above and is counted
    // like any other result.
    void onActionCancel() override { inner_->cancel(); }

private:
    HeroActionPtr inner_;
    Ledger& ledger_;
    int id_;
};

// Must be set before a SoakHero builds an act, since the maker dereferences it.
Ledger* ledger = nullptr;

/// The test character, with every act it builds written down.
class SoakHero : public TestHero {
protected:
    void initSupportedActions() override {
        // The base registers the plain acts and the reactions; the loop then registers five names
        // again with counted makers. "Nothing" stays out because it builds a null act, which the
        // wrapper would call into.
        TestHero::initSupportedActions();
        for (const std::string name : {"Sit", "Smell", "Wave", "Hop", "Dance"}) {
            const HeroActionType type =
                name == std::string("Sit") ? HeroActionType::WorldObjectRequired : HeroActionType::NoRequirements;
            action(
                name,
                [name](const HeroActionParameter& parameter) -> HeroActionPtr {
                    return std::make_shared<Counted>(makeTestAction(name, parameter), *ledger);
                },
                type);
        }
    }
};

class HeroesSoakTest : public HeroesFixture {
protected:
    HeroesSoakTest() {
        ledger = &book;
        Templates::Instance().registerClass<SoakHero>("SoakHero");
        Templates::Instance().define("soak-hero", R"(<node class="SoakHero WalkController" track="MainHero">
                                                      <Animator front="doll-front" back="doll-back"/></node>)");
        // Replaces the fixture's choice before a character exists. Hero and Hero2 start together
        // on point 1, and Hero3 across the ring on point 5.
        heroes->heroTemplate = [](const std::string& id) -> std::string {
            return id == "Butterfly" ? "test-butterfly" : id.starts_with("Hero") ? "soak-hero" : "";
        };
        renderer->world()->heroSpawningPoints.insert_or_assign("Hero2", "porch");
        renderer->world()->graph->setTrackId("gate", *renderer->world()->graph->getVertex(5));
        renderer->world()->heroSpawningPoints.insert_or_assign("Hero3", "gate");
    }

    ~HeroesSoakTest() override {
        // The ledger belongs to this class and is gone by the time the base destructor runs, so
        // the controller has to end here, while acts can still write their results.
        heroes.reset();
        ledger = nullptr;
    }

    /// To the nearest edge, whoever holds its ends.
    float distanceToGraph(glm::vec3 position) const {
        // With no edges the answer stays infinite, which fails the caller's limit instead of
        // passing it.
        float nearest = std::numeric_limits<float>::infinity();
        const Graph& graph = *renderer->world()->graph;
        for (const auto& [id, vertex] : graph.getAllVertex()) {
            for (const auto& [neighbour, weight] : vertex->connections) {
                const glm::vec3 point =
                    Graph::getNearestPointInSegment(vertex->position, graph.getVertex(neighbour)->position, position);
                nearest = std::min(nearest, glm::distance(point, position));
            }
        }
        return nearest;
    }

    /// Standing characters are on the ring and outside every object's box.
    void expectPlaced() {
        for (Hero3D* hero : heroes->getVisibleHeroes()) {
            if (hero->isWalking()) {
                continue;
            }
            const glm::vec3 position = at(*hero);
            ASSERT_LT(distanceToGraph(position), 0.05f) << hero->id() << " is off the graph";
            for (SerObject* object : renderer->world()->root->clickActionObjects) {
                // Negative in both x and z means inside the box, whatever the height. Point 1 at x
                // 3 against the bench at 3.5 with size 1 gives 0.5 - 0.5 = 0, on the edge, which
                // counts as outside; the 0.01 leaves room for rounding.
                const glm::vec3 inside = glm::abs(position - object->position) - object->size / 2.0f;
                ASSERT_FALSE(inside.x < -0.01f && inside.z < -0.01f)
                    << hero->id() << " stands inside " << object->id.value_or("");
            }
        }
    }

    Ledger book;
};

TEST_F(HeroesSoakTest, ThousandsOfPlansAndTapsEndEveryActionOnceAndLeaveNobodyStuck) {
    heroes->initMainHero(WorldHerosController::MapInitMode::Async);
    ASSERT_EQ(heroes->heroes().size(), 3u);
    std::vector<SerObject*> tappable = renderer->world()->root->clickActionObjects;
    Random chance(7);
    int taps = 0;
    int scripted = 0;
    int walks = 0;
    constexpr float kStep = 0.05f;
    for (int pass = 0; pass < 8000; ++pass) {
        // Six steps of 0.05 make a pass 0.3 seconds long. The two planners below take turns, so
        // each runs every 0.6 seconds.
        for (int frame = 0; frame < 6; ++frame) {
            advanceClock(50);
            runFrame(kStep);
        }
        if (pass % 2 == 0) {
            heroes->giveDirectionsToButterflies();
        } else {
            heroes->manageHeroes();
        }
        for (Hero3D* hero : heroes->getVisibleHeroes()) {
            // Counts walkers seen at the end of a pass, so one long walk adds many times.
            walks += hero->isWalking() ? 1 : 0;
        }
        const float roll = chance.value();
        // The shares are 15, 5, 2 and 0.5 percent, which over 8000 passes come to about 1200 taps,
        // 400 scripted acts, 160 cancels and 40 hidings. The limits after the loop lie below the
        // first two figures.
        if (roll < 0.15f) {
            SerObject* tapped = chance.pick(tappable);
            heroes->onObjectClick(*tapped, tapped->clickAction->category());
            ++taps;
        } else if (roll < 0.2f) {
            Hero3D* hero = chance.pick(heroes->getVisibleHeroes());
            const std::string name = chance.pick(std::vector<std::string>{"Sit", "Dance", "Wave", "Smell"});
            hero->runHeroActionByName(name, {chance.pick(tappable)}, {});
            ++scripted;
        } else if (roll < 0.22f) {
            chance.pick(heroes->getVisibleHeroes())->cancelActiveAction();
        } else if (roll < 0.225f) {
            heroes->hideAllHeroes();
            heroes->showAllHeroes();
        }
        expectPlaced();
        // An ASSERT inside expectPlaced leaves just that function, so the loop has to ask for the
        // failure itself.
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_GT(book.next, 2000) << "acts started";
    EXPECT_GT(taps, 1000);
    EXPECT_GT(scripted, 300);
    EXPECT_GT(walks, 3000);
    EXPECT_GT(heroes->butterflies()->butterflies().size(), 0u);

    renderer->node().destroy();
    runFrames(2);
    EXPECT_TRUE(book.open.empty()) << book.open.size() << " acts never ended";
    for (const auto& [id, count] : book.results) {
        ASSERT_EQ(count, 1) << "act " << id;
    }
    for (const auto& [id, vertex] : world.graph->getAllVertex()) {
        EXPECT_FALSE(vertex->isOnActiveWalkingPath) << id;
    }
    EXPECT_TRUE(stage().root().findAll<Hero3D>().empty());
    EXPECT_TRUE(stage().root().findAll<ButterflyController>().empty());
    EXPECT_TRUE(stage().root().findAll<AudioSource>().empty());
}

} // namespace
} // namespace zovav
