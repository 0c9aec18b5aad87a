#pragma once

#include <span>

#include "shell/widgets/StateLayout.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/ProgressBar.h"

namespace zovav {

/// The loading screen's bar, its percent and a tip that changes every two seconds.
class LoadingBar : public Component {
public:
    /// As translation keys.
    static std::span<const std::string_view> tips();

    void updatePercents(int percents);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void onSecond();
    void showTip();

    Bound<Label> percentsLabel_{this, "percentsLabel"};
    Bound<ProgressBar> loadingLine_{this, "loadingLine"};
    Bound<Label> textsLabel_{this, "textsLabel"};
    int secondsFromLastUpdate_ = 0;
};

/// Picks the picture of special pieces that the level loading screen shows.
class LoadingLevelController : public Component {
protected:
    void onStart() override;

private:
    Bound<StateLayout> stateLayout_{this, "specialPieces"};
};

} // namespace zovav
