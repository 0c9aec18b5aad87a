#pragma once

#include "framework/util/Point.h"
#include "match3/engine/steps/CoreStep.h"

namespace zovav {

/// Plays one tap as a whole move.
class Core_Click : public CoreStep {
public:
    using CoreStep::CoreStep;

    /// False, with nothing done, once the game has ended.
    bool click(Point point);
    /// Has the presentation shake whatever lies at the point.
    void showBlockedCell(Point point) const;
    Point lastClickPoint() const { return lastClickPoint_; }

private:
    friend class Core_Solver;

    Point lastClickPoint_;
};

} // namespace zovav
