/*
 * Registers the level's scene, pop-up and end-scene classes with `Templates`, each under a string
 * that equals its class name. A template can use one of these classes only after this has run.
 */
#include "level/LevelClasses.h"

#include "level/end/EndLevelScene.h"
#include "level/end/Stars.h"
#include "level/features/MainLevelFeature.h"
#include "level/popups/HintForStarterBoostersPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "level/scene/MouseInput.h"
#include "level/scene/ScorePanel.h"
#include "level/scene/SettingsPanel.h"
#include "level/scene/SkipPanel.h"
#include "stage/templates/Templates.h"

namespace zovav {

// The strings are written by hand, so renaming a class does not change the name it is registered
// under. A new class that a template should use needs a line of its own here.
void registerLevelClasses() {
    Templates& templates = Templates::Instance();
    templates.registerClass<LevelScene>("LevelScene");
    templates.registerClass<MouseInput>("MouseInput");
    templates.registerClass<ScorePanel>("ScorePanel");
    templates.registerClass<ScoreAims>("ScoreAims");
    templates.registerClass<ScoreAim>("ScoreAim");
    templates.registerClass<BoosterPanel>("BoosterPanel");
    templates.registerClass<SettingsPanel>("SettingsPanel");
    templates.registerClass<SettingsButton>("SettingsButton");
    templates.registerClass<SkipPanel>("SkipPanel");
    templates.registerClass<GirlEndLevel>("GirlEndLevel");
    templates.registerClass<MainLevelSceneComponent>("MainLevelSceneComponent");

    // The pop-ups around an attempt, with the panel and component used beside them.
    templates.registerClass<LevelPopUp>("LevelPopUp");
    templates.registerClass<StartingBoosterPanel>("StartingBoosterPanel");
    templates.registerClass<MainLevelPopUpComponent>("MainLevelPopUpComponent");
    templates.registerClass<HintForStarterBoostersPopUp>("HintForStarterBoostersPopUp");
    templates.registerClass<AimLevelPopUp>("AimLevelPopUp");
    templates.registerClass<LoseLevelPopUp>("LoseLevelPopUp");

    // The end scene and its stars, from `level/end`.
    templates.registerClass<EndLevelScene>("EndLevelScene");
    templates.registerClass<WinModeEndLevelScene>("WinModeEndLevelScene");
    templates.registerClass<StarsQuantityAutoupdate>("StarsQuantityAutoupdate");
    templates.registerClass<StarsFlyAnimation>("StarsFlyAnimation");
}

} // namespace zovav
