#pragma once

#include "stage/widgets/Label.h"

namespace zovav {

/// Keeps its label "value" at the coin balance, except while an animation holds it and does the counting.
class CoinsQuantityAutoupdate : public Component {
public:
    /// Shows the amount that the widget follows, unless it is held.
    virtual void updateCount();
    void updateCount(int quantity);

    /// Holds are counted: the label catches up when the last one is released.
    void enableAnimationMode();
    void disableAnimationMode();

    /// These change only the number shown.
    void addCount(int quantity);
    void substractCount(int quantity);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void show(int quantity);

    MaybeBound<Label> coinsLabel_{this, "value"};
    int animationModeRequests_ = 0;
    int lastQuantity_ = -1;
};

} // namespace zovav
