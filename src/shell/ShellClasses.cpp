/*
 * Registers the shell's component classes with the template system under the names that templates
 * use for them, and then ties a few attributes to some of those classes. It all goes into the one
 * Templates singleton, so this has to run before a template that uses these names is built. A new
 * shell component needs its header above and a line below.
 */
#include "shell/ShellClasses.h"

#include "shell/popups/InfoPopUp.h"
#include "shell/popups/MessagePopUp.h"
#include "shell/popups/PopUpFrame.h"
#include "shell/resources/GlobalIconStorage.h"
#include "shell/resources/LoadPrefabFromFile.h"
#include "shell/resources/PrefabDictionary.h"
#include "shell/scenes/LoadingBar.h"
#include "shell/scenes/LoadingOverlay.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/scenes/ToastViewer.h"
#include "shell/skeletal/UISkeletal.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tween/IdleMotions.h"
#include "shell/tween/UTweenManager.h"
#include "shell/widgets/BlackOverlay.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/CheckBoxes.h"
#include "shell/widgets/ChildPrefab.h"
#include "shell/widgets/StateLayout.h"
#include "stage/templates/Templates.h"

namespace zovav {

void registerShellClasses() {
    registerSkeletalClasses();

    // Nothing but these lines ties a name to its type, and the compiler does not compare the two.
    // When a class is renamed, its string must stay as the templates spell it, or they must change
    // along with it.
    Templates& templates = Templates::Instance();
    templates.registerClass<LoadingScene>("LoadingScene");
    templates.registerClass<LoadingBar>("LoadingBar");
    templates.registerClass<LoadingLevelController>("LoadingLevelController");
    templates.registerClass<LoadingOverlay>("LoadingOverlay");
    templates.registerClass<ToastViewer>("ToastViewer");

    // The frame and background of pop-ups are registered beside the ready-made pop-ups, as
    // templates refer to each by its own name.
    templates.registerClass<PopUpHolder>("PopUpHolder");
    templates.registerClass<PopUpBackground>("PopUpBackground");
    templates.registerClass<MessagePopUp>("MessagePopUp");
    templates.registerClass<InfoPopUp>("InfoPopUp");

    templates.registerClass<BlackOverlay>("BlackOverlay");
    templates.registerClass<GGButton>("GGButton");
    templates.registerClass<CandyButton>("CandyButton");
    templates.registerClass<CheckBox>("CheckBox");
    templates.registerClass<ButtonCheckbox>("ButtonCheckbox");
    templates.registerClass<CheckboxGroup>("CheckboxGroup");
    templates.registerClass<OneAvatarButton>("OneAvatarButton");
    templates.registerClass<ChildPrefab>("ChildPrefab");
    templates.registerClass<StateLayout>("StateLayout");
    templates.registerClass<StateLayoutNode>("StateLayoutNode");

    templates.registerClass<UTweenManager>("UTweenManager");
    templates.registerClass<AnimationPulseBigSmall>("AnimationPulseBigSmall");
    templates.registerClass<RotateForever>("RotateForever");

    templates.registerClass<Tutorial>("Tutorial");
    templates.registerClass<TutorialContent>("TutorialContent");
    templates.registerClass<TutorialOverlay>("TutorialOverlay");
    templates.registerClass<TutorialArrow>("TutorialArrow");
    templates.registerClass<TutorialGirl>("TutorialGirl");

    templates.registerClass<GlobalIconStorage>("GlobalIconStorage");
    templates.registerClass<IconStorage>("IconStorage");
    templates.registerClass<PrefabStorage>("PrefabStorage");
    templates.registerClass<LoadingPrefabHolder>("LoadingPrefabHolder");
    // Each kind of asset has a builder class of its own, so support for another kind takes another
    // registration.
    templates.registerClass<PrefabDictionaryBuilder_Sprite>("PrefabDictionaryBuilder_Sprite");
    templates.registerClass<PrefabDictionaryBuilder_AudioClip>("PrefabDictionaryBuilder_AudioClip");
    templates.registerClass<PrefabDictionaryBuilder_SceneObject>("PrefabDictionaryBuilder_SceneObject");
    templates.registerClass<PrefabDictionaryBuilder_SkeletalFile>("PrefabDictionaryBuilder_SkeletalFile");

    // The second argument is a registered name, not a C++ type, so it must match a string used
    // above exactly. "spin", for example, stands for RotateForever.
    templates.registerAttribute("when", "StateLayoutNode");
    templates.registerAttribute("pulse", "AnimationPulseBigSmall");
    templates.registerAttribute("spin", "RotateForever");
}

} // namespace zovav
