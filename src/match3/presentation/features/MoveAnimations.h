#pragma once

#include "match3/presentation/BasicAnimationExtension.h"

// What a few kinds do beyond being hit. Each plug-in stands beside the one that shows its kind.

namespace zovav {

class ClimberFeature;
class CreatorFeature;
class FilledCaseLayerFeature;
struct ClimberMoveInfo;

/// Flies what a creator makes, a layer or a piece, to the cell that gets it.
class Creator_BasicAnimationExtension : public BasicAnimationExtension {
public:
    explicit Creator_BasicAnimationExtension(const CreatorFeature& kind) : kind_(kind) {}

    void registerStateListeners(StateRouter& router) override;

private:
    void onFly(const StateChange& change);
    /// The sprite swells on the way, arrives at `scale`, and goes.
    void fly(TableSprite& sprite, Point to, float duration, float scale);

    const CreatorFeature& kind_;
};

/// Swaps a chain of climbers with the fruit above it.
class ClimberAnimationExtension : public BasicAnimationExtension {
public:
    explicit ClimberAnimationExtension(const ClimberFeature& kind) : kind_(kind) {}

    void registerStateListeners(StateRouter& router) override;

private:
    void climb(const ClimberMoveInfo& info);
    /// Null, with an error, if the fruit has no sprite.
    TableSprite* moveFruit(const Fruit& fruit, Point to);

    const ClimberFeature& kind_;
};

/// Shows the piece that a broken case leaves.
class FilledCaseLayer_AnimationExtension : public BasicAnimationExtension {
public:
    explicit FilledCaseLayer_AnimationExtension(const FilledCaseLayerFeature& kind) : kind_(kind) {}

    void registerStateListeners(StateRouter& router) override;

private:
    const FilledCaseLayerFeature& kind_;
};

} // namespace zovav
