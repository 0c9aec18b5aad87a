/*
 * Raises a stored launch counter by one and keeps the result for this run.
 */
#include "services/analytics/SessionManager.h"

#include "framework/storage/KeyValue.h"

#include <algorithm>
#include <limits>

namespace zovav {

void SessionManager::init() {
    constexpr const char* STORAGE_LAUNCH_ID_KEY = "launch_id";
    // Capped before adding, so the largest int stays as it is instead of overflowing.
    const int launch = std::min(KeyValue::readInt(STORAGE_LAUNCH_ID_KEY), std::numeric_limits<int>::max() - 1) + 1;
    Instance().launchNumber_ = launch;
    KeyValue::writeInt(STORAGE_LAUNCH_ID_KEY, launch);
}

} // namespace zovav
