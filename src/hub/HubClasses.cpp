/*
 * Registers the hub's scene, pop-ups and buttons with the shared `Templates` instance, each under
 * a text name.
 */
#include "hub/HubClasses.h"

#include "hub/consent/TermsOfService.h"
#include "hub/prompts/StarsPopUp.h"
#include "hub/scene/ChooseLevelScene.h"
#include "hub/settings/LanguageSettingPopUp.h"
#include "hub/settings/ProfilePopUps.h"
#include "hub/settings/SettingsPopUp.h"
#include "stage/templates/Templates.h"

namespace zovav {

void registerHubClasses() {
    Templates& templates = Templates::Instance();
    // The compiler can't check these strings against anything. Renaming a class leaves its
    // registered name as it was, and the name must stay equal to the one used elsewhere, as
    // `TermsOfServicePopUp::createPopUp` does.
    templates.registerClass<ChangePlayerNamePopUp>("ChangePlayerNamePopUp");
    templates.registerClass<ChooseLevelScene>("ChooseLevelScene");
    templates.registerClass<EditProfilePopUp>("EditProfilePopUp");
    templates.registerClass<OneLanguageButton>("OneLanguageButton");
    templates.registerClass<PlayButton>("PlayButton");
    templates.registerClass<LanguageSettingPopUp>("LanguageSettingPopUp");
    templates.registerClass<SettingsPopUp>("SettingsPopUp");
    templates.registerClass<StarsPopUp>("StarsPopUp");
    templates.registerClass<TermsOfServicePopUp>("TermsOfServicePopUp");
}

} // namespace zovav
