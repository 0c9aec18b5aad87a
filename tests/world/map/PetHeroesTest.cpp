/*
 * Checks how Orchid is dressed and which acts she can do. The fixture gives her a small cat
 * armature and a template of her own, then gets her from the heroes holder by id. Dressing is
 * judged by the names of the pictures on her parts, and acts by the letters that the callbacks
 * leave in "heard".
 */
#include "world/map/heroes/PetHeroes.h"
#include "world/map/HeroesFixture.h"

namespace zovav {
namespace {

using ::testing::ElementsAre;

/// Orchid with her first skin on her tail and her collar; the test atlas has her other skin and a bandana.
class PetHeroesTest : public HeroesFixture {
protected:
    PetHeroesTest() {
        for (const char* name :
             {"orchid-ginger-tail", "orchid-tabby-tail", "orchid-tabby-body", "orchid-tabby-leg", "orchid-tabby-hind",
              "orchid-tabby-head-open", "orchid-tabby-head-closed", "orchid-tabby-head-happy", "orchid-tabby-head-back",
              "orchid-cloth-collar", "orchid-cloth-bandana"}) {
            Atlas::Instance().add(
                {std::string("heroes/") + name, page, {10, 10}, {{0, 0}, {10, 10}}, {{0, 0}, {1, 1}}, {}});
        }
        // Both layers have a part here: skins change the tail and cloths change the cloth part.
        // The pictures named here are what she goes back to when a layer is cleared.
        auto armatures = SkeletalParser([](const std::string&) { return true; }).parseSkeletalData(R"(
            armature cat-front canvas=100
              part tail heroes/orchid-ginger-tail
              part cloth heroes/orchid-cloth-collar
              part hand test/thing width=2
              clip idle 1
              clip walk 1)");
        for (ArmatureData& armature : armatures) {
            UISkeletalManager::Instance().add(std::move(armature));
        }
        Templates::Instance().define("test-orchid", R"(<node class="CatOrchidHero3D WalkController" track="MainHero"
                                                          pet="orchid" pancakes="test-cup">
                                                        <Animator front="cat-front"/></node>)");
        // The old function is copied into the lambda before the new one is assigned, so other ids
        // still reach it and the call does not loop back into itself.
        heroes->heroTemplate = [others = heroes->heroTemplate](const std::string& id) {
            return id == "Orchid" ? std::string("test-orchid") : others(id);
        };
        // Null if the hero is of another class, hence the assertion at the start of the first
        // test.
        orchid = dynamic_cast<CatOrchidHero3D*>(heroes->getCustomControlledHero("Orchid"));
    }

    /// The picture that a part shows now.
    std::string shows(const char* part) const {
        const Sprite* picture = orchid->animator->partPicture(part);
        return picture ? picture->name : "";
    }

    CatOrchidHero3D* orchid = nullptr;
};

TEST_F(PetHeroesTest, WearsASkinAndAClothAsTwoLayers) {
    ASSERT_TRUE(orchid);
    orchid->setModification(ModificationType::Cloth, "bandana");
    EXPECT_EQ(shows("cloth"), "heroes/orchid-cloth-bandana");
    EXPECT_EQ(shows("tail"), "heroes/orchid-ginger-tail");
    orchid->setModification(ModificationType::Skin, "tabby");
    EXPECT_EQ(shows("tail"), "heroes/orchid-tabby-tail");
    EXPECT_EQ(shows("cloth"), "heroes/orchid-cloth-bandana") << "the cloth stays over the new skin";

    // An unknown skin is reported and refused whole: both the stored name and the picture stay
    // with "tabby".
    orchid->setModification(ModificationType::Skin, "zebra");
    EXPECT_EQ(takeErrors("orchid has no skin zebra"), 1);
    EXPECT_EQ(orchid->modification(ModificationType::Skin), "tabby");
    EXPECT_EQ(shows("tail"), "heroes/orchid-tabby-tail");

    // An empty name takes off one layer and brings back the armature's own picture for it.
    orchid->setModification(ModificationType::Cloth, "");
    EXPECT_EQ(shows("cloth"), "heroes/orchid-cloth-collar") << "no cloth leaves her collar";
    orchid->setModification(ModificationType::Skin, "");
    EXPECT_EQ(shows("tail"), "heroes/orchid-ginger-tail");
}

TEST_F(PetHeroesTest, OrchidsActsNeedHerBowlOrBedOnlyToWalkThere) {
    EXPECT_EQ(orchid->actionIds().size(), 12u);
    EXPECT_THAT(orchid->getSelfPerformingActions(), ElementsAre("WagTail", "JumpOut", "SmallScared", "EatingOnPlace"));
    EXPECT_TRUE(orchid->canReactToAction(ClickActionCategory::CatOrchidFoodBowl));
    EXPECT_TRUE(orchid->canReactToAction(ClickActionCategory::CatOrchidBed));
    putAt(*orchid, 2);
    const glm::vec3 before = at(*orchid);
    // Eating ends with F inside two frames and she has not moved, so it gave up before any walk.
    // EatPancakes starts where she stands: the object is in her hand after one frame, and S
    // follows within the next 2.2 s.
    orchid->runHeroActionByName("Eating", {}, note('a'));
    runFrames(2);
    EXPECT_EQ(heard, "aF");
    EXPECT_EQ(at(*orchid), before);
    orchid->runHeroActionByName("EatPancakes", {}, note('b'));
    runFrames(1);
    EXPECT_TRUE(orchid->heldObject());
    runSeconds(2.2f);
    EXPECT_EQ(heard, "aFbS");
}

} // namespace
} // namespace zovav
