#include "services/analytics/SessionManager.h"

#include "framework/storage/KeyValue.h"

#include <algorithm>
#include <limits>

namespace zovav {

void SessionManager::init() {
    constexpr const char* kLaunchIdKey = "launch_id";
    const int launch = std::min(KeyValue::readInt(kLaunchIdKey), std::numeric_limits<int>::max() - 1) + 1;
    Instance().launchNumber_ = launch;
    KeyValue::writeInt(kLaunchIdKey, launch);
}

} // namespace zovav
