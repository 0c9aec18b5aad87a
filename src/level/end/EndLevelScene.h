#pragma once

#include "level/LevelRoute.h"
#include "level/end/WinModeEndLevelScene.h"
#include "level/scene/LevelScene.h"

namespace zovav {

/// Follows a level: with the winnings after a win, and otherwise with the offer to try again.
class EndLevelScene : public GameScene {
public:
    struct Params {
        LevelPtr level;
        LevelEndType endType = LevelEndType::WinLevel;
        int score = 0;
    };

    static LoadingTaskPtr getLoadingTask(const Params& params);

protected:
    /// Attribute: `music`.
    void configure(Attributes& attributes) override;
    void onStartFullyVisible() override;

private:
    void init(const Params& params);
    bool isWon() const { return params_.endType == LevelEndType::WinLevel; }
    void showAdvice();
    void showWin();
    Routine openLevelPopUp();
    void onPopUpRetryClick(const std::vector<Booster>& boosters);
    void retry(const std::vector<Booster>& boosters);
    void openLevelOnMap();

    Bound<WinModeEndLevelScene> winMode_{this, "winMode"};
    Bound<SpriteWidget> spriteBackground_{this, "spriteBackground"};
    std::string soundBackground_;
    LevelRoute levelRoute_;
    Params params_;
};

} // namespace zovav
