#pragma once

#include "match3/presentation/BasicAnimationExtension.h"
#include "match3/presentation/assets/FeaturePrefabBase.h"

namespace zovav {

/// The assets of the standard pieces and the two boosters. The canvas of each clip is one cell.
class FruitSprites : public FeaturePrefabBase {
public:
    static constexpr std::string_view kName = "StandartCombinations";

    /// The looks of one colour.
    struct FruitDef {
        int color = 0;
        const Sprite* normal = nullptr;
        // A plain fruit in a group that will leave a special one.
        const Sprite* createsBomb = nullptr;
        const Sprite* createsLine = nullptr;
        const Sprite* createsSuper = nullptr;
        const Sprite* superFruit = nullptr;
        SkeletalClip xFourIdle;
        SkeletalClip particleDetonation;
        SkeletalClip superFruitCreation;
        SkeletalClip superFruitIdle;
        SkeletalClip superFruitLoop;
        SkeletalClip superFruitDisappear;
        ScoreColor scoreColor;
    };

    /// The looks of a bomb, or of a line fruit in one direction.
    struct SpecialDef {
        const Sprite* createSprite = nullptr;
        SkeletalClip createSkeletal;
        SkeletalClip idle;
    };

    std::vector<FruitDef> fruitSprites;
    SpecialDef bomb;
    SpecialDef lineHorizontal;
    SpecialDef lineVertical;

    SkeletalClip bombBlink;
    SkeletalClip stripeBlink;
    SkeletalClip stripedDetonationHorizontal;
    SkeletalClip stripedDetonationVertical;
    SkeletalClip bombDetonation;
    /// A lighter blast, for one among many.
    SkeletalClip crowdedBombDetonation;
    SkeletalClip bombBombDetonation;
    SkeletalClip bombLineDetonation;
    /// Points up, and reaches as far as `Default_SuperFruit::getSuperRayScale` expects.
    SkeletalClip superfruitRayDetonation;
    SkeletalClip superfruitDetonateNormalFruitEndFront;
    SkeletalClip superfruitDetonateNormalFruitEndBack;
    SkeletalClip superFruitDetonateTableCenter;
    SkeletalClip showelBooster;
    /// Drives down.
    SkeletalClip tractorBooster;
    /// The sweep under the tractors, where rockets would hide them.
    SkeletalClip tractorFurrows;
    SkeletalClip detonationShine;
    SkeletalClip highlightCombo;

    std::string soundDetonateStripes;
    std::string soundDetonateBomb;
    /// For a blast at double speed, whose fuse is half as long.
    std::string soundDetonateBombFast;
    std::string soundDetonateBombBomb;
    std::string soundDetonateBombLine;
    std::string soundDetonateSpecialAppear;
    std::string soundDetonateSpecialRay;
    std::string soundDetonateSpecialExplode;
    std::string soundCreateStripes;
    std::string soundCreateBomb;
    std::string soundCreateSpecial;
    std::string soundCreateXFour;
    std::string soundShowel;
    std::string soundTractor;
    /// By the sound id of a detonation; 0 is never played.
    std::vector<std::string> soundPop;

    std::optional<ScoreColor> getFruitColor(const Fruit& fruit) const;
    /// The last colour's looks for an unknown colour, and none at all if there are no colours.
    const FruitDef& getFruitColorSprites(const Fruit& fruit) const;
    /// How a fruit looks when it is made.
    FeatureSprite getFruitSpriteName(const Fruit& fruit) const;
    /// The loop of a special fruit at rest, or the absent clip.
    SkeletalClip getFruitIdleAnimation(const Fruit& fruit) const;

protected:
    void configure(Attributes& attributes) override;

private:
    FruitDef readColor(Attributes& attributes);
    SpecialDef readSpecial(Attributes& attributes, const std::string& prefix);
    const SpecialDef* findSpecial(const Fruit& fruit) const;
    const FruitDef* findColor(int color) const;
};

} // namespace zovav
