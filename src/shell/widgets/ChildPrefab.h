#pragma once

#include "stage/templates/Templates.h"

namespace zovav {

/// Places templates so that they cover their parent.
struct PrefabUtils {
    /// Builds `prefab` under `parent` and, if both have a size, stretches it over the parent. Returns its root's `T`;
    /// null if it has none or could not be built.
    template <class T = Node>
    static T* createAndPlacePrefab(Node& parent, std::string_view prefab) {
        Node* placed = place(parent, prefab);
        return placed ? placed->component<T>() : nullptr;
    }

private:
    static Node* place(Node& parent, std::string_view prefab);
};

/// A place on a screen, with the template that goes there when the screen asks for it.
class ChildPrefab : public Component {
public:
    /// Whether it names a template.
    bool isValid() const { return !prefab.empty(); }

    template <class T = Node>
    T* create() const {
        return PrefabUtils::createAndPlacePrefab<T>(node(), prefab);
    }

    std::string prefab;

protected:
    /// Attribute: `prefabTemplate`.
    void configure(Attributes& attributes) override;
};

} // namespace zovav
