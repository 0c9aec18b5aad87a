/*
 * Keeps three flags, one for each arrow, and stores them together under one key. init starts the
 * read, and save writes the whole set whenever it turns a flag on.
 */
#include "world/tasks/pets/AnimalMetaGameTutorialManager.h"

#include "framework/storage/SecuredKeyValue.h"
#include "world/tasks/pets/AnimalModificationManager.h"

namespace zovav {

void AnimalMetaGameTutorialManager::AnimalMetaGameTutorialInfo::fromJSON(const JSONObject& json) {
    chooseLevelTutorial = json.getBool("chooseLevelTutorial");
    allAnimalsTutorial = json.getBool("allAnimalsTutorial");
    oneAnimalTutorial = json.getBool("oneAnimalTutorial");
}

JSONObject AnimalMetaGameTutorialManager::AnimalMetaGameTutorialInfo::toJSON() const {
    return JSONObject()
        .set("chooseLevelTutorial", chooseLevelTutorial)
        .set("allAnimalsTutorial", allAnimalsTutorial)
        .set("oneAnimalTutorial", oneAnimalTutorial);
}

Routine AnimalMetaGameTutorialManager::readMetagameTutorialInfo() {
    return SecuredKeyValue::readAsyncInto(STORAGE_KEY_METAGAME_TUTORIAL, this, &AnimalMetaGameTutorialManager::info_);
}

void AnimalMetaGameTutorialManager::writeMetagameTutorialInfo() const {
    SecuredKeyValue::writeAsyncLater(STORAGE_KEY_METAGAME_TUTORIAL, info_);
}

bool AnimalMetaGameTutorialManager::isTimeToShowChooseLevelTutorialArrow() const {
    // This arrow also waits for the pets to be available; the other two look at their flag alone.
    return AnimalModificationManager::Instance().isMetaGameAvailable() && !info_.chooseLevelTutorial;
}

void AnimalMetaGameTutorialManager::save(bool& flag) {
    // The flag is a member of info_, so writing info_ carries the change. One already set causes
    // no second write.
    if (!flag) {
        flag = true;
        writeMetagameTutorialInfo();
    }
}

} // namespace zovav
