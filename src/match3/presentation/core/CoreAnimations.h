#pragma once

#include <set>

#include "match3/presentation/BasicAnimationExtension.h"

// The plug-ins that every level has.

namespace zovav {

class CoreVevidOrare3Prefab;
class UTweenAction;
struct AimTaskCollected;
struct FallDownMovement;
struct PlacementInfo;
struct ScorePoint;
struct ShuffleReplacement;

/// A plug-in that gets the changes of one of the core's tags.
class CoreAnimation : public BasicAnimationExtension {
public:
    void init() override;
    void registerStateListeners(StateRouter& router) override;

protected:
    explicit CoreAnimation(int tag) : tag_(tag) {}

    virtual void onAction(const StateChange& change) = 0;
    const CoreVevidOrare3Prefab& assets() const { return *assets_; }

    /// Where a node of the level's screen is in the score zone; without one, a place above the board.
    glm::vec2 locate(const Handle<Node>& anchor) const;

private:
    int tag_;
    const CoreVevidOrare3Prefab* assets_ = nullptr;
};

/// Drops pieces along their planned paths: in from above, over holes and through portals.
class FallDownAnimation : public CoreAnimation {
public:
    FallDownAnimation();

private:
    void onAction(const StateChange& change) override;
    TableSprite* createNewFruit(const FallDownMovement& movement, Point spawnCell);
    UTweenAction planSegmentAnimation(int index, const FallDownMovement& movement, TableSprite& sprite);
    void shrinkIntoPortal(TableSprite& sprite, float arrival);
    void growIn(TableSprite& sprite);

    /// The ids of the pieces that have begun to shrink into a portal and not yet come out.
    std::set<int> inPortal_;
};

/// Flies score coins to the counter, and drops given special fruits onto the board.
class ScoreAnimation : public CoreAnimation {
public:
    ScoreAnimation();

private:
    void onAction(const StateChange& change) override;
    void showScoreFly(const ScorePoint& score, float duration);
    void showFruitFly(const PlacementInfo& placement, Point point, float duration);
    glm::vec2 findCoinsDirectionPoint(glm::vec2 start) const;
};

/// Shoots a beam at each fruit that a move left over turns into a special one.
class EndLevelAnimation : public CoreAnimation {
public:
    EndLevelAnimation();

private:
    void onAction(const StateChange& change) override;
    TableSprite& createBeam(const SkeletalClip& clip, glm::vec2 position);
};

/// Gathers the fruits of a board without a move in its middle, and deals them out again.
class ShuffleAnimation : public CoreAnimation {
public:
    ShuffleAnimation();

private:
    void onAction(const StateChange& change) override;
    void onPointShuffle(const ShuffleReplacement& replacement);
    void showShuffleLabel();
    float getPointDuration(Point point) const;
};

/// Puts aims into the panel and flies collected items to them.
class AimsAnimation : public CoreAnimation {
public:
    AimsAnimation();

private:
    void onAction(const StateChange& change) override;
    void aimTaskCollected(const StateChange& change, const AimTaskCollected& collected);
    void flyToTablePoint(const StateChange& change, const AimTaskCollected& collected);
    TableSprite& createIcon(const std::string& iconName, Point point);
};

} // namespace zovav
