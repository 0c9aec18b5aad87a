/*
 * Tests hits against the node's rectangle, moved out on every side by `hitMargin`, which is 0
 * unless configured.
 */
#include "stage/input/Collider.h"

#include "stage/templates/Attributes.h"

namespace zovav {

bool Collider::contains(glm::vec2 local) const {
    const Rect rect = node().rect();
    return Rect{rect.min - hitMargin_, rect.max + hitMargin_}.contains(local);
}

void Collider::configure(Attributes& attributes) {
    attributes.read("hitMargin", hitMargin_);
}

} // namespace zovav
