/*
 * Builds a named template under a node and lets it fill that node.
 */
#include "shell/widgets/ChildPrefab.h"

#include "stage/templates/Attributes.h"

namespace zovav {

Node* PrefabUtils::place(Node& parent, std::string_view prefab) {
    Node* placed = Templates::Instance().instantiate(prefab, parent);
    const glm::vec2 none{0, 0};
    // Only 0 in both directions counts as having no size.
    if (placed && placed->size() != none && parent.size() != none) {
        placed->setAnchors(Anchors::fill());
    }
    return placed;
}

void ChildPrefab::configure(Attributes& attributes) {
    attributes.read("prefabTemplate", prefab);
}

} // namespace zovav
