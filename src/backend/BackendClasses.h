#pragma once

namespace zovav {

/// Makes the classes that this folder's templates name known to the stage.
void registerBackendClasses();

} // namespace zovav
