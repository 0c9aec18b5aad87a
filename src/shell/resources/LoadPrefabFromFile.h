#pragma once

#include "framework/loading/LoadingTask.h"
#include "stage/Component.h"

namespace zovav {

/// The root of a small template that only names another, which lives on the stage from then on.
class LoadingPrefabHolder : public Component {
public:
    std::string prefab;

protected:
    /// Attribute: `prefabTemplate`.
    void configure(Attributes& attributes) override;
};

/// Tasks that put what a `LoadingPrefabHolder` names on the stage.
struct LoadPrefabFromFile {
    /// `name` may begin with the template's folder. A template without a holder is logged, and the task still ends.
    static LoadingTaskPtr createLoadPrefab(const std::string& name);
    static LoadingTaskPtr createLoadMultiple(const std::vector<std::string>& names);
};

} // namespace zovav
