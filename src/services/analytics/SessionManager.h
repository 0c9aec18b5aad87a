#pragma once

#include "framework/core/Singleton.h"

namespace zovav {

/// Counts the game's launches on this device.
class SessionManager : public Singleton<SessionManager> {
public:
    static void init();

    /// 1 on the first launch.
    static int getLaunchOnTheDevice() { return Instance().launchNumber_; }

private:
    int launchNumber_ = 0;
};

} // namespace zovav
