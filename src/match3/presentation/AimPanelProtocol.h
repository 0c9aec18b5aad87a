#pragma once

#include "stage/Component.h"

namespace zovav {

struct AimPart;

/// What the board needs of the panel that shows the aims. Positions are the screen's.
class AimPanelProtocol : public Component {
public:
    virtual void showAim(int slotId, const AimPart& aim) = 0;
    virtual void hideAim(int slotId) = 0;
    /// Where collected items fly to.
    virtual glm::vec2 getAimPosition(int slotId) const = 0;
    /// Where score coins fly to.
    virtual glm::vec2 getScorePosition() const = 0;
};

} // namespace zovav
