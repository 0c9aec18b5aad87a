#pragma once

#include <map>

#include "backend/rewards/BonusGift.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// The league's prize classes by place.
enum class MagicBallsEventPlaces {
    FirstPlace = 1,
    SecondPlace = 2,
    ThirdPlace = 3,
    InFirstTenPlaces = 4,
    AfterTenPlaces = 11
};

/// The league's prize of each class.
class MagicBallsGiftManager : public Singleton<MagicBallsGiftManager> {
public:
    MagicBallsGiftManager();

    /// A value that is no class, as place 0 is, logs an error and gives the last class's prize.
    BonusGift getGiftByPlace(int place) const;

private:
    std::map<MagicBallsEventPlaces, BonusGift> giftsDict_;
};

} // namespace zovav
