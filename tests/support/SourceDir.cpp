/*
 * Gives tests the folder in SOURCE_DIR, a macro defined outside the code.
 */
#include "support/SourceDir.h"

namespace zovav {

std::filesystem::path sourceDir() {
    return SOURCE_DIR;
}

} // namespace zovav
