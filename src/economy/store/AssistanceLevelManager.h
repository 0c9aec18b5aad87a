#pragma once

#include "framework/core/Singleton.h"
#include "match3/engine/level/LevelAssistanceType.h"

namespace zovav {

/// Makes the next level easier for a player who is stuck, has chosen boosters or is back after a week.
class AssistanceLevelManager : public Singleton<AssistanceLevelManager> {
public:
    /// Notes the level at which the player has logged in.
    void init();

    AssistanceLevel getPlayerAssistance() const;
    static LevelAssistanceType getAssistanceTypeByLevel(AssistanceLevel assistanceLevel);

private:
    int levelOnStart_ = 0;
};

} // namespace zovav
