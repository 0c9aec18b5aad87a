#pragma once

#include "economy/wallet/boosters/BoosterButton.h"
#include "framework/util/Point.h"
#include "level/features/LevelFeatures.h"

#include <set>

namespace zovav {

class LevelScene;
class VevidOrare3Core;

/// The buttons of the level boosters. A press arms one; it is paid for only when it has been applied to the board.
class BoosterPanel : public Component {
public:
    /// The scene's game must exist.
    void init(LevelScene& scene);

    /// Counted. A block takes the usage overlay away, and the last unblock disarms a booster that was not applied.
    void disableBoosters();
    void enableBoosters();

    /// Called once, at the next arming, if the usage overlay is switched off then.
    void setCustomBoosterUseCallback(CallbackVoid callback) { customBoosterClickCallback_ = std::move(callback); }

    /// From now on a press arms that booster for free.
    void makeBoosterUnlimited(Booster booster);

    /// Null if the panel has no button for it.
    BoosterButton* getBoosterButton(Booster booster) const;
    std::vector<Point> getPointsEligibleForBooster() const;

    /// Takes the usage overlay away, if it is shown.
    void hideBoosterTutorial();

    /// Whether arming shows the usage overlay.
    bool isDefaultBoosterTutorialEnabled = true;

protected:
    /// Attributes: `bombSound`, `stripeSound`.
    void configure(Attributes& attributes) override;

private:
    void onBoosterClick(BoosterButton& button);
    void useBooster(Booster booster, bool isFree);
    void onBoosterApplied(Booster booster, bool isFree);
    void pulseIfMovesAreShort();
    void setPulsingBooster(BoosterButton* button);

    std::vector<BoosterButton*> boosters_;
    LevelScene* scene_ = nullptr;
    std::set<Booster> usedBoosters_;
    std::string soundBoosterBomb_;
    std::string soundBoosterStripe_;
    CallbackVoid hideCurrentTutorial_;
    BoosterButton* pulsingBooster_ = nullptr;
    CallbackVoid customBoosterClickCallback_;
    int boosterDisables_ = 0;
};

} // namespace zovav
