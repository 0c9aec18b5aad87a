#pragma once

#include "match3/presentation/assets/FeaturePrefabBase.h"

namespace zovav {

/// The assets of falling, scoring, shuffling and the end bonus.
class CoreVevidOrare3Prefab : public FeaturePrefabBase {
public:
    static constexpr std::string_view kName = "CoreVevidOrare3";

    std::string soundFallHit;
    SkeletalClip coinsRotation;
    const Sprite* shuffleTitle = nullptr;
    std::string soundShuffle;
    SkeletalClip beamOfLight;
    SkeletalClip beamOfLightDetonation;
    std::string beamCreated;

protected:
    void configure(Attributes& attributes) override;
};

} // namespace zovav
