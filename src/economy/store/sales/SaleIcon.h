#pragma once

#include "economy/store/sales/ISaleInfo.h"
#include "economy/store/widgets/BackwardTimer.h"
#include "shell/widgets/Buttons.h"

namespace zovav {

/// The hub's button for the running sale, with its countdown.
class SaleIcon : public GGButton {
public:
    void passInfo(GameScene& scene, const Sale& sale);

    /// Raised when the countdown has ended, which may be inside `passInfo`.
    SignalVoid signalOnTimeUp;

private:
    Bound<Label> titleLabel_{this, "title"};
    Bound<BackwardTimer> timer_{this, "timer"};
};

/// The place of the sale's icon in a scene: `<sale-slot/>`. It is hidden while there is no icon to show.
class SaleSlot : public Component {
protected:
    void onStart() override;
};

} // namespace zovav
