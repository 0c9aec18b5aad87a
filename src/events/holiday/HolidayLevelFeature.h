#pragma once

#include "economy/wallet/coins/CoinsFlyAnimation.h"
#include "events/holiday/HolidayEventInfo.h"
#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "shell/widgets/ChildPrefab.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/Label.h"

#include <memory>

namespace zovav {

class HolidayCurrencyUpdate;
class LoseLevelPopUp;
class WinModeEndLevelScene;

/// The holiday in a main level: its badge before it, its currency for a win, and a reminder before giving up.
class HolidayLevelFeature : public ILevelFeature {
public:
    /// None unless a holiday runs.
    static std::unique_ptr<ILevelFeature> createIfActive(ILevelInfoExtra& info);

    std::unique_ptr<ILevelSceneDecorator> getLevelSceneDecorator() override;
    std::unique_ptr<ILoseLevelPopUpDecorator> getLoseLevelPopUpDecorator() override;
    std::unique_ptr<ILevelPopUpDecorator> getLevelPopUpDecorator() override;
    std::unique_ptr<IWinLevelSceneDecorator> getWinLevelSceneDecorator() override;
};

/// A won level pays 0.4 of its final score in holiday currency, 0 included.
class HolidayLevelSceneDecorator : public ILevelSceneDecorator {
public:
    void onLevelWin(int finalScore) override;
};

/// The holiday's badge on the pre-level pop-up, hidden until a holiday decorator shows it.
class HolidayEventLevelPopUpComponent : public LevelFeatureComponent {
public:
    void onRegisteredOnScene() override;
};

class HolidayEventLevelPopUpDecorator : public ILevelPopUpDecorator {
public:
    void initPopUp(LevelPopUp& popUp) override;

private:
    Handle<HolidayEventLevelPopUpComponent> component_;
};

/// On the lose pop-up: the currency that a level pays, and a reminder of the holiday before giving up.
class HolidayEventLoseLevelPopUpComponent : public LevelFeatureComponent {
public:
    enum class HolidayEventMode { Standard = 1, Message = 2 };

    void onRegisteredOnScene() override {}
    void showPopUp(LoseLevelPopUp& popup);
    void showMessage() { holidayeEventModeLayout_->setState(HolidayEventMode::Message); }

    const std::string& mode() const { return holidayeEventModeLayout_->activeState(); }
    std::string amountText() const { return holidayCurrencyAmount_->text(); }

private:
    Bound<StateLayout> holidayTypeLayout_{this, "holidayTypeLayout"};
    Bound<StateLayout> holidayeEventModeLayout_{this, "holidayeEventModeLayout"};
    Bound<Label> holidayCurrencyAmount_{this, "holidayCurrencyAmount"};
};

/// The first close shows the reminder and keeps the pop-up open; the next one closes it.
class HolidayEventLoseLevelPopUpDecorator : public ILoseLevelPopUpDecorator {
public:
    void initLoseLevelPopUp(LoseLevelPopUp& popUp) override;
    bool onCloseClick(LoseLevelPopUp& popUp) override;

private:
    Handle<HolidayEventLoseLevelPopUpComponent> component_;
    int closeIndex_ = 0;
};

/// The win scene's reward beside its coins: plain, or with the holiday's currency for the win, which flies to its
/// counter on Collect.
class RewardComponent : public LevelFeatureComponent {
public:
    enum class RewardView { Simple = 1, Holiday = 2 };

    void onRegisteredOnScene() override;
    /// The holiday view for the win of `scene`, its counter held back by the currency won.
    void showHoliday(WinModeEndLevelScene& scene, HolidayType type);
    /// 0.4 of the win's score, as a win pays it.
    int getHolidayCurrency() const;
    void prepareGUI();
    void setCurrencyUpdate();
    void startFlyAnimation();

    const std::string& view() const { return stateLayout_->activeState(); }
    HolidayCurrencyUpdate* currencyUpdate() const { return currencyUpdate_.get(); }

private:
    Bound<StateLayout> stateLayout_{this, "rewardView"};
    Bound<StateLayout> holidayTypeLayout_{this, "holidayTypeLayout"};
    Bound<Node> holidayCurrencyNode_{this, "holidayCurrencyNode"};
    Bound<Label> currencyLabel_{this, "currencyLabel"};
    Bound<ChildPrefab> holidayCurrencyPlace_{this, "holidayCurrencyPlace"};
    Bound<CoinsFlyAnimation> flyAnimation_{this, "flyAnimation"};
    Handle<HolidayCurrencyUpdate> currencyUpdate_;
    Handle<WinModeEndLevelScene> scene_;
    bool flown_ = false;
};

class HolidayWinLevelSceneDecorator : public IWinLevelSceneDecorator {
public:
    void initScene(ILevelFeatureScene& scene) override;
    void onContinueClick() override;

private:
    Handle<RewardComponent> component_;
};

} // namespace zovav
