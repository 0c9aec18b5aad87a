/*
 * Drives the pet preview inside the running scene, using the book the game loaded instead of one
 * of its own. The tests show a pet through AnimalsRoot, then look up the hero under its node to
 * see whether it was kept, changed or removed.
 */
#include "world/tasks/pets/AnimalsPreview.h"

#include "shell/skeletal/Animator.h"
#include "world/map/heroes/PetHeroes.h"
#include "world/tasks/TasksFixture.h"
#include "world/tasks/pets/AnimalModificationRules.h"

namespace zovav {
namespace {

class AnimalsPreviewTest : public TasksFixture {
protected:
    AnimalsRoot& preview() {
        // Built on first use because the scene exists only once the fixture's SetUp has run, and
        // kept so that a test talks to one preview throughout.
        if (!root_) {
            root_ = &scene().node().addChild("preview").add<AnimalsRoot>();
        }
        return *root_;
    }
    static const SerAnimal& pet(const char* name) {
        return *AnimalModificationRules::Instance().rules().getAnimalByName(name);
    }

    AnimalsRoot* root_ = nullptr;
};

TEST_F(AnimalsPreviewTest, APetIsShownInALookAndKeptWhileItIsTheSame) {
    const SerAnimal& dog = pet("DogMartha");
    ASSERT_TRUE(preview().previewAnimal(dog, *dog.getModificationById(2)));
    MetaGameHero3D* shown = preview().node().findFirst<MetaGameHero3D>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->modification(ModificationType::Skin), "choc");
    ASSERT_TRUE(preview().previewAnimal(dog, *dog.getModificationById(5)));
    EXPECT_EQ(preview().node().findFirst<MetaGameHero3D>(), shown) << "the same pet stays";
    EXPECT_EQ(shown->modification(ModificationType::Cloth), "scarf");

    // It turns a full circle in 4.5 s, and the next pet starts at the angle the last one had.
    const float start = preview().lastRotation();
    run("wait 2.25");
    // 2.25 s is half a turn. The remainder folds the difference into -180 to 180, so neither a
    // wrap past 360 nor the direction matters.
    EXPECT_NEAR(std::abs(std::remainder(preview().lastRotation() - start, 360.0f)), 180, 2);
    const float angle = preview().lastRotation();
    ASSERT_TRUE(preview().showAnimal(pet("CatOrchid")));
    EXPECT_NEAR(preview().lastRotation(), angle, 1e-3);
    EXPECT_EQ(preview().animalId(), "CatOrchid");
}

TEST_F(AnimalsPreviewTest, APetWithoutACharacterOnTheMapShowsNothing) {
    const SerAnimal& dog = pet("DogMartha");
    ASSERT_TRUE(preview().showAnimal(dog));
    SerAnimal stray = dog;
    stray.animalName = "Stray";
    run("expect-error Stray");
    EXPECT_FALSE(preview().previewAnimal(stray, *dog.getModificationById(2)));
    run("wait 0.1");
    EXPECT_FALSE(preview().isAnimalDrawn());
    // The dog shown first is gone too: a failed preview does not leave the former pet standing.
    EXPECT_EQ(preview().node().findFirst<MetaGameHero3D>(), nullptr);
}

} // namespace
} // namespace zovav
