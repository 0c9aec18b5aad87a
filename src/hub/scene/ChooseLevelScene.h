#pragma once

#include "hub/scene/PlayButton.h"
#include "level/HubParams.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

/// The hub: the house and garden with the game's buttons round them. The start-up opens it and every level returns
/// to it.
class ChooseLevelScene : public GameScene, public IHubScene {
public:
    using Params = HubParams;

    static LoadingTaskPtr getLoadingTask(const Params& params = {});

    const Params& params() const override { return params_; }
    bool canBakeAllPopUps() const override { return true; }

    Bound<PlayButton> playButton{this, "playButton"};

protected:
    LoadingTaskPtr getBeforeStartLoadingTask() override;
    void onStartFullyVisible() override;

private:
    void initButtons();
    void showOnLaunch();
    void showLaunchPopUps();

    Params params_;
};

} // namespace zovav
