/*
 * Gives each language button its tick and its click. A click moves the tick, stores the language
 * and reopens the hub with the translation's loading task, so the texts are built anew.
 */
#include "hub/settings/LanguageSettingPopUp.h"

#include "framework/text/Translation.h"
#include "level/LevelManager.h"
#include "shell/scenes/LoadingScene.h"
#include "stage/templates/Attributes.h"

namespace zovav {

void OneLanguageButton::configure(Attributes& attributes) {
    attributes.read("languageToSet", languageToSet_);
}

void OneLanguageButton::onStart() {
    node().ensure<GGButton>().signalOnClick.add(this, &OneLanguageButton::onClick);
    checkMark_->setActive(Translation::Instance().language() == languageToSet_);
}

void OneLanguageButton::onClick() {
    // Drops further taps while the reload is under way.
    if (LoadingScene::IsInteractiveLoadingActive()) {
        return;
    }
    // Goes over the buttons under the same parent, this one included, so exactly one of them is
    // left ticked.
    for (OneLanguageButton* button : node().parent()->findAll<OneLanguageButton>()) {
        button->checkMark_->setActive(button == this);
    }
    Translation::saveLanguage(languageToSet_);
    Translation::resetLanguage();
    LevelManager::openChooseLevelScene({}, Translation::Instance().getLoadingTask());
}

PopUpRequest<LanguageSettingPopUp> LanguageSettingPopUp::createPopUp(GameScene& parent) {
    return openPopUp<LanguageSettingPopUp>(parent, "LanguageSettingPopUp");
}

} // namespace zovav
