/*
 * Fills the shared `Templates` registry with the map's scenes, pop-ups, heroes and widgets,
 * pairing each C++ type with a string. A template refers to a class by that string, as a tap
 * effect's root does with `TapEffect`, so the function has to run before a template that names one
 * of these classes is instantiated. The calls neither return anything that is used here nor read
 * one another's results. Components that code adds by itself, such as `ClickAction`, are not in
 * the list.
 */
#include "world/WorldClasses.h"

#include "shell/skeletal/Animator.h"
#include "stage/templates/Templates.h"
#include "world/map/ClickAction.h"
#include "world/map/FriendVisitScene.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform3D.h"
#include "world/map/MapBackgroundSound.h"
#include "world/map/SnapshotHandler.h"
#include "world/map/SnapshotPanel.h"
#include "world/map/WorldGameObjectsCounter.h"
#include "world/map/WorldRenderer.h"
#include "world/map/buildings/BuildingWidgets.h"
#include "world/map/config/MapConfig.h"
#include "world/map/heroes/AliceHero3D.h"
#include "world/map/heroes/AnimationStartSound.h"
#include "world/map/heroes/Butterflies.h"
#include "world/map/heroes/Grandparents.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/PetHeroes.h"
#include "world/map/heroes/Visitors.h"
#include "world/map/walking/WalkController.h"
#include "world/tasks/ChooseDecorPopUp.h"
#include "world/tasks/GameStoryPopUp.h"
#include "world/tasks/SomeTimeLaterViewer.h"
#include "world/tasks/TaskIcon.h"
#include "world/tasks/TaskPopUp.h"
#include "world/tasks/TasksActionViewer.h"
#include "world/tasks/TasksNewDayRoute.h"
#include "world/tasks/TimerPopUps.h"
#include "world/tasks/dialogs/DialogPhraseTyper.h"
#include "world/tasks/dialogs/FloatingDialogViewer.h"
#include "world/tasks/dialogs/MDialogHero.h"
#include "world/tasks/dialogs/MainDialogViewer.h"
#include "world/tasks/dialogs/MapNewTask.h"
#include "world/tasks/pets/AnimalsPreview.h"
#include "world/tasks/pets/ModificationsRewardPopUp.h"
#include "world/tasks/pets/PetScenes.h"

namespace zovav {

// The type is checked by the compiler but the name is a plain string, so nothing at build time
// notices when the two drift apart. If `TaskIcon` were renamed in C++, its string would still have
// to match what the templates say. Here each string is spelled exactly like its type. A new map
// class needs a line here, and its header above, only if a template is to name it.
void registerWorldClasses() {
    // `ClickAction::onClick` goes to this same instance to make a tap effect, so the names given
    // here are the ones that such a template can use.
    Templates& templates = Templates::Instance();
    // `GroupStates::getTimer` gets its timers from the renderer's `createTimer` and then places
    // them over an object of the group.
    templates.registerClass<BuildingTimer>("BuildingTimer");
    // The scene's `Bound` members look up their widgets by name, among them the renderer under
    // "world", so its template has to supply those names as well as this class.
    templates.registerClass<FriendVisitScene>("FriendVisitScene");
    templates.registerClass<SelectAnimalScene>("SelectAnimalScene");
    templates.registerClass<ModificationsRewardPopUp>("ModificationsRewardPopUp");
    templates.registerClass<SelectAnimalModificationScene>("SelectAnimalModificationScene");
    templates.registerClass<AnimalHolder>("AnimalHolder");
    templates.registerClass<AnimalChooseModeButton>("AnimalChooseModeButton");
    templates.registerClass<AnimalModificationSpinner>("AnimalModificationSpinner");
    templates.registerClass<ChooseModificationOneItem>("ChooseModificationOneItem");
    templates.registerClass<ChooseModificationInfoLabel>("ChooseModificationInfoLabel");
    templates.registerClass<AnimalMetaGameIcon>("AnimalMetaGameIcon");
    templates.registerClass<AnimalsRoot>("AnimalsRoot");
    // `GroupStates::createEditingArrow` keeps at most one of these for each map object.
    templates.registerClass<EditingArrow>("EditingArrow");
    templates.registerClass<IsoInput>("IsoInput");
    templates.registerClass<MapBackgroundSound>("MapBackgroundSound");
    templates.registerClass<WorldGameObjectsCounter>("WorldGameObjectsCounter");
    templates.registerClass<MainDialogViewer>("MainDialogViewer");
    // `MapConfig::Instance()` may be null: the tap and appear clip code test it, and go without
    // sound, effect or clip when there is none.
    templates.registerClass<MapConfig>("MapConfig");
    templates.registerClass<MapNewTask>("MapNewTask");
    templates.registerClass<MDialogHero>("MDialogHero");
    templates.registerClass<MDialogHerosHolder>("MDialogHerosHolder");
    templates.registerClass<MapDictionary>("MapDictionary");
    // The skeletal animator comes from the shell rather than from the map's own headers, but is
    // registered along with the map's classes.
    templates.registerClass<Animator>("Animator");
    templates.registerClass<IsoTransform3D>("IsoTransform3D");
    templates.registerClass<WalkController>("WalkController");
    templates.registerClass<GameStoryPopUp>("GameStoryPopUp");
    // The heroes are registered one by one under names of their own, so a template picks a
    // particular hero by its class name alone.
    templates.registerClass<GenericHero3D>("GenericHero3D");
    templates.registerClass<AliceHero3D>("AliceHero3D");
    templates.registerClass<GrannyHero3D>("GrannyHero3D");
    templates.registerClass<GrandpaHero3D>("GrandpaHero3D");
    templates.registerClass<CatOrchidHero3D>("CatOrchidHero3D");
    templates.registerClass<CatCloudHero3D>("CatCloudHero3D");
    templates.registerClass<CatPeachHero3D>("CatPeachHero3D");
    templates.registerClass<CatSimbaHero3D>("CatSimbaHero3D");
    templates.registerClass<DogMarthaHero3D>("DogMarthaHero3D");
    templates.registerClass<DogRaphaelHero3D>("DogRaphaelHero3D");
    templates.registerClass<DogCookieHero3D>("DogCookieHero3D");
    templates.registerClass<CatCandyHero3D>("CatCandyHero3D");
    templates.registerClass<KittyMimiHero3D>("KittyMimiHero3D");
    templates.registerClass<RacoonHero3D>("RacoonHero3D");
    templates.registerClass<CatOwnerHero3D>("CatOwnerHero3D");
    templates.registerClass<FriedrichHero3D>("FriedrichHero3D");
    templates.registerClass<GardenWorkerHero3D>("GardenWorkerHero3D");
    templates.registerClass<JacobHero3D>("JacobHero3D");
    templates.registerClass<LinHero3D>("LinHero3D");
    templates.registerClass<LucasHero3D>("LucasHero3D");
    templates.registerClass<NeighbourHero3D>("NeighbourHero3D");
    templates.registerClass<MomHero3D>("MomHero3D");
    templates.registerClass<GardenStylistHero3D>("GardenStylistHero3D");
    templates.registerClass<ButterflyController>("ButterflyController");
    templates.registerClass<ChooseDecorOneItem>("ChooseDecorOneItem");
    templates.registerClass<ChooseDecorPopUp>("ChooseDecorPopUp");
    templates.registerClass<AnimationSound>("AnimationSound");
    templates.registerClass<DialogPhraseTyper>("DialogPhraseTyper");
    templates.registerClass<FloatingDialogViewer>("FloatingDialogViewer");
    templates.registerClass<SnapshotHandler>("SnapshotHandler");
    templates.registerClass<SomeTimeLaterViewer>("SomeTimeLaterViewer");
    templates.registerClass<CompleteDayPopUp>("CompleteDayPopUp");
    templates.registerClass<NewDayPopUp>("NewDayPopUp");
    templates.registerClass<SpeedUpPopUp>("SpeedUpPopUp");
    templates.registerClass<ChestCoinsPopUp>("ChestCoinsPopUp");
    templates.registerClass<SnapshotPanel>("SnapshotPanel");
    templates.registerClass<SnapshotPicture>("SnapshotPicture");
    // Belongs on the root of a tap effect's template; `ClickAction` adds its own lifetime
    // component to the same node, and whichever finishes first takes the node away.
    templates.registerClass<TapEffect>("TapEffect");
    templates.registerClass<TaskIcon>("TaskIcon");
    templates.registerClass<TaskPopUp>("TaskPopUp");
    templates.registerClass<TaskPopUpOneRow>("TaskPopUpOneRow");
    templates.registerClass<TaskPopUpOneRowMultipleRewarded>("TaskPopUpOneRowMultipleRewarded");
    templates.registerClass<TasksActionViewer>("TasksActionViewer");
    templates.registerClass<TextTimer>("TextTimer");
    templates.registerClass<WorldRenderer>("WorldRenderer");
}

} // namespace zovav
