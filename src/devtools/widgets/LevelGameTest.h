#pragma once

#include "devtools/GameTestWidget.h"

namespace zovav {

/// Jumps to a level, sends a result, and wins or all but loses the level being played.
class LevelGameTest : public UGameTestWidget {
public:
    std::string getName() const override { return "Levels"; }
    bool isActive() override { return parent().isPlaying(); }
    void drawWidget() override;

    /// The level menu's text of level `number`: "100/150/153", which opens by hundreds, then tens.
    static std::string optionOf(int number);

private:
    void levelDebugger();
    void levelSceneDebugger();
    /// The player's next level, played as the campaign's next bonus level.
    void openAsBonusLevel();

    int choosen_level = 0;
    bool simulate_crash = false;
    std::vector<std::string> levelOptions_;
};

} // namespace zovav
