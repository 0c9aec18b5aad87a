/*
 * Runs two scenes: a row of the unlocked pets, and the page of one pet, where its skins and cloths
 * are tried on, bought and worn. A click in the row loads the page, and the page's exit loads the
 * row again. On the page, selected_ is the look being tried and active_ the one worn, while
 * modificationItemIndex_ leads from a look's id to its item in modifications_. Buying, watching a
 * video and using an owned look all end in applyModification, which brings both up to date.
 */
#include "world/tasks/pets/PetScenes.h"

#include "backend/rewards/PaymentParams.h"
#include "economy/wallet/coins/BuyCoinsRoute.h"
#include "framework/loading/LoadingTasks.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "services/adverts/RewardedVideoViewer.h"
#include "shell/resources/SoundManager.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/Stage.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Layouts.h"
#include "stage/widgets/ScrollView.h"
#include "world/map/heroes/PetHeroes.h"
#include "world/tasks/pets/AnimalMetaGameTutorialManager.h"
#include "world/tasks/pets/AnimalModificationManager.h"

#include <algorithm>
#include <cmath>

namespace zovav {
namespace {

constexpr float kItemWidth = 190;
constexpr float kListPadding = 70;
constexpr float kItemGap = 10;
constexpr float kListMargin = 200;
constexpr std::string_view kSoundChooseModification = "toggle";

PurchaseReferer referer() {
    return {RefererCategory::SelectAnimalScene, ""};
}

} // namespace

// The pets' row

void SelectAnimalScene::openSelectAnimalScene() {
    LoadingScene::executeLoadingTaskInteractive("SelectAnimalScene::openSelectAnimalScene", LoadingStyle::Loading,
                                                LoadingTaskList::create({{getLoadingTask(), 100}}));
}

LoadingTaskPtr SelectAnimalScene::getLoadingTask() {
    return getOpenSceneLoadingTask<SelectAnimalScene>("SelectAnimalScene",
                                                      [](SelectAnimalScene& scene) { scene.init(); });
}

// Divides the row by MIN_ANIMALS_NUMBER first and by MAX_ANIMALS_NUMBER second, and takes the
// first width strictly between the two cell limits; a width equal to a limit is refused. When
// neither fits, editorWidth comes back unchanged.
float SelectAnimalScene::cellWidthFor(float rowWidth, float editorWidth) {
    for (const float count : {MIN_ANIMALS_NUMBER, MAX_ANIMALS_NUMBER}) {
        const float width = rowWidth / count;
        if (width > MIN_ANIMAL_CELL_WIDTH && width < MAX_ANIMAL_CELL_WIDTH) {
            return width;
        }
    }
    return editorWidth;
}

void SelectAnimalScene::configure(Attributes& attributes) {
    attributes.read("animalHolderTemplate", animalHolderPrefab_);
    attributes.read("music", music_);
}

void SelectAnimalScene::init() {
    get<GGButton>("exitButton").signalOnClick.add(this, [this] { onExitClick(); });
    get<GGButton>("coinsButton").signalOnClick.add(this, [this] { onCoinsClick(); });
    initAnimals();
    AnimalMetaGameAnalytics::logSimpleEvent(AnimalMetaGameEvent::OpenMetaGame);
    SoundManager::playBackgroundMusic(music_);
}

void SelectAnimalScene::initAnimals() {
    // The holders are plain pointers to cards in the grid, so they are dropped before the cards
    // are destroyed.
    animalHolders_.clear();
    Node& grid = get("animalsGrid");
    grid.destroyChildren();
    const bool arrowDue = AnimalMetaGameTutorialManager::Instance().isTimeToShowAllAnimalTutorialArrow();
    const std::vector<int> unlocked = AnimalModificationManager::Instance().getUnlockedAnimals();
    for (size_t i = 0; i < unlocked.size(); ++i) {
        // Only the first unlocked pet can get the arrow, however many are in the row.
        initAnimal(unlocked[i], arrowDue && i == 0);
    }
    // A row shorter than the screen stands in its middle; a longer one scrolls across the whole width.
    const float panel = get("scrollViewPanel").width();
    // The sum is taken over the grid's children, not animalHolders_, so cards without a character
    // count too. On a panel of 1280, three cards of 300 give a view of 900 and five give 1280; an
    // empty row takes the whole panel.
    float row = 0;
    for (const Node* card : grid.children()) {
        row += card->width();
    }
    get("scrollView").setWidth(row > 0 ? std::min(row, panel) : panel);
    get<ScrollView>("scrollView").resetPosition();
}

void SelectAnimalScene::initAnimal(int animalId, bool showArrow) {
    const SerAnimal* pet = AnimalModificationManager::Instance().getAnimal(animalId);
    auto* card = pet ? Templates::Instance().create<AnimalHolder>(animalHolderPrefab_, get("animalsGrid")) : nullptr;
    // A pet missing from the rules or a card that cannot be made adds nothing to the row; the
    // other pets still get theirs.
    if (!card) {
        return;
    }
    // The card's own width is read here as the fallback, before the next line overwrites it.
    const float cell = cellWidthFor(get("scrollViewPanel").width(), card->node().width());
    card->node().setWidth(cell);
    if (GGButton* button = card->animalButton()) {
        // The id is captured by value because the click comes long after this call has returned.
        // It is connected ahead of the check for a character, so an empty card can be clicked as
        // well.
        button->signalOnClick.add(this, [this, animalId] { OnAnimalClick(animalId); });
    }
    card->createAnimal(*pet);
    if (!card->animalHero3D()) {
        return; // It keeps its place in the row, empty.
    }
    // Only cards with a character are kept, so a position here can differ from the position in the
    // row.
    animalHolders_.push_back(card);
    if (showArrow) {
        card->showTutorialArrow();
    }
    card->setCurrentModifications();
}

void SelectAnimalScene::onStartBeforeVisible() {
    get("animals").setActive(true);
}

void SelectAnimalScene::onStartFullyVisible() {
    areClicksAllowed_ = true;
}

void SelectAnimalScene::OnAnimalClick(int animalId) {
    // The order of the tests matters. A click before the scene is fully visible stops at the first
    // one and leaves hideStarted_ false, so a later click still works. After that the exchange
    // lets a single click through, and onExitClick shares the flag, so a pet and the exit cannot
    // both start a load.
    if (!areClicksAllowed_ || std::exchange(hideStarted_, true)) {
        return;
    }
    // A click on any pet saves the tutorial, not just one on the card with the arrow.
    AnimalMetaGameTutorialManager::Instance().saveAllAnimalsTutorial();
    get("animals").setActive(false);
    LoadingScene::executeLoadingTaskInteractive(
        "SelectAnimalScene::loadSelectAnimalModificationScene", LoadingStyle::Loading,
        LoadingTaskList::create({{SelectAnimalModificationScene::getLoadingTask({.animalId = animalId}), 100}}));
}

void SelectAnimalScene::onExitClick() {
    if (!areClicksAllowed_ || std::exchange(hideStarted_, true)) {
        return;
    }
    get("animals").setActive(false);
    LevelManager::openChooseLevelScene();
}

void SelectAnimalScene::onCoinsClick() {
    BuyCoinsRoute::of(*this).startBuyCoinsRoute(referer());
}

// A pet's page

LoadingTaskPtr SelectAnimalModificationScene::getLoadingTask(const Params& params) {
    // The parameters are copied into the callback, since it runs after this function has returned
    // and the caller's object may be gone.
    return getOpenSceneLoadingTask<SelectAnimalModificationScene>(
        "SelectAnimalModificationScene", [params](SelectAnimalModificationScene& scene) { scene.init(params); });
}

// Takes the width the items want, capped by the room on the screen. Three items want 3 * 190 + 70
// = 640. On a safe area 1280 wide, with activeHeight equal to its height, the room is 1280 - 200 =
// 1080, so five items (1020) still fit, while six (1210) are cut to 1080 and have to scroll.
float SelectAnimalModificationScene::listBackgroundWidth(int items, float activeHeight, glm::vec2 safeArea) {
    const float wanted = static_cast<float>(items) * kItemWidth + kListPadding;
    const float room = std::floor(activeHeight / safeArea.y * safeArea.x) - kListMargin;
    return std::min(wanted, room);
}

void SelectAnimalModificationScene::configure(Attributes& attributes) {
    attributes.read("itemTemplate", oneItemPrefab_);
    attributes.read("music", music_);
}

void SelectAnimalModificationScene::init(const Params& params) {
    params_ = params;
    // An unknown id leaves this null. The page still opens, but its list stays empty, so selected_
    // is never set and the buy, video and use buttons do nothing.
    animalInfo_ = AnimalModificationManager::Instance().getAnimal(params.animalId);
    if (animalInfo_) {
        animalHolder().createAnimal(*animalInfo_);
    }
    // The holder has its character only after createAnimal, so the spinner is connected after it.
    get<AnimalModificationSpinner>("spinner").setAnimal(animalHolder().animalHero3D());
    get<GGButton>("exitButton").signalOnClick.add(this, [this] { onExitClick(); });
    get<GGButton>("coinsButton").signalOnClick.add(this, [this] { onCoinsClick(); });
    get<GGButton>("infoPanel/buyButton").signalOnClick.add(this, [this] { onBuyClick(); });
    get<GGButton>("infoPanel/videoButton").signalOnClick.add(this, [this] { onVideoClick(); });
    get<GGButton>("infoPanel/useButton").signalOnClick.add(this, [this] { onUseClick(); });
    for (auto [id, type] : {std::pair{"changeClothButton", ModificationType::Cloth},
                            std::pair{"changeSkinButton", ModificationType::Skin}}) {
        auto& button = get<AnimalChooseModeButton>(id);
        button.createChooseModeButton(type);
        // The capture refers to the button widget itself, not to the loop's local name, so it
        // stays good after the loop for as long as the widget lives.
        button.signalAnimalChooseModeClick.add(this, [this, &button] { onModeClick(button); });
    }
    get<ScrollView>("scroll").signalOnPress.add(this, [this](const Touch&) { hideInfoPanel(); });
    hideInfoPanel();
    // Only the starting type is set here; the list itself is built by onStartBeforeVisible from
    // this field.
    currentModificationType_ = ModificationType::Skin;
    get<AnimalChooseModeButton>("changeSkinButton").enableButton();
    get<AnimalChooseModeButton>("changeClothButton").disableButton();
    AnimalMetaGameAnalytics::logAnimalEvent(AnimalMetaGameEvent::OpenAnimalPage, params.animalId);
    SoundManager::playBackgroundMusic(music_);
}

void SelectAnimalModificationScene::onStartBeforeVisible() {
    initModificationPanel(currentModificationType_);
}

void SelectAnimalModificationScene::onStartFullyVisible() {
    areClicksAllowed_ = true;
    // The list is built a second time, so the items are new ones and the selection starts again
    // from the worn look.
    initModificationPanel(currentModificationType_);
}

void SelectAnimalModificationScene::onModeClick(AnimalChooseModeButton& button) {
    const ModificationType type = button.modificationType();
    // A press on the type already shown returns before the rebuild, so the look being tried and
    // the scroll position stay.
    if (type == currentModificationType_) {
        return;
    }
    get<StateLayout>("background").setState(type == ModificationType::Cloth ? "Cloth" : "Skin");
    get<AnimalChooseModeButton>(type == ModificationType::Cloth ? "changeSkinButton" : "changeClothButton")
        .disableButton();
    currentModificationType_ = type;
    initModificationPanel(type);
}

// Returns null for a look that the list leaves out, which callers must expect. The pointer is good
// only until initModificationPanel next destroys the items.
ChooseModificationOneItem* SelectAnimalModificationScene::itemOf(int modificationId) const {
    const auto found = modificationItemIndex_.find(modificationId);
    return found == modificationItemIndex_.end() ? nullptr : modifications_[found->second];
}

void SelectAnimalModificationScene::initModificationPanel(ModificationType type) {
    currentModificationType_ = type;
    animalHolder().setCurrentModifications();
    // The pointers, the index and both looks are cleared along with the items they belong to; an
    // old index would lead itemOf to the wrong item or past the end.
    modifications_.clear();
    hideInfoPanel();
    Node& list = get("itemList");
    list.destroyChildren();
    get<ScrollView>("scroll").resetPosition();
    modificationItemIndex_.clear();
    selected_.reset();
    active_.reset();
    if (!animalInfo_) {
        return;
    }
    AnimalModificationManager& pets = AnimalModificationManager::Instance();
    int index = 0;
    for (const SerModification* modification : animalInfo_->getAllModificationsOfType(type)) {
        // The index grows only for looks that are shown, so it matches the place in
        // modifications_, not the place in the pet's own list.
        if (modification->dayToOpen <= 0 && pets.canUseModification(params_.animalId, *modification)) {
            initModificationItem(*modification, index++);
        }
    }
    // The marking comes before the selection is refreshed, because showInfoPanel reads isVideo to
    // decide what the panel offers.
    updateModificationsIfVideoNeeded();
    updateActiveModification();
    // A worn look that the list does not show is neither selected nor scrolled to.
    if (active_ && itemOf(active_->id)) {
        selected_ = active_;
    }
    const glm::vec2 screen = Stage::Instance().screenSize();
    // The scroll panel below is 80 narrower than this: for three items 640 - 80 = 560, which is
    // three items of 190 less one gap of 10.
    const float width = listBackgroundWidth(index, screen.y, screen);
    get("listBackground").setWidth(width);
    get("scrollPanel").setWidth(width - kListPadding - kItemGap);
    refreshSelectedModification();
}

void SelectAnimalModificationScene::initModificationItem(const SerModification& modification, int index) {
    modificationItemIndex_[modification.id] = index;
    auto* item = Templates::Instance().create<ChooseModificationOneItem>(oneItemPrefab_, get("itemList"));
    if (!item) {
        return;
    }
    item->init(params_.animalId, modification);
    item->setSelected(false);
    // The click holds its own copy of the look, so it does not depend on the reference passed in.
    item->button().signalOnClick.add(this, [this, modification] {
        setSelectedModification(modification);
        onItemSelected(modification);
    });
    item->setModificationSprite(AnimalModificationManager::getModificationIcon(modification));
    modifications_.push_back(item);
}

void SelectAnimalModificationScene::updateModificationsIfVideoNeeded() {
    // An item for a video that the list leaves out, being for a later day, must not stop the marking: the ones after
    // it would sell for nothing in coins.
    for (const SerModification* modification : animalInfo_->getAllModificationsOfType(currentModificationType_)) {
        // Only a look that is free and not the default is marked for video; a free default is
        // passed over.
        if (!modification->isFree || modification->isDefault) {
            continue;
        }
        if (ChooseModificationOneItem* item = itemOf(modification->id)) {
            item->isVideo = true;
            item->updateLayout();
        }
    }
}

void SelectAnimalModificationScene::updateActiveModification() {
    AnimalModificationManager& pets = AnimalModificationManager::Instance();
    const ModificationInfo worn = pets.getCurrentModificationByType(params_.animalId, currentModificationType_);
    const SerModification* definition = pets.getDetailedModification(params_.animalId, worn.modificationId);
    // Without a definition active_ keeps its value, which is empty when the list has just been
    // rebuilt.
    if (!definition) {
        return;
    }
    if (!pets.isModificationPurchased(params_.animalId, definition->id)) {
        // Put on from a reward whose grant has not arrived: it is the player's, at no cost.
        pets.buyModificationForVideo(params_.animalId, definition->id);
        pets.setModification(params_.animalId, definition->id);
    }
    setActiveModification(*definition);
}

void SelectAnimalModificationScene::setActiveModification(const SerModification& modification) {
    // Every item is laid out again, not only the newly worn one, so the item worn before is
    // refreshed too.
    for (ChooseModificationOneItem* item : modifications_) {
        item->updateLayout();
    }
    active_ = modification;
}

void SelectAnimalModificationScene::refreshSelectedModification() {
    if (!selected_) {
        return;
    }
    // A copy is needed because setSelectedModification assigns to selected_ while still reading
    // its argument.
    const SerModification modification = *selected_;
    setSelectedModification(modification);
    onItemSelected(modification);
    updateModificationsIfVideoNeeded();
}

// Tries a look on: the holder's pet wears it, but the manager is not told, so nothing is bought or
// put on for good. On a refresh the old and the new item are the same one, which is switched off
// and then on again.
void SelectAnimalModificationScene::setSelectedModification(const SerModification& modification) {
    if (selected_) {
        // The look selected before may have no item in the list, and then there is nothing to
        // switch off.
        if (ChooseModificationOneItem* previous = itemOf(selected_->id)) {
            previous->setSelected(false);
        }
    }
    if (ChooseModificationOneItem* item = itemOf(modification.id)) {
        item->setSelected(true);
    }
    selected_ = modification;
    animalHolder().setAnimalModification({modification.id, modification.modificationType});
    SoundManager::playEffect(kSoundChooseModification);
}

void SelectAnimalModificationScene::onItemSelected(const SerModification& modification) {
    ChooseModificationOneItem* item = itemOf(modification.id);
    if (!item) {
        hideInfoPanel();
        return;
    }
    // Scrolling comes first, because showInfoPanel places the panel by the item's position at that
    // moment.
    get<ScrollView>("scroll").bringIntoView(item->node());
    showInfoPanel(modification);
}

void SelectAnimalModificationScene::showInfoPanel(const SerModification& modification) {
    ChooseModificationOneItem* item = itemOf(modification.id);
    Node& panel = get("infoPanel");
    get<ChooseModificationInfoLabel>("infoPanel")
        .setModificationInfo(params_.animalId, modification, item && item->isVideo);
    if (item) {
        // The item and the panel have different parents, so the item's world position is turned
        // into the coordinates of the panel's parent. Only x is taken; the panel keeps its height
        // on the screen.
        panel.setX(panel.parent()->toLocal(item->node().worldPosition()).x);
    }
    panel.setActive(true);
}

void SelectAnimalModificationScene::hideInfoPanel() {
    get("infoPanel").setActive(false);
}

void SelectAnimalModificationScene::onBuyClick() {
    if (!selected_) {
        return;
    }
    const SerModification modification = *selected_;
    AnimalModificationManager& pets = AnimalModificationManager::Instance();
    // A look already owned is put on at once, without asking for coins.
    if (pets.isModificationPurchased(params_.animalId, modification.id)) {
        return applyModification(modification);
    }
    // The answer can come after the player has selected something else, so the callback works on
    // the copy made at the click. Having enough coins is not yet a purchase: the look is put on
    // only if buyModification succeeds too.
    EnsureEnoughCoinsRoute::ensureEnough(modification.price, referer(), owned(this, [this, modification](bool enough) {
                                             if (enough && AnimalModificationManager::Instance().buyModification(
                                                               params_.animalId, modification.id, false)) {
                                                 applyModification(modification);
                                             }
                                         }));
}

void SelectAnimalModificationScene::onVideoClick() {
    if (!selected_) {
        return;
    }
    const SerModification modification = *selected_;
    const RewardedVideoReferrer referrer = modification.modificationType == ModificationType::Skin
                                               ? RewardedVideoReferrer::AnimalSkin
                                               : RewardedVideoReferrer::AnimalCloth;
    RewardedVideoViewer::showVideoRoute(
        referrer, owned(this, [this, modification](bool watched) {
            // A video that was not watched to the reward, or a grant that fails, changes nothing:
            // the look stays selected but is not put on.
            if (watched &&
                AnimalModificationManager::Instance().buyModificationForVideo(params_.animalId, modification.id)) {
                applyModification(modification);
            }
        }));
}

void SelectAnimalModificationScene::onUseClick() {
    if (selected_) {
        applyModification(*selected_);
    }
}

// Makes a look the worn one. The argument may be selected_ itself, as in onUseClick, so it is not
// read after the refresh has begun.
void SelectAnimalModificationScene::applyModification(const SerModification& modification) {
    if (!AnimalModificationManager::Instance().setModification(params_.animalId, modification.id)) {
        return;
    }
    // active_ and the items are updated first; the refresh then opens the info panel again, so
    // that it is filled from the new state.
    updateActiveModification();
    refreshSelectedModification();
}

void SelectAnimalModificationScene::onExitClick() {
    // The same guard as in the row: nothing before the page is fully visible, and one exit at
    // most.
    if (!areClicksAllowed_ || std::exchange(hideStarted_, true)) {
        return;
    }
    get("animalHolder").setActive(false);
    SelectAnimalScene::openSelectAnimalScene();
}

void SelectAnimalModificationScene::onCoinsClick() {
    BuyCoinsRoute::of(*this).startBuyCoinsRoute(referer());
}

} // namespace zovav
