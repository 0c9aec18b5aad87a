#pragma once

#include "framework/core/Routine.h"

#include <cstdint>
#include <vector>

namespace zovav {

/// The routines in progress. The scheduler owns the one runner and steps it once a frame.
class RoutineRunner {
public:
    void start(const Object* owner, Routine routine);
    void stopAllOf(const Object* owner);
    void step();

private:
    struct Running {
        Owner owner;
        Routine routine;
        Routine::Thread thread = {};
        std::int64_t suspendedInFrame = 0;
        double wakeTime = 0;
        bool ended = false;

        bool isOver() const { return ended || !owner.isAlive(); }
    };

    static void resume(Running& running);

    std::vector<std::unique_ptr<Running>> running_;
};

} // namespace zovav
