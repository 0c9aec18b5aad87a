#pragma once

#include "level/features/LevelFeatures.h"

namespace zovav {

/// A level of the main campaign, prepared for play.
class MainLevelInfoExtra final : public ILevelInfoExtra {
public:
    MainLevelInfoExtra(std::shared_ptr<const LevelInfo> levelInfo, LevelAssistanceType assistanceType,
                       AssistanceLevel assistanceLevel = AssistanceLevel::Normal);

    const std::shared_ptr<const LevelInfo>& levelInfo() const override { return levelInfo_; }

    /// Chooses the assistance again, as a purchase may have been made since the level was prepared.
    void onBeforePlayLevel() override;

    void openNextSceneOnWin(LevelScene& scene, int score) override;
    void openNextSceneOnQuit(LevelScene& scene) override;
    void openNextSceneOnLose(LevelScene& scene) override;

    LevelAssistanceType assistanceType() const override { return assistanceType_; }
    AssistanceLevel assistanceLevel() const override { return assistanceLevel_; }
    bool canBeHard() const override { return true; }
    std::string getLevelPopUpTitle() const override;
    bool isMainLevel() const override { return true; }

    /// -1 without level data.
    int getDisplayedLevelId() const override;
    const Sprite* getLevelBackground() const override;
    const std::shared_ptr<ResourceHolder>& getResourcesHolder() const override { return resourceHolder_; }

private:
    std::shared_ptr<const LevelInfo> levelInfo_;
    LevelAssistanceType assistanceType_;
    AssistanceLevel assistanceLevel_;
    std::shared_ptr<ResourceHolder> resourceHolder_;
    std::string levelBackgroundName_;
};

} // namespace zovav
