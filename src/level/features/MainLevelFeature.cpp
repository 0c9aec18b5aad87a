/*
 * Supplies the decorators that tie a campaign level to three screens: the pre-level pop-up, the
 * level scene and the win scene. The decorators keep a reference to the level info the feature was
 * built with, so that object must outlive them. A win is booked in onLevelWin, while the
 * celebration is a separate delayed action that hands control on through `next`. First-session
 * reports go through logStep, which chooses the step by the displayed level id.
 */
#include "level/features/MainLevelFeature.h"

#include "backend/progress/GameStory.h"
#include "economy/wallet/lives/LifeManager.h"
#include "level/LevelManager.h"
#include "level/popups/LevelPopUp.h"
#include "level/scene/LevelScene.h"
#include "level/scene/ScorePanel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirstSession.h"
#include "tracking/Statistics2.h"

namespace zovav {
namespace {

using enum FirstSessionEvent;

/// Reports the step that belongs to the level, if one does.
void logStep(const ILevelInfoExtra& level, std::initializer_list<std::pair<int, FirstSessionEvent>> stepsByLevel) {
    // A level that is in no pair reports nothing. With the pairs for 2 and 3, level 3 logs its own
    // step and level 12 logs none.
    for (const auto& [levelId, step] : stepsByLevel) {
        if (levelId == level.getDisplayedLevelId()) {
            FirstSession::logFirstSessionStep(step);
        }
    }
}

class MainLevelPopUpDecorator : public ILevelPopUpDecorator {
public:
    explicit MainLevelPopUpDecorator(const ILevelInfoExtra& level) : level_(level) {}

    void initPopUp(LevelPopUp& popUp) override {
        if (auto* component = popUp.featureComponents().getComponent<MainLevelPopUpComponent>()) {
            component->showTutorialArrow(popUp.isLevelPopUpTutorial());
        }
        // Pop-ups opened after a loss or a quit are left out, so the step stands for opening the
        // level and not for a retry.
        if (popUp.getLevelPopUpMode() == LevelPopUp::Mode::OpenLevel) {
            logStep(level_, {{2, Level2_PopUp_Opened}});
        }
    }

    // LevelPopUp calls this in OpenLevel mode only, so pressing retry on level 3 does not report
    // the step.
    void onPlayClick() override { logStep(level_, {{3, Level3_PressPlayInPopUp}}); }

private:
    const ILevelInfoExtra& level_;
};

class MainLevelSceneDecorator : public ILevelSceneDecorator {
public:
    explicit MainLevelSceneDecorator(const ILevelInfoExtra& level) : level_(level) {}

    void setScene(LevelScene& scene) override { scene_ = &scene; }
    void onLevelStart() override { AnalyticsManager::Instance().logOpenLevel(level_.forAnalytics()); }

    void onLevelWin(int finalScore) override {
        Log::info("[MainLevel] Win Event. Score={}", finalScore);
        AnalyticsManager::Instance().logLevelWin(level_.forAnalytics());
        LifeManager::Instance().returnLife();
        LevelManager::setLevelScore(level_.getDisplayedLevelId(), finalScore);
    }

    LevelFeatureDelayedAction getLevelWinAnimation() override {
        // The action copies the handle and does not capture `this`, so it does not need the
        // decorator to be alive when it runs. setScene must have been called before this point, as
        // the handle's value is taken here.
        return [scene = scene_](const CallbackVoid& next) {
            if (auto* component =
                    scene ? scene->featureComponents().getComponent<MainLevelSceneComponent>() : nullptr) {
                scene->panel->showLevelEndCoins(*component->girlEndLevel);
            }
            // Called even if the scene or the component is missing, or whatever waits for this
            // action would never go on.
            next();
        };
    }

private:
    const ILevelInfoExtra& level_;
    Handle<LevelScene> scene_;
};

class MainLevelWinLevelSceneDecorator : public IWinLevelSceneDecorator {
public:
    explicit MainLevelWinLevelSceneDecorator(const ILevelInfoExtra& level) : level_(level) {}

    void initScene(ILevelFeatureScene&) override {
        logStep(level_, {{2, Level2_EndLevelPopUp}, {3, Level3_EndLevelPopUp}});
    }

    void onContinueClick() override {
        constexpr int kAhaLevel = 9;
        // Level 9 logs this in addition to its own step below.
        if (level_.getDisplayedLevelId() == kAhaLevel) {
            Statistics2::logAhaMoment();
        }
        logStep(level_, {{4, Level4_EndLevelPopUp_Continue},
                         {5, Level5_EndLevelPopUp_Continue},
                         {6, Level6_EndLevelPopUp_Continue},
                         {7, Level7_EndLevelPopUp_Continue},
                         {8, Level8_EndLevelPopUp_Continue},
                         {9, Level9_EndLevelPopUp_Continue}});
    }

private:
    const ILevelInfoExtra& level_;
};

} // namespace

std::unique_ptr<ILevelSceneDecorator> MainLevelFeature::getLevelSceneDecorator() {
    return std::make_unique<MainLevelSceneDecorator>(level_);
}

std::unique_ptr<ILevelPopUpDecorator> MainLevelFeature::getLevelPopUpDecorator() {
    return std::make_unique<MainLevelPopUpDecorator>(level_);
}

std::unique_ptr<IWinLevelSceneDecorator> MainLevelFeature::getWinLevelSceneDecorator() {
    return std::make_unique<MainLevelWinLevelSceneDecorator>(level_);
}

void MainLevelPopUpComponent::showTutorialArrow(bool tutorial) {
    // Either condition is enough, and the limit is inclusive: a player whose next level equals the
    // constant still sees the arrow.
    tutorialArrow_->setActive(tutorial || playerNextLevel() <= GameStory::ShowArrowOnLevelPopUpUntilLevel);
}

} // namespace zovav
