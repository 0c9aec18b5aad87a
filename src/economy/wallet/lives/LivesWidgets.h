#pragma once

#include "stage/widgets/Label.h"

namespace zovav {

/// Keeps its label "countLabel" at the number of lives, and shows "unlimitedLabel" in its place while they are
/// unlimited.
class LivesQuantityAutoupdate : public Component {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    void show(int quantity);

    MaybeBound<Label> countLabel_{this, "countLabel"};
    MaybeBound<Label> unlimitedLabel_{this, "unlimitedLabel"};
};

/// Keeps its label "timerLabel" at the time to the next life, or at what is left of the unlimited ones.
class LivesTimerAutoupdate : public Component {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    void show(int64_t milliseconds);

    MaybeBound<Label> timerLabel_{this, "timerLabel"};
};

} // namespace zovav
