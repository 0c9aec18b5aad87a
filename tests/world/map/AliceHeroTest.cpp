/*
 * Plays the main heroine's acts, such as watering, sitting and reading, along with her welcome and
 * her stillness during story dialogs. The fixture swaps in a template of its own for "Hero" and a
 * phrase picker that records the lists she asks for, so tests read her speech from `asked` and the
 * outcome of her acts from `heard`. There a note's letter is followed by S for success, F for
 * failure or C for an act cut short. The static isWelcomeMade outlives each heroine, so its value
 * has to be settled before one is made.
 */
#include "world/map/HeroesFixture.h"
#include "world/map/heroes/AliceHero3D.h"
#include "world/tasks/TasksActionViewer.h"
#include "world/tasks/dialogs/MainDialogViewer.h"

namespace zovav {
namespace {

using ::testing::ElementsAre;

class AliceHeroTest : public HeroesFixture {
protected:
    AliceHeroTest() {
        Templates::Instance().define("test-alice", R"(<node class="AliceHero3D WalkController" track="MainHero"
                                                          wateringCan="test-cup" book="test-cup" teaCup="test-cup">
                                                        <Animator front="doll-front" back="doll-back"/></node>)");
        // The old function is copied into the capture before the assignment replaces it, so ids
        // other than "Hero" reach the fixture's templates instead of calling this lambda again.
        heroes->heroTemplate = [others = heroes->heroTemplate](const std::string& id) {
            return id == "Hero" ? std::string("test-alice") : others(id);
        };
        heroes->currentDay = [this] { return day; };
        heroes->speech.pickPhrase = [this](const std::string& list) -> std::optional<SerDialog> {
            asked.push_back(list);
            return SerDialog{};
        };
        AliceHero3D::isWelcomeMade = false;
    }

    AliceHero3D& heroine() {
        heroes->initMainHero(WorldHerosController::MapInitMode::Async);
        auto* made = dynamic_cast<AliceHero3D*>(heroes->mainHero());
        EXPECT_TRUE(made);
        return *made;
    }

    // Read through currentDay whenever the heroes ask, so it must be set before making the heroine
    // whose welcome depends on it.
    int day = 1;
    std::vector<std::string> asked;
};

TEST_F(AliceHeroTest, KnowsHerActsReactionsAndLines) {
    AliceHero3D& alice = heroine();
    EXPECT_EQ(alice.actionIds().size(), 60u) << "58 of her own with the base's reset and return";
    for (const char* id : {"Watering", "Sitting", "GoTalk", "MakePinkDress", "ProgressPhone", "SmallCough"}) {
        EXPECT_TRUE(alice.hasAction(id)) << id;
    }
    EXPECT_THAT(alice.getSelfPerformingActions(), ElementsAre("Phone", "Sweeping", "Reading"));
    for (const ClickActionCategory kind :
         {ClickActionCategory::Bench_Left, ClickActionCategory::Bench_Right, ClickActionCategory::Bush,
          ClickActionCategory::Flowers, ClickActionCategory::Fountain}) {
        EXPECT_TRUE(alice.canReactToAction(kind));
    }
    EXPECT_EQ(*alice.getDialogBatch(ClickActionCategory::Fountain), "hero_fountains");
    // She does react to benches, but her line there depends on what she does once seated; see
    // getSittingDialog.
    EXPECT_EQ(alice.getDialogBatch(ClickActionCategory::Bench_Left), nullptr);
}

TEST_F(AliceHeroTest, WelcomesOnceAProcessWithTheLinesOfTheDay) {
    const struct {
        int day;
        const char* list;
    } cases[] = {{0, "hero_welcome_day1"}, {1, "hero_welcome_day1"}, {2, "hero_welcome"}};
    for (const auto& [taskDay, list] : cases) {
        // A welcome sets the flag, so without this reset only the first case would ask for a list.
        AliceHero3D::isWelcomeMade = false;
        asked.clear();
        day = taskDay;
        heroine();
        runSeconds(0.5f);
        EXPECT_THAT(asked, ElementsAre(list)) << taskDay;
        heroes->hideHero("Hero");
        runFrames(1);
    }
    asked.clear();
    heroine();
    runSeconds(0.5f);
    EXPECT_TRUE(asked.empty()) << "a second heroine of the process says nothing";
}

TEST_F(AliceHeroTest, WateringNothingFailsWhereSheStands) {
    AliceHero3D::isWelcomeMade = true;
    AliceHero3D& alice = heroine();
    putAt(alice, 3);
    const glm::vec3 before = at(alice);
    // No target is passed. The act must fail without moving her and without leaving anything
    // reserved.
    alice.runHeroActionByName("Watering", {}, note('a'));
    runFrames(2);
    EXPECT_EQ(heard, "aF");
    EXPECT_EQ(at(alice), before);
    EXPECT_FALSE(reserved());
}

TEST_F(AliceHeroTest, WatersAFlowerBedFromItsEdgeAndSpeaksOfFlowers) {
    AliceHero3D::isWelcomeMade = true;
    AliceHero3D& alice = heroine();
    runSeconds(0.5f);
    putAt(alice, 3);
    alice.runHeroActionByName("Watering", {&object("flowers")}, note('a'));
    // A held object marks the end of her walk; she waters from about 0.7 units away, not from the
    // bed's own position.
    ASSERT_TRUE(runUntil([&] { return alice.heldObject() != nullptr; }, 20));
    EXPECT_NEAR(glm::distance(at(alice), object("flowers").position), 0.7f, 0.15f);
    ASSERT_TRUE(runUntil([this] { return !heard.empty(); }, 20));
    EXPECT_EQ(heard, "aS");
    EXPECT_FALSE(alice.heldObject());
    // She need not speak after watering, but if she does it may only be from the flowers' list.
    if (!asked.empty()) {
        EXPECT_THAT(asked, ElementsAre("hero_flowers"));
    }
}

TEST_F(AliceHeroTest, ChoosesWhatToDoOnABenchByTheDraw) {
    using Sub = AliceHero3D::SittingSubAction;
    // The draw is split at 0.3 and 0.6, and each bound belongs to the range above it: 0.3 is
    // already tea and 0.6 already reading.
    EXPECT_EQ(AliceHero3D::getRandomSittingSubAction(0.29f), Sub::Idle);
    EXPECT_EQ(AliceHero3D::getRandomSittingSubAction(0.3f), Sub::DrinkingTea);
    EXPECT_EQ(AliceHero3D::getRandomSittingSubAction(0.59f), Sub::DrinkingTea);
    EXPECT_EQ(AliceHero3D::getRandomSittingSubAction(0.6f), Sub::Reading);
    EXPECT_EQ(AliceHero3D::getSittingDialog(Sub::Reading), "hero_book");
    EXPECT_EQ(AliceHero3D::getSittingDialog(Sub::Idle), "hero_bench");
    EXPECT_EQ(AliceHero3D::getSittingDialog(Sub::DrinkingTea), "hero_bench");
}

TEST_F(AliceHeroTest, SitsDownOnTheLeftBenchTurnedAndStaysThere) {
    AliceHero3D::isWelcomeMade = true;
    AliceHero3D& alice = heroine();
    runSeconds(0.5f);
    putAt(alice, 1);
    alice.runHeroActionByName("StartSittingIdle", {&object("bench")}, note('a'));
    ASSERT_TRUE(runUntil([this] { return !heard.empty(); }, 20));
    EXPECT_EQ(heard, "aS");
    // Her seat is a fixed offset from the bench's position and is compared exactly, with no
    // tolerance as there is at the flower bed.
    const glm::vec3 seat = object("bench").position + glm::vec3(-0.01f, -0.3f, -0.1f);
    EXPECT_EQ(at(alice), seat);
    // The act has already reported success; the pose has to last beyond it.
    runSeconds(1);
    EXPECT_EQ(alice.animator->currentState(), "sitting_idle");
}

TEST_F(AliceHeroTest, KeepsHerClothesThroughPosesAndStoryDialogs) {
    AliceHero3D::isWelcomeMade = true;
    AliceHero3D& alice = heroine();
    alice.runHeroActionByName("MakeWet", {}, note('a'));
    alice.runHeroActionByName("WaveTwoHands", {}, note('b'));
    runSeconds(3.5f);
    EXPECT_EQ(heard, "aSbS");
    EXPECT_EQ(alice.girlMaterial(), "wet");

    alice.runHeroActionByName("Reading", {}, note('c'));
    // Reading is cut short within this call; no frame runs before the check below.
    alice.onDialogStarted();
    EXPECT_EQ(heard, "aSbScC");
    EXPECT_TRUE(alice.isShouldBeIdle());
    alice.onDialogFinished();
    EXPECT_FALSE(alice.isShouldBeIdle());
    alice.runHeroActionByName("MakeNormal", {}, note('d'));
    EXPECT_EQ(alice.girlMaterial(), "");
}

TEST_F(AliceHeroTest, HoldsStillThroughTheScenePlayersStoryDialogs) {
    AliceHero3D::isWelcomeMade = true;
    auto* story = Templates::Instance().create<MainDialogViewer>("story-dialog", stage().root());
    ASSERT_TRUE(story);
    // Here the dialog reaches her through the viewer's signals, where the test above calls her
    // handlers directly.
    stage().root().addChild("scenes").add<TasksActionViewer>().mainDialogViewer = story;
    AliceHero3D& alice = heroine();
    runSeconds(0.5f);
    alice.runHeroActionByName("Reading", {}, note('a'));
    // Outlives the test: the second tap's watering reports when the fixture ends it.
    auto answered = std::make_shared<std::string>();
    const auto tapFlowers = [&] {
        alice.onWorldObjectClick(&object("flowers"), ClickActionCategory::Flowers,
                                 [answered](bool reacted) { *answered += reacted ? 'T' : 'F'; });
    };

    story->signalOnDialogStarted.raise();
    EXPECT_EQ(heard, "aC");
    EXPECT_TRUE(alice.getSelfPerformingActions().empty());
    // Refused at once, with the answer given before the tap returns.
    tapFlowers();
    EXPECT_EQ(*answered, "F");

    story->signalOnDialogFinished.raise();
    EXPECT_FALSE(alice.isShouldBeIdle());
    EXPECT_EQ(alice.getSelfPerformingActions().size(), 3u);
    // Her being busy is what shows that she took this tap, as its answer comes only when the
    // watering ends.
    tapFlowers();
    EXPECT_TRUE(alice.isBusy()) << "she goes to water the flowers";
}

} // namespace
} // namespace zovav
