#pragma once

#include "devtools/GameTestWidget.h"

namespace zovav {

/// Starts the win streak at once, moves its step and opens its two pop-ups.
class BirdTreeEventGameTest : public UGameTestWidget {
public:
    std::string getName() const override { return "Event Bird Tree"; }
    bool isActive() override;
    void drawWidget() override;
};

} // namespace zovav
