#pragma once

#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/Label.h"

#include <memory>

namespace zovav {

class LoseLevelPopUp;

/// The holiday in a main level: its badge before it, its currency for a win, and a reminder before giving up.
class HolidayLevelFeature : public ILevelFeature {
public:
    /// None unless a holiday runs.
    static std::unique_ptr<ILevelFeature> createIfActive(ILevelInfoExtra& info);

    std::unique_ptr<ILevelSceneDecorator> getLevelSceneDecorator() override;
    std::unique_ptr<ILoseLevelPopUpDecorator> getLoseLevelPopUpDecorator() override;
    std::unique_ptr<ILevelPopUpDecorator> getLevelPopUpDecorator() override;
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

} // namespace zovav
