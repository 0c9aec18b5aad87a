#pragma once

#include "match3/engine/plan/StateId.h"

namespace zovav {

/// States that belong to no feature.
struct SystemStates {
    static constexpr int AnimationEnd = 1; ///< Ends the plan of a move.
};

/// The listener groups of the core's zone.
struct CoreStateTags {
    static constexpr int Shine = 0;
    static constexpr int FallingSystem = 1;
    static constexpr int Score = 2;
    static constexpr int Shuffle = 3;
    static constexpr int Aims = 4;
};

/// The core's states, each with the type of its argument.
struct CoreStates {
    static constexpr int Zone = 1;
    static constexpr int MoveFruitDown = StateId::make(Zone, CoreStateTags::FallingSystem, 1); ///< FallDownMovement
    static constexpr int ShowScore = StateId::make(Zone, CoreStateTags::Score, 2);             ///< ScorePoint
    static constexpr int FlyPlacedFruit = StateId::make(Zone, CoreStateTags::Score, 3);        ///< PlacementInfo
    static constexpr int ShufflePoint = StateId::make(Zone, CoreStateTags::Shuffle, 4);        ///< ShuffleReplacement
    static constexpr int ShuffleInfo = StateId::make(Zone, CoreStateTags::Shuffle, 5);
    static constexpr int AimShow = StateId::make(Zone, CoreStateTags::Aims, 6);          ///< AimsTaskInfo
    static constexpr int AimCollect = StateId::make(Zone, CoreStateTags::Aims, 7);       ///< AimTaskCollected
    static constexpr int AimHide = StateId::make(Zone, CoreStateTags::Aims, 8);          ///< AimsTaskInfo
    static constexpr int CustomAimCollect = StateId::make(Zone, CoreStateTags::Aims, 9); ///< AimTaskCollected
    static constexpr int ShowShine = StateId::make(Zone, CoreStateTags::Shine, 10);
};

/// The states of the standard rules, each with the type of its argument.
struct DefaultFruitStates {
    static constexpr int Zone = 2;
    static constexpr int Tag_Detonate = 1;
    static constexpr int kBase = StateId::make(Zone, Tag_Detonate, 0);

    static constexpr int DetonateNormal = kBase + 1; ///< Default_DetonateInfo
    static constexpr int DetonateLine = kBase + 2;   ///< LineDetonationInfo
    static constexpr int DetonateBomb = kBase + 3;   ///< Default_DetonateInfo
    static constexpr int DetonateBombLine = kBase + 4;
    static constexpr int DetonateSuperCenter = kBase + 5;
    static constexpr int DetonateSuperReplace = kBase + 6; ///< SuperFruitDetonationInfo
    static constexpr int DetonateFromSuperRay = kBase + 7; ///< SuperFruitDetonationInfo
    static constexpr int DetonateFromSuperRadiance = kBase + 8;
    static constexpr int DetonateFromSuperShake = kBase + 9; ///< SuperFruitDetonationInfo
    static constexpr int DetonateFromSuperDisappear = kBase + 10;
    static constexpr int MoveSuperOnReplace = kBase + 11; ///< int: the id of the replaced fruit
    static constexpr int MoveBombOnReplace = kBase + 12;
    static constexpr int BoosterAnimation = kBase + 13;
    static constexpr int LineBoosterAnimation = kBase + 14;
    static constexpr int PlaceBonusFruit = kBase + 15;     ///< Default_DetonateInfo
    static constexpr int DetonateFly = kBase + 16;         ///< None; flies to `clickPoint`.
    static constexpr int ChangeLineDirection = kBase + 17; ///< Default_ChangeLineDirectionInfo
    static constexpr int HiglightFruit = kBase + 18;
    static constexpr int DetonateSuperSuperCenter = kBase + 19; ///< int: the id of the replaced fruit
    static constexpr int Block = kBase + 20;
};

} // namespace zovav
