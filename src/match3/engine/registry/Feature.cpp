/*
 * Returns no extensions by default, here where AlgorithmExtension is a complete type.
 */
#include "match3/engine/registry/Feature.h"

#include "match3/engine/AlgorithmExtension.h"

namespace zovav {

AlgorithmExtensions Feature::getAlgorithmExtensions(const LevelInfo& /*level*/) const {
    return {};
}

} // namespace zovav
