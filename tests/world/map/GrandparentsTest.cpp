/*
 * Takes two walking characters through their named actions in the test garden and checks what they
 * offer, hold and wear, and when they finish. Actions are started with a note callback, which adds
 * its letter and then S for success or F for failure to one shared string. That string therefore
 * shows both the outcome and the order of several actions. The fixture sets up the templates
 * before it asks for the heroes, and the tests place them and let time run.
 */
#include "world/map/heroes/Grandparents.h"
#include "world/map/HeroesFixture.h"

namespace zovav {
namespace {

using ::testing::ElementsAre;

/// Both walk the heroine's ring, which is the only track of the test garden.
class GrandparentsTest : public HeroesFixture {
protected:
    GrandparentsTest() {
        Templates::Instance().define("test-real-granny", R"(<node class="GrannyHero3D WalkController" track="MainHero"
                                                               wateringCan="test-cup" phone="test-cup">
                                                             <Animator front="doll-front"/></node>)");
        Templates::Instance().define("test-real-grandpa", R"(<node class="GrandpaHero3D WalkController" track="MainHero"
                                                                cupOfTea="test-cup" phone="test-cup">
                                                              <Animator front="doll-front"/></node>)");
        // The capture takes the earlier function before the assignment replaces it, so other ids
        // still reach their own templates and the new function does not call itself.
        heroes->heroTemplate = [others = heroes->heroTemplate](const std::string& id) {
            return id == "Granny" ? std::string("test-real-granny")
                                  : (id == "Grandpa" ? std::string("test-real-grandpa") : others(id));
        };
        // The cast gives null if the template made a hero of another class, which the first test
        // asserts against.
        granny = dynamic_cast<GrannyHero3D*>(heroes->getCustomControlledHero("Granny"));
        grandpa = dynamic_cast<GrandpaHero3D*>(heroes->getCustomControlledHero("Grandpa"));
    }

    GrannyHero3D* granny = nullptr;
    GrandpaHero3D* grandpa = nullptr;
};

TEST_F(GrandparentsTest, KnowTheirActsReactionsAndSelfActs) {
    ASSERT_TRUE(granny && grandpa);
    EXPECT_EQ(granny->actionIds().size(), 36u) << "34 of hers with the base's two";
    EXPECT_EQ(grandpa->actionIds().size(), 38u) << "36 of his with the base's two";
    EXPECT_THAT(granny->getSelfPerformingActions(), ElementsAre("SmallThink", "Delight"));
    EXPECT_THAT(grandpa->getSelfPerformingActions(), ElementsAre("Phoning", "SmallScratchHead", "SmallThink"));
    EXPECT_TRUE(granny->canReactToAction(ClickActionCategory::ChairForGrannyTeaing));
    EXPECT_FALSE(granny->canReactToAction(ClickActionCategory::ChairForGrandpaTeaing));
    EXPECT_TRUE(grandpa->canReactToAction(ClickActionCategory::ChairForGrandpaTeaing));
    EXPECT_EQ(granny->getDialogBatch(ClickActionCategory::Flowers), nullptr) << "they say no idle lines";
    // Her watering walks up to the plant, so a bush beyond reach of the graph is not offered.
    EXPECT_THAT(granny->getReactionsAbleToPerform(&object("flowers"), ClickActionCategory::Flowers),
                ElementsAre("Watering"));
    EXPECT_TRUE(granny->getReactionsAbleToPerform(&object("bush"), ClickActionCategory::Bush).empty());
}

TEST_F(GrandparentsTest, PhoneCallsLastTheirTime) {
    putAt(*granny, 1);
    putAt(*grandpa, 5);
    granny->runHeroActionByName("Phoning", {}, note('a'));
    grandpa->runHeroActionByName("Phoning", {}, note('b'));
    runFrames(1);
    EXPECT_TRUE(granny->heldObject());
    // Ends short of both calls, his of 8.77 s and hers of 8.9 s. The next step reaches about 8.85
    // s, past his alone, and the one after it about 9 s, past hers.
    runSeconds(8.7f);
    EXPECT_EQ(heard, "");
    runSeconds(0.15f);
    EXPECT_EQ(heard, "bS") << "his 2.27 + 5 + 1.5";
    runSeconds(0.15f);
    EXPECT_EQ(heard, "bSaS") << "her 2 + 5.3 + 1.6";
    EXPECT_FALSE(granny->heldObject());
}

TEST_F(GrandparentsTest, GrannyKeepsHerRedDressThroughADance) {
    granny->runHeroActionByName("MakeDressRed", {}, note('a'));
    // Started with no time run since the red dress, so the check below shows that the dance leaves
    // the material as it found it.
    granny->runHeroActionByName("Dance", {}, note('b'));
    runSeconds(10.3f);
    EXPECT_EQ(heard, "aSbS");
    EXPECT_EQ(granny->heroMaterial(), "red");
    granny->runHeroActionByName("MakeDressNormal", {}, note('c'));
    // No frame runs between the call and this check, so the material has to change within the
    // call.
    EXPECT_EQ(granny->heroMaterial(), "");
}

TEST_F(GrandparentsTest, SeatsNeedTheirChairAndGrandpasTeaAimsBeyondIt) {
    // Without a target there is no chair to sit on, and the failure is noted at once, before any
    // frame.
    grandpa->runHeroActionByName("SitDrink", {}, note('a'));
    EXPECT_EQ(heard, "aF");
    putAt(*grandpa, 1);
    grandpa->runHeroActionByName("SitDrink", {&object("bench")}, note('b'));
    // He has to walk to the bench first; the cup in his hand shows that he is there and has begun.
    // The 20 seconds are only an upper limit.
    ASSERT_TRUE(runUntil([this] { return grandpa->heldObject() != nullptr; }, 20));
    const glm::vec3 aim = object("bench").position + glm::vec3(0, 0, 0.1f);
    // Comparing the two distances shows on which side of the bench's centre he sits, without
    // fixing his exact place.
    EXPECT_LT(glm::distance(at(*grandpa), aim), glm::distance(at(*grandpa), object("bench").position));
    // Each finished action adds two characters, so a length of four means that the second one has
    // ended too.
    ASSERT_TRUE(runUntil([this] { return heard.size() == 4; }, 20));
    EXPECT_EQ(heard, "aFbS");
}

} // namespace
} // namespace zovav
