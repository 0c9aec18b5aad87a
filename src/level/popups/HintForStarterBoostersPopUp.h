/*
 * Declares a pop-up whose opener chooses the booster to recommend and supplies what happens when
 * the player accepts it.
 */
#pragma once

#include "match3/engine/Booster.h"
#include "shell/popups/PopUp.h"

namespace zovav {

/// Recommends a starting booster before the last life's retry.
class HintForStarterBoostersPopUp : public PopUp {
public:
    struct Params {
        Booster recommendedBooster = Booster::Start_BombStripe;
        // Empty unless the opener sets it; init passes it to the use button as it is.
        CallbackVoid onUseBooster{};
    };

    static PopUpRequest<HintForStarterBoostersPopUp> createPopUp(GameScene& parent, Params params);
    void init(const Params& params);

private:
    Bound<Label> boosterInfoLabel_{this, "boosterInfoLabel"};
    Bound<SpriteWidget> boosterIcon_{this, "boosterIcon"};
    Bound<CandyButton> useButton_{this, "useButton"};
};

} // namespace zovav
