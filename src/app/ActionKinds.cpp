#include "app/ActionKinds.h"

namespace zovav {

PendingActionRegistry allPendingActionKinds() {
    // It starts with the backend's own. A kind that is missing here is dropped from the save at the next start.
    PendingActionRegistry kinds;
    return kinds;
}

} // namespace zovav
