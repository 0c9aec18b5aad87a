/*
 * Fills one process-wide rulesObject_ from JSON by either of two paths: a coroutine that a loading
 * task runs, or a blocking read that rules() falls back on. A null rulesObject_ means nothing is
 * loaded yet, and each later load or setRules() replaces the object that is held.
 */
#include "world/tasks/pets/AnimalModificationRules.h"

#include "framework/json/JsonResource.h"
#include "framework/loading/LoadingTasks.h"
#include "platform/Log.h"

namespace zovav {

AnimalModificationRules& AnimalModificationRules::Instance() {
    static AnimalModificationRules instance;
    return instance;
}

LoadingTaskPtr AnimalModificationRules::getLoadingTask() {
    return LoadingTaskCoroutine::create([this](CallbackPercents progress) { return loadAsync(std::move(progress)); });
}

Routine AnimalModificationRules::loadAsync(CallbackPercents progress) {
    JsonResource::Result<SerAllAnimals> result;
    Routine reading = JsonResource::readResourceFromFileMultithreaded(FILE_NAME, std::move(progress), result);
    co_await std::move(reading);
    // With no value, rulesObject_ stays as it was; if that is null, the next rules() call reads
    // the file itself.
    if (result.value) {
        rulesObject_ = std::make_unique<SerAllAnimals>(std::move(*result.value));
    }
}

void AnimalModificationRules::load() {
    try {
        rulesObject_ = std::make_unique<SerAllAnimals>(JsonResource::readResourceFromFile<SerAllAnimals>(FILE_NAME));
    } catch (const std::exception& failure) {
        Log::exception(failure);
        // Read as an empty book once, not again at every look-up of a pet.
        rulesObject_ = std::make_unique<SerAllAnimals>();
    }
}

const SerAllAnimals& AnimalModificationRules::rules() {
    if (!rulesObject_) {
        load();
    }
    // This refers to the object held now. A later load or setRules() destroys it, so callers must
    // not keep the reference across one.
    return *rulesObject_;
}

void AnimalModificationRules::setRules(SerAllAnimals rules) {
    rulesObject_ = std::make_unique<SerAllAnimals>(std::move(rules));
}

} // namespace zovav
