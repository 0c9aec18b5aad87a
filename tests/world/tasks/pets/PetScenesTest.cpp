/*
 * Opens the page that dresses a pet, and the popup for a new day, in the running game and reads
 * their widgets back. One pet with a few looks replaces the loaded book, so the expected lists can
 * be told from the JSON below. The page tests go through a real loading task, then compare the
 * listed ids with their state names and the selected look. The sizing test needs no page, as it
 * calls static functions with plain numbers.
 */
#include "world/tasks/pets/PetScenes.h"

#include "backend/player/Player.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/skeletal/Animator.h"
#include "shell/widgets/StateLayout.h"
#include "stage/Stage.h"
#include "stage/draw/Atlas.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/heroes/PetHeroes.h"
#include "world/tasks/TasksFixture.h"
#include "world/tasks/pets/AnimalModificationManager.h"
#include "world/tasks/pets/AnimalModificationRules.h"
#include "world/tasks/pets/ModificationsRewardPopUp.h"

namespace zovav {
namespace {

using State = ChooseModificationOneItem::ModificationItemStates;

// Martha's skins: her default; a video skin of day 3, which the page leaves out; a video skin; one for coins. Her
// cloths: her default and a hidden one, which comes only with a reward.
constexpr std::string_view kPets = R"({"a": [
  {"an": "DogMartha", "id": 1, "mo": [
     {"t": 1, "id": 1, "de": 1, "mt": "dough"}, {"t": 1, "id": 2, "if": 1, "do": 3, "mt": "grey"},
     {"t": 1, "id": 3, "if": 1, "mt": "grey"}, {"t": 1, "id": 4, "p": 800, "mt": "choc"},
     {"t": 2, "id": 5, "de": 1, "mt": "collar"}, {"t": 2, "id": 6, "h": 1, "mt": "bowtie"}]}]})";

class PetScenesTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        SerAllAnimals pets;
        pets.fromJSON(JSONObject(kPets));
        AnimalModificationRules::Instance().setRules(std::move(pets));
        // Raised after the rules are replaced, so that listeners work from the new book.
        updated();
    }
    void TearDown() override {
        // Puts the loaded book back, as the rules are shared with the tests that follow.
        AnimalModificationRules::Instance().load();
        TasksFixture::TearDown();
    }

    SelectAnimalModificationScene& openPage() {
        LoadingScene::executeLoadingTaskInteractive("test", LoadingStyle::Loading,
                                                    SelectAnimalModificationScene::getLoadingTask({.animalId = 1}));
        // The script waits for the screen and the end of loading before the cast below, which
        // would throw std::bad_cast on another scene.
        run("expect-screen SelectAnimalModificationScene\nwait-loaded");
        return dynamic_cast<SelectAnimalModificationScene&>(scene());
    }

    // Pairs the id of a listed look with its layout state, in page order, so one comparison covers
    // what is listed, where it stands and how it is offered.
    static std::vector<std::pair<int, std::string>> items(const SelectAnimalModificationScene& page) {
        std::vector<std::pair<int, std::string>> shown;
        for (const ChooseModificationOneItem* item : page.modifications()) {
            shown.emplace_back(item->modification().id, item->get<StateLayout>("state").activeState());
        }
        return shown;
    }
};

TEST_F(PetScenesTest, VideoItemsAfterAnUnlistedOneAreStillForAVideo) {
    // The player has not reached day 3, which skin 2 asks for.
    SelectAnimalModificationScene& page = openPage();
    // Skin 2 is left out; skin 3 after it is a video's, not a purchase at no price.
    EXPECT_EQ(items(page), (std::vector<std::pair<int, std::string>>{
                               {1, "Opened"}, {3, "LockedWithVideo"}, {4, "LockedWithCrystals"}}));
    ASSERT_TRUE(page.selectedModification());
    // Nothing has been applied, so the default skin is the one selected.
    EXPECT_EQ(page.selectedModification()->id, 1);
}

TEST_F(PetScenesTest, AWornLookThatIsNotListedIsGrantedButNotSelected) {
    // Worn from a reward before its grant arrived, and listed on no page.
    player().metaGame.activeModifications[1][ModificationType::Skin] = 2;
    updated();
    player().coins = 100;
    SelectAnimalModificationScene& page = openPage();
    // A null selection is valid here: the worn skin 2 has no item on the page that could be
    // marked.
    EXPECT_FALSE(page.selectedModification());
    EXPECT_TRUE(AnimalModificationManager::Instance().isModificationPurchased(1, 2));
    EXPECT_EQ(player().coins, 100) << "granted, not sold";
    EXPECT_EQ(
        AnimalModificationManager::Instance().getCurrentModificationByType(1, ModificationType::Skin).modificationId,
        2);

    // The hidden cloth is granted as the list is built, and from the next build on, as the page's, it is listed
    // and selected.
    player().metaGame.activeModifications[1][ModificationType::Cloth] = 6;
    updated();
    // At this build cloth 6 is hidden and not yet owned, so only the default is listed, but
    // building grants it.
    page.initModificationPanel(ModificationType::Cloth);
    EXPECT_EQ(items(page), (std::vector<std::pair<int, std::string>>{{5, "Opened"}}));
    EXPECT_FALSE(page.selectedModification());
    // Now that cloth 6 is owned, the same call lists it after the default and can select it.
    page.initModificationPanel(ModificationType::Cloth);
    EXPECT_EQ(items(page), (std::vector<std::pair<int, std::string>>{{5, "Opened"}, {6, "Opened"}}));
    ASSERT_TRUE(page.selectedModification());
    EXPECT_EQ(page.selectedModification()->id, 6);
}

TEST_F(PetScenesTest, ADragAcrossThePetTurnsItThroughItsFacings) {
    SelectAnimalModificationScene& page = openPage();
    Animator* puppet = page.animalHolder().animalHero3D()->animator.get();
    ASSERT_TRUE(puppet);
    // Gives the pet time to settle, since the drags below are judged from this first facing.
    run("wait 1");
    EXPECT_EQ(puppet->facing(), Animator::Facing::FrontRight);
    // Half a unit of drag turns it a degree: 240 units turn it from the player's right to its back.
    run("drag spinner -240 0\nwait 1");
    EXPECT_EQ(puppet->facing(), Animator::Facing::BackRight);
    // Twice the first drag and the other way, so the pet ends 240 units beyond where it began, on
    // the opposite side.
    run("drag spinner 480 0\nwait 1");
    EXPECT_EQ(puppet->facing(), Animator::Facing::FrontLeft);
}

TEST_F(PetScenesTest, TheRowAndTheListKeepTheirSizesInBounds) {
    struct Row {
        float width;
        float cell;
    };
    // With 600 passed in, a width of 2000 is split into 3.5 cells of about 571, and 2600 into 4.5
    // of about 578. 1800 holds exactly three cells of 600, so the size stays as given.
    for (const Row& row : {Row{2000, 2000 / 3.5f}, Row{2600, 2600 / 4.5f}, Row{1800, 600}}) {
        EXPECT_FLOAT_EQ(SelectAnimalScene::cellWidthFor(row.width, 600), row.cell) << row.width;
    }
    EXPECT_FLOAT_EQ(SelectAnimalModificationScene::listBackgroundWidth(5, 1080, {2340, 1080}), 1020);
    // Twenty items reach the upper bound, which is 200 less than the 2340 passed in, whereas five
    // stay well below it.
    EXPECT_FLOAT_EQ(SelectAnimalModificationScene::listBackgroundWidth(20, 1080, {2340, 1080}), 2140);
}

TEST_F(PetScenesTest, ANewDayShowsItsCrystalsAndAtMostSixItems) {
    NewDayRewardInfo reward{.rewardCrystals = 1500};
    const Sprite* icon = Atlas::Instance().get("ui/crystal");
    ASSERT_NE(icon, nullptr);
    // Eight items are two more than the largest layout expected here. All share one icon, so the
    // test shows that six places are filled, not which items were dropped.
    reward.unlockedItems.assign(8, {icon});
    ModificationsRewardPopUp::createPopUp(scene(), {.newDayRewardInfo = reward});
    // The label groups thousands with a space, so 1500 reads as "1 500".
    run("expect-screen ModificationsRewardPopUp\nexpect-label rewardLabel \"1 500\"\nexpect-text \"New Day!\"");
    auto* popUp = Stage::Instance().root().findFirst<ModificationsRewardPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->node().find<StateLayout>("itemsState")->activeState(), "SixItems");
    // Places are numbered from 1 in the layout, not from 0.
    for (int place = 1; place <= 6; ++place) {
        const auto* sprite = popUp->node().find<SpriteWidget>("itemsState/SixItems/place" + std::to_string(place));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->sprite(), icon) << place;
    }
    // The button must also close the popup, not just be there.
    run("tap ModificationsRewardPopUp/okButton\nexpect-no ModificationsRewardPopUp");
}

} // namespace
} // namespace zovav
