/*
 * Makes visitors from small templates on the tests' doll and checks how many acts each registers
 * and which animator states those acts play.
 */
#include "world/map/heroes/Visitors.h"
#include "world/map/HeroesFixture.h"

namespace zovav {
namespace {

class VisitorsTest : public HeroesFixture {
protected:
    // The template must be defined and heroTemplate pointed at it before the hero is asked for,
    // because the request is what makes the hero.
    Hero3D& visitor(const std::string& type) {
        Templates::Instance().define("test-" + type, "<node class=\"" + type + R"( WalkController" track="MainHero">
                                                           <Animator front="doll-front"/></node>)");
        heroes->heroTemplate = [type](const std::string&) { return "test-" + type; };
        Hero3D* made = heroes->getCustomControlledHero(type);
        EXPECT_TRUE(made) << type;
        return *made;
    }
};

TEST_F(VisitorsTest, EachKnowsItsPoses) {
    const std::pair<const char*, std::size_t> counts[] = {
        {"CatOwnerHero3D", 6},   {"FriedrichHero3D", 10}, {"GardenWorkerHero3D", 7},
        {"JacobHero3D", 9},      {"LinHero3D", 10},       {"LucasHero3D", 4},
        {"NeighbourHero3D", 12}, {"MomHero3D", 0},        {"GardenStylistHero3D", 0}};
    for (const auto& [type, count] : counts) {
        EXPECT_EQ(visitor(type).actionIds().size(), count + 2) << type << " with the base's reset and return";
    }
}

TEST_F(VisitorsTest, PlaysTheStatesOfItsPosesByTheirOwnNames) {
    Hero3D& lin = visitor("LinHero3D");
    EXPECT_EQ(lin.getSelfPerformingActions(), std::vector<std::string>{"SmallHappy"});
    lin.runHeroActionByName("SmallDontKnow", {}, note('a'));
    runFrames(2);
    // The state's name has an apostrophe that the act's name lacks, so it cannot be derived from
    // the act's name.
    EXPECT_EQ(lin.animator->currentState(), "small_don't_know");
    lin.runHeroActionByName("SmallHappy", {}, note('b'));
    runFrames(2);
    EXPECT_EQ(lin.animator->currentState(), "small_happy");
    runSeconds(3.1f);
    // The replaced act reports C as soon as the next one takes over, and the act that runs to its
    // end reports S.
    EXPECT_EQ(heard, "aCbS");
    runSeconds(0.2f);
    EXPECT_TRUE(lin.animator->isIdle());

    Hero3D& jacob = visitor("JacobHero3D");
    jacob.runHeroActionByName("WearTunic", {}, note('c'));
    jacob.runHeroActionByName("SmallSuprised", {}, note('d'));
    runFrames(2);
    EXPECT_EQ(jacob.animator->currentState(), "small_surprised");
    // The tunic stays on although the next act replaced WearTunic before a single frame ran.
    EXPECT_EQ(dynamic_cast<JacobHero3D&>(jacob).heroMaterial(), "tunic");
}

} // namespace
} // namespace zovav
