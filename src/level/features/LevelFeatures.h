#pragma once

#include "level/features/LevelFeatureUtilities.h"
#include "match3/engine/level/LevelAssistanceType.h"

#include <memory>
#include <string>

// How the main campaign and timed events take part in a level. Each screen asks the level for new decorators and calls
// them at fixed points; a decorator overrides only the points that it cares about.

namespace zovav {

class ILevelFeatureScene;
class LevelInfo;
class LevelPopUp;
class LevelScene;
class LoseLevelPopUp;
class ResourceHolder;
struct AnalyticsLevel;
struct Sprite;

class ILevelPopUpDecorator {
public:
    virtual ~ILevelPopUpDecorator() = default;
    virtual void initPopUp(LevelPopUp&) {}

    /// Only before a first attempt, not before a retry.
    virtual void onPlayClick() {}
};

class ILevelSceneDecorator {
public:
    virtual ~ILevelSceneDecorator() = default;
    virtual void setScene(LevelScene&) {}
    virtual void onLevelStart() {}

    /// The moment to save the win: nothing of its celebration has been shown yet.
    virtual void onLevelWin(int /*finalScore*/) {}
    virtual void onLevelQuit() {}
    virtual LevelFeatureDelayedAction getBeforeLevelWinAnimation() { return {}; }
    virtual LevelFeatureDelayedAction getLevelWinAnimation() { return {}; }
    virtual void onSkipClick() {}
};

class ILoseLevelPopUpDecorator {
public:
    virtual ~ILoseLevelPopUpDecorator() = default;
    virtual void initLoseLevelPopUp(LoseLevelPopUp&) {}

    /// False keeps the pop-up open.
    virtual bool onCloseClick(LoseLevelPopUp&) { return true; }
};

class IWinLevelSceneDecorator {
public:
    virtual ~IWinLevelSceneDecorator() = default;
    virtual void initScene(ILevelFeatureScene&) {}
    virtual void onSceneFullyVisible() {}
    virtual LevelFeatureDelayedAction getAfterCoinsAndStarsAnimation() { return {}; }
    virtual void onContinueClick() {}
};

/// One event's part in one level. Every getter makes a new decorator, or gives null.
class ILevelFeature {
public:
    virtual ~ILevelFeature() = default;
    virtual std::unique_ptr<ILevelSceneDecorator> getLevelSceneDecorator() { return nullptr; }
    virtual std::unique_ptr<ILoseLevelPopUpDecorator> getLoseLevelPopUpDecorator() { return nullptr; }
    virtual std::unique_ptr<ILevelPopUpDecorator> getLevelPopUpDecorator() { return nullptr; }
    virtual std::unique_ptr<IWinLevelSceneDecorator> getWinLevelSceneDecorator() { return nullptr; }

    /// A step to take back on the hub. It outlives the feature, so it must own what it needs.
    virtual LevelFeatureDelayedAction getAfterLevelRoute() { return {}; }
};

template <class Decorator>
using Decorators = std::vector<std::unique_ptr<Decorator>>;

/// The features of a level. Their decorators come in the order in which the features were added.
class BasicMainFeature {
public:
    virtual ~BasicMainFeature() = default;

    void addFeature(std::unique_ptr<ILevelFeature> feature);

    Decorators<ILevelSceneDecorator> getLevelSceneDecorators() const;
    Decorators<ILoseLevelPopUpDecorator> getLoseLevelPopUpDecorators() const;
    Decorators<ILevelPopUpDecorator> getLevelPopUpDecorators() const;
    Decorators<IWinLevelSceneDecorator> getWinLevelSceneDecorators() const;
    std::vector<LevelFeatureDelayedAction> getAfterLevelRoutes() const;

private:
    std::vector<std::unique_ptr<ILevelFeature>> additionalFeatures_;
};

/// A level prepared for one attempt. Its kind decides how it is announced and what follows each way out of it.
class ILevelInfoExtra : public BasicMainFeature {
public:
    /// Null for a level without usable data.
    virtual const std::shared_ptr<const LevelInfo>& levelInfo() const = 0;

    /// The player has pressed Play on the hub.
    virtual void onBeforePlayLevel() = 0;

    virtual void openNextSceneOnWin(LevelScene& scene, int score) = 0;
    virtual void openNextSceneOnQuit(LevelScene& scene) = 0;
    virtual void openNextSceneOnLose(LevelScene& scene) = 0;

    virtual LevelAssistanceType assistanceType() const = 0;
    virtual AssistanceLevel assistanceLevel() const = 0;
    virtual bool canBeHard() const = 0;
    virtual std::string getLevelPopUpTitle() const = 0;
    virtual bool isMainLevel() const = 0;
    virtual int getDisplayedLevelId() const = 0;

    /// Null until the level's resources are loaded.
    virtual const Sprite* getLevelBackground() const = 0;
    virtual const std::shared_ptr<ResourceHolder>& getResourcesHolder() const = 0;

    AnalyticsLevel forAnalytics() const;
};

/// Shared by the screens of one attempt.
using LevelPtr = std::shared_ptr<ILevelInfoExtra>;

/// Gives null when its event takes no part in the level.
using LevelFeatureCreator = std::function<std::unique_ptr<ILevelFeature>(ILevelInfoExtra&)>;

} // namespace zovav
