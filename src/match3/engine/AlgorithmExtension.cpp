/*
 * Hands out extension ids and reaches shared services through `algorithm_`, which must be set
 * before either accessor runs.
 */
#include "match3/engine/AlgorithmExtension.h"

#include "match3/engine/Algorithm.h"
#include "match3/engine/standard/DefaultClickCombos.h"

namespace zovav {

int AlgorithmExtension::assignExtensionID() {
    // Starts one past the standard combos' id, so that id is never handed out.
    static int nextId = DefaultClickCombos::ID + 1;
    return nextId++;
}

Random& AlgorithmExtension::random() const {
    return algorithm_->random;
}

DefaultClickCombos& AlgorithmExtension::combos() const {
    return *algorithm_->getExtension<DefaultClickCombos>(DefaultClickCombos::ID);
}

} // namespace zovav
