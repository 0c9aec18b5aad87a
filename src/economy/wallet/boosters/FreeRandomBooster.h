#pragma once

#include "match3/engine/Booster.h"
#include "shell/widgets/Buttons.h"

namespace zovav {

/// A random starting booster for a video. The offer is switched off.
struct FreeRandomBoosterManager {
    static bool isRandomBoosterAvailable() { return false; }

    /// The next booster of the plan for rewarded starting boosters.
    static Booster selectBooster();
};

/// The pre-level pop-up's button for that offer, `<free-random-booster/>`. It hides while there is none.
class FreeRandomBooster : public Component {
public:
    void refresh();

    /// The video was watched: this booster joins the coming level without leaving the stock.
    Signal<Booster> signalOnBoosterGiven;

protected:
    void onStart() override;

private:
    void onClick();

    Bound<CandyButton> buttonWatch_{this, "buttonWatch"};
};

} // namespace zovav
