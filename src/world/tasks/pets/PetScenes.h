#pragma once

#include "framework/loading/LoadingTask.h"
#include "shell/scenes/GameScene.h"
#include "world/tasks/pets/PetWidgets.h"

#include <map>
#include <vector>

namespace zovav {

class ScrollView;

/// The pets that have joined the house, in a row to scroll through. A tap on one opens its page; the hub's pets
/// button opens this, and it goes back to the hub.
class SelectAnimalScene : public GameScene {
public:
    static constexpr float MIN_ANIMALS_NUMBER = 3.5f;
    static constexpr float MAX_ANIMALS_NUMBER = 4.5f;
    static constexpr float MIN_ANIMAL_CELL_WIDTH = 550;
    static constexpr float MAX_ANIMAL_CELL_WIDTH = 700;

    static void openSelectAnimalScene();
    static LoadingTaskPtr getLoadingTask();

    /// The row's cell for a row this wide: 3.5 pets to it, else 4.5, else the template's.
    static float cellWidthFor(float rowWidth, float editorWidth);

    const std::vector<AnimalHolder*>& animalHolders() const { return animalHolders_; }
    void OnAnimalClick(int animalId);
    void onExitClick();

protected:
    /// Attributes: `animalHolderTemplate`, `music`.
    void configure(Attributes& attributes) override;
    void onStartBeforeVisible() override;
    void onStartFullyVisible() override;

private:
    void init();
    void initAnimals();
    void initAnimal(int animalId, bool showArrow);
    void onCoinsClick();

    std::string animalHolderPrefab_;
    std::string music_;
    std::vector<AnimalHolder*> animalHolders_;
    bool hideStarted_ = false;
    bool areClicksAllowed_ = false;
};

/// One pet, large, with its skins or its cloths in a list: a tap dresses the pet to try it on, and the panel over
/// the item buys it for coins or a video, or puts it on. It goes back to the pets' row.
class SelectAnimalModificationScene : public GameScene {
public:
    struct Params {
        int animalId = 0;
    };

    static LoadingTaskPtr getLoadingTask(const Params& params);

    /// The list's backing: as wide as its items, but no wider than the screen allows.
    static float listBackgroundWidth(int items, float activeHeight, glm::vec2 safeArea);

    void initModificationPanel(ModificationType type);
    void setSelectedModification(const SerModification& modification);
    void onItemSelected(const SerModification& modification);
    void onBuyClick();
    void onVideoClick();
    void onUseClick();
    void onExitClick();

    ModificationType currentModificationType() const { return currentModificationType_; }
    const std::vector<ChooseModificationOneItem*>& modifications() const { return modifications_; }
    const SerModification* selectedModification() const { return selected_ ? &*selected_ : nullptr; }
    AnimalHolder& animalHolder() const { return get<AnimalHolder>("animalHolder"); }

protected:
    /// Attribute: `itemTemplate`, `music`.
    void configure(Attributes& attributes) override;
    void onStartBeforeVisible() override;
    void onStartFullyVisible() override;

private:
    void init(const Params& params);
    void onModeClick(AnimalChooseModeButton& button);
    void initModificationItem(const SerModification& modification, int index);
    void updateModificationsIfVideoNeeded();
    void updateActiveModification();
    void setActiveModification(const SerModification& modification);
    void refreshSelectedModification();
    void showInfoPanel(const SerModification& modification);
    void hideInfoPanel();
    void applyModification(const SerModification& modification);
    void onCoinsClick();
    ChooseModificationOneItem* itemOf(int modificationId) const;

    std::string oneItemPrefab_;
    std::string music_;
    Params params_;
    const SerAnimal* animalInfo_ = nullptr;
    std::vector<ChooseModificationOneItem*> modifications_;
    std::map<int, int> modificationItemIndex_;
    std::optional<SerModification> selected_;
    std::optional<SerModification> active_;
    ModificationType currentModificationType_ = ModificationType::Skin;
    bool areClicksAllowed_ = false;
    bool hideStarted_ = false;
};

} // namespace zovav
