#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/gallery/FilmStrip.h"
#include "stage/widgets/Panel.h"
#include "world/tasks/pets/AnimalModificationManager.h"
#include "world/tasks/pets/AnimalModificationRules.h"
#include "world/tasks/pets/AnimalsPreview.h"
#include "world/tasks/pets/ModificationsRewardPopUp.h"

#include <fmt/format.h>

#include <algorithm>

namespace zovav {
namespace {

/// Into day 6, which brings all three pets.
constexpr const char* kAllPets =
    "finish-tasks 111\nrestart\nwait-loaded\ntap pets-button/button\nexpect-screen SelectAnimalScene\n";
constexpr const char* kDogsPage =
    "finish-tasks 111\nrestart\nwait-loaded\ntap pets-button/button\nexpect-screen SelectAnimalScene\n"
    "tap animal-card/animalButton\nexpect-screen SelectAnimalModificationScene\n";

/// Every pet of the book in each of its looks, as the book's authors preview them.
void showBook(Driver& driver) {
    Node& sheet = FilmStrip::coverScreen(driver);
    const SerAllAnimals& book = AnimalModificationRules::Instance().rules();
    int columns = 0;
    for (const SerAnimal& pet : book.animals) {
        columns = std::max(columns, static_cast<int>(pet.modifications().size()));
    }
    const glm::ivec2 grid{std::max(columns, 1), std::max(static_cast<int>(book.animals.size()), 1)};
    int index = 0;
    for (const SerAnimal& pet : book.animals) {
        int column = 0;
        for (const SerModification& look : pet.modifications()) {
            // A row is a pet; each frame names its look as the book does, in words rather than as an id.
            std::string caption = look.modificationName;
            std::ranges::replace(caption, '_', ' ');
            Node& frame = FilmStrip::addFrame(sheet, index + column++, grid, caption);
            Node& stand = frame.addChild();
            stand.setY(frame.rect().min.y + 40);
            stand.add<AnimalsRoot>().previewAnimal(pet, look);
        }
        index += grid.x;
    }
}

} // namespace

void addPetsGallery(Gallery& gallery) {
    gallery.add("pets/SelectAnimalScene", kAllPets).seconds = 1;
    gallery.add("pets/SelectAnimalModificationScene-skins", kDogsPage).seconds = 1;
    gallery.add("pets/SelectAnimalModificationScene-clothes", std::string(kDogsPage) + "tap changeClothButton/button\n")
        .seconds = 1;
    gallery
        .add("pets/SelectAnimalModificationScene-buy",
             std::string(kDogsPage) + "tap itemList/pet-item[1]/button\nexpect infoPanel/buyButton\n")
        .seconds = 1;
    gallery
        .add("pets/SelectAnimalModificationScene-video",
             std::string(kDogsPage) + "tap itemList/pet-item[2]/button\nexpect infoPanel/videoButton\n")
        .seconds = 1;
    // Each pet turns from a three-quarter front view and shows its back after about a second: catch it facing us.
    gallery.add("pets/Book", showBook).seconds = 0.5f;
    // A day that opens four of the pets' skins and cloths, with its crystals.
    gallery.add("pets/ModificationsRewardPopUp", [](Driver& driver) {
        NewDayRewardInfo reward{.rewardCrystals = 25};
        AnimalModificationManager& pets = AnimalModificationManager::Instance();
        for (int animal = 1; animal <= 3 && reward.unlockedItems.size() < 4; ++animal) {
            for (int modification = 2; modification <= 8 && reward.unlockedItems.size() < 4; modification += 3) {
                if (const Sprite* icon = pets.getModificationIcon(animal, modification)) {
                    reward.unlockedItems.push_back({icon});
                }
            }
        }
        ModificationsRewardPopUp::createPopUp(driver.scene(), {.newDayRewardInfo = reward});
    });
}

} // namespace zovav
