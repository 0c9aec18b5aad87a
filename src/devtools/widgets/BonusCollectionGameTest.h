#pragma once

#include "devtools/GameTestWidget.h"

namespace zovav {

/// The campaign's state, and its start, levels, prizes and refills at a press.
class BonusCollectionGameTest : public UGameTestWidget {
public:
    std::string getName() const override { return "Bonus Collection"; }
    bool isActive() override;
    void drawWidget() override;

    /// A campaign for testing that runs now, started for the player. Its lives come back half a second after a loss,
    /// unless a longer `refillDuration` is given.
    static void startTestEvent(int64_t refillDuration = 500);
};

} // namespace zovav
