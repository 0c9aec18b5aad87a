#pragma once

#include "framework/core/Routine.h"
#include "framework/loading/LoadingTask.h"
#include "world/tasks/pets/SerAllAnimals.h"

#include <memory>

namespace zovav {

/// Holds the book for the process. The start-up reads it without stalling; whatever needs it earlier reads it at once.
class AnimalModificationRules {
public:
    static constexpr const char* FILE_NAME = SerAllAnimals::kResource;

    static AnimalModificationRules& Instance();

    LoadingTaskPtr getLoadingTask();
    /// Blocks. A missing or broken book is logged and leaves an empty one.
    void load();
    /// Loads them first when the start-up has not, or could not.
    const SerAllAnimals& rules();
    bool isLoaded() const { return rulesObject_ != nullptr; }
    /// For tests and tools: these rules in place of the book's.
    void setRules(SerAllAnimals rules);

private:
    Routine loadAsync(CallbackPercents progress);

    std::unique_ptr<SerAllAnimals> rulesObject_;
};

} // namespace zovav
