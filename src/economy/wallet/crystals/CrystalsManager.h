#pragma once

#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

class Player;

/// Mirrors the crystals of the player record.
class CrystalsManager : public Singleton<CrystalsManager> {
public:
    void init();

    int crystalsQuantity() const { return crystalsQuantity_; }

    /// Raised with the balance when it has changed.
    SignalInt signalOnCrystalsUpdated;

private:
    void onPlayerUpdated(const Player& player);

    int crystalsQuantity_ = 0;
};

} // namespace zovav
