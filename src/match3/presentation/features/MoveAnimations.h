#pragma once

#include "match3/presentation/BasicAnimationExtension.h"

// What a few kinds do beyond being hit. Each plug-in stands beside the one that shows its kind.

namespace zovav {

class ClimberFeature;
class CreatorFeature;
class FilledCaseLayerFeature;
struct ClimberMoveInfo;

/// Flies what a creator makes to the cell that gets it.
class CreatorAnimation : public BasicAnimationExtension {
public:
    explicit CreatorAnimation(const CreatorFeature& kind) : kind_(kind) {}

    void registerStateListeners(StateRouter& router) override;

protected:
    virtual void onFly(const StateChange& change) = 0;
    /// The sprite swells on the way, arrives at `scale`, and goes.
    void fly(TableSprite& sprite, Point to, float duration, float scale);

    const CreatorFeature& kind() const { return kind_; }

private:
    const CreatorFeature& kind_;
};

/// A layer flies as an icon.
class LayerCreator_BasicAnimationExtension : public CreatorAnimation {
public:
    using CreatorAnimation::CreatorAnimation;

    void init() override;

private:
    void onFly(const StateChange& change) override;

    const Sprite* flyIcon_ = nullptr;
};

/// A piece flies as a double of itself.
class FruitCreator_BasicAnimation : public CreatorAnimation {
public:
    using CreatorAnimation::CreatorAnimation;

private:
    void onFly(const StateChange& change) override;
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
