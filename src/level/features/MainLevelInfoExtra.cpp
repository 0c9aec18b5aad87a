/*
 * Holds the data and assistance of one campaign level and decides which screen follows its end.
 * Construction attaches the main level feature and registers the background with the resource
 * holder, from which getLevelBackground fetches it by the same name. Missing level data is
 * accepted here: the displayed id becomes -1 and the background name stays empty.
 */
#include "level/features/MainLevelInfoExtra.h"

#include "economy/store/AssistanceLevelManager.h"
#include "framework/text/Translation.h"
#include "level/LevelLinks.h"
#include "level/LevelManager.h"
#include "level/features/MainLevelFeature.h"
#include "level/scene/LevelScene.h"
#include "match3/engine/level/LevelInfo.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/resources/ResourceHolder.h"

namespace zovav {

MainLevelInfoExtra::MainLevelInfoExtra(std::shared_ptr<const LevelInfo> levelInfo, LevelAssistanceType assistanceType,
                                       AssistanceLevel assistanceLevel)
    : levelInfo_(std::move(levelInfo)), assistanceType_(assistanceType), assistanceLevel_(assistanceLevel),
      resourceHolder_(std::make_shared<ResourceHolder>()) {
    // The feature keeps a reference to this object, so it is valid only while this object lives at
    // the same address.
    addFeature(std::make_unique<MainLevelFeature>(*this));
    if (levelInfo_ && levelInfo_->background) {
        // The prefixed name is also the lookup key later: a background "forest" is added and
        // fetched as "backgrounds/forest".
        levelBackgroundName_ = "backgrounds/" + *levelInfo_->background;
        resourceHolder_->addFile(levelBackgroundName_);
    }
}

void MainLevelInfoExtra::onBeforePlayLevel() {
    // The level is read before the type, which is derived from it. In the other order a new level
    // would be paired with the old type.
    assistanceLevel_ = AssistanceLevelManager::Instance().getPlayerAssistance();
    assistanceType_ = AssistanceLevelManager::getAssistanceTypeByLevel(assistanceLevel_);
}

void MainLevelInfoExtra::openNextSceneOnWin(LevelScene& scene, int score) {
    const auto& redirectOnLevelWin = LevelLinks::Instance().redirectOnLevelWin;
    // An unset hook is not called. A hook that returns true takes over, and the usual end screen
    // stays closed.
    if (!redirectOnLevelWin || !redirectOnLevelWin(getDisplayedLevelId())) {
        scene.openEndLevel(LevelEndType::WinLevel, score);
    }
}

void MainLevelInfoExtra::openNextSceneOnQuit(LevelScene& scene) {
    scene.openEndLevel(LevelEndType::Quit, 0);
    AnalyticsManager::Instance().logLevelLose(forAnalytics(), LoseType::Quit);
}

void MainLevelInfoExtra::openNextSceneOnLose(LevelScene& scene) {
    scene.openEndLevel(LevelEndType::LoseLevel, 0);
    AnalyticsManager::Instance().logLevelLose(forAnalytics(), LoseType::NoMoves);
}

std::string MainLevelInfoExtra::getLevelPopUpTitle() const {
    const std::string count = std::to_string(getDisplayedLevelId());
    return LevelManager::isHardLevel(*this) ? Translation::_("Hard Level {count}", {{"count", count}})
                                            : Translation::_("Level {count}", {{"count", count}});
}

int MainLevelInfoExtra::getDisplayedLevelId() const {
    return levelInfo_ ? levelInfo_->levelId : -1;
}

const Sprite* MainLevelInfoExtra::getLevelBackground() const {
    return resourceHolder_->getTexture(levelBackgroundName_);
}

} // namespace zovav
